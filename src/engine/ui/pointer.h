#pragma once

#include "engine/base/geometry.h"

namespace resonel::ui {

// Positions are screen pixels from the lower left corner.
struct Pointer {
  int id = 0;           // 0 is the mouse
  bool primary = true;  // false for the mouse's other buttons
  Vec2 position{};
  Vec2 movement{};        // since the last event
  Vec2 press_position{};  // where it went down
};

// A component hears of pointers by implementing these. A pointer hits the frontmost box whose object has a
// press, click or drag handler, or a visual that blocks input. From there an event goes up to the nearest
// object with a live handler of its kind, and to all such handlers on it.

class PressHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  // Follows every down: at the release, or as soon as the press turns into another object's drag.
  virtual void OnPointerUp(const Pointer&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  // The primary button went down and up on this object, and nothing was dragged.
  virtual void OnClick(const Pointer&) = 0;

 protected:
  ~ClickHandler() = default;
};

// Heard by the object under the pointer and by all above it. A finger enters as it lands and leaves as it
// lifts; a pointer that drags stays where it was.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  virtual void OnPointerLeave(const Pointer&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  // False leaves drags to the objects above.
  virtual bool WantsDrags() const { return true; }
  // The pointer went down, and may or may not go on to drag.
  virtual void OnDragPossible(const Pointer&) {}
  // It has moved far enough; `movement` is the whole way since the press.
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // False passes the turn on to the objects above.
  virtual bool OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace resonel::ui
