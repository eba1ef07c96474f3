#pragma once

#include <map>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace resonel::ui {

// Turns the raw moves of each pointer into hovers, presses, clicks and drags, and tells the handlers.
class PointerRouter {
 public:
  // `hit` is the object under the pointer, if any.
  void Route(const PointerInput& input, Object* hit);
  void Turn(Vec2 notches, Object* hit);
  // Ends every press and drag without a click.
  void CancelAll();

  // The object that would get a click, or a drag, which began on `hit`.
  static Object* ClickTarget(Object* hit);
  static Object* DragTarget(Object* hit);

 private:
  struct Track {
    Pointer pointer;
    std::vector<Ref<Object>> hovered;  // from the hit object upwards
    std::vector<Ref<Component>> pressed;
    Ref<Object> click_target, drag_target;
    bool dragging = false;
  };

  static void Hover(Track& track, Object* hit);
  static void Press(Track& track, Object* hit);
  static void Move(Track& track);
  static void BeginDrag(Track& track);
  static void Release(Track& track, Object* hit);
  static void LetGo(Track& track);

  std::map<int, Track> tracks_;
};

}  // namespace resonel::ui
