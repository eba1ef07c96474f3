/*
 * Copies scale, size, position and anchors from each model to its partner; a pair that lacks
 * either box is left as it is.
 */
#include "screens/layout/aspect_ratio.h"

#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace resonel {

void AspectRatio::InitialiseLayout() {
  for (const auto& [box, model] : _layoutGroups) {
    if (!box || !model) continue;
    box->object().SetScale(model->object().scale());
    box->SetSizeDelta(model->size_delta());
    box->SetAnchoredPosition(model->anchored_position());
    box->SetAnchors(model->anchor_min(), model->anchor_max());
  }
}

}  // namespace resonel
