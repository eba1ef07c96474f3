/*
 * Lets a test capture the current renderer's picture as a bitmap.
 */
#include "engine/render/renderer.h"
#include "support/driver.h"

namespace resonel {

render::Bitmap Driver::Shot() { return render::Renderer::Current().Capture(); }

}  // namespace resonel
