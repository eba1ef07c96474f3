#pragma once

#include "engine/scene/component.h"

namespace resonel::ui {

class Box;

// Shows which part of a scroll area's content is in view.
class ScrollBar final : public Component {
 public:
  Ref<Box> handle;  // a child; hidden while all is in view
  // With two or more, the handle rests at that many places only.
  int steps = 0;

  // `position` and `share` run from 0 to 1; axis 0 is horizontal.
  void Show(int axis, float position, float share);
};

}  // namespace resonel::ui
