#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Box;
}

// A box, and another that shows how it is to lie on screens of one shape.
struct LayoutGroup {
  Ref<ui::Box> RectTransform;
  Ref<ui::Box> AspectRatioRectTransform;
};

// The arrangement of a scene for screens of one shape.
class AspectRatio final : public Component {
 public:
  std::vector<LayoutGroup> _layoutGroups;

  virtual void InitialiseLayout();
};

}  // namespace resonel
