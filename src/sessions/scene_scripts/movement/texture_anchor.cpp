/*
 * Refreshes the offset from the anchor point in each frame, and keeps the last one when OffsetOf
 * yields none.
 */
#include "sessions/scene_scripts/movement/texture_anchor.h"

#include "devtools/anchored_texture.h"

namespace resonel {

void TextureAnchor::OnFrame() { offset = OffsetOf(anchorPoint).value_or(offset); }

}  // namespace resonel
