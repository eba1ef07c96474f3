/*
 * Decides at the start of each drag whether this area scrolls or the objects above it get the
 * drag, and keeps to that choice until the drag ends. The handlers for begin, move and end all go
 * through the one flag.
 */
#include "screens/layout/scroll_rect_ex.h"

#include "engine/scene/object.h"

namespace resonel {

void ScrollRectEx::OnDragPossible(const ui::Pointer& pointer) {
  // The direction is not known yet, so both sides prepare.
  TellAncestors(&DragHandler::OnDragPossible, pointer);
  ScrollArea::OnDragPossible(pointer);
}

void ScrollRectEx::OnDragBegin(const ui::Pointer& pointer) {
  const Vec2 way = glm::abs(pointer.movement);
  // In a vertical list a movement of (8, -3) goes to the ancestors; an equal movement on both axes
  // stays here.
  routeToParent = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
  routeToParent ? TellAncestors(&DragHandler::OnDragBegin, pointer) : ScrollArea::OnDragBegin(pointer);
}

void ScrollRectEx::OnDrag(const ui::Pointer& pointer) {
  routeToParent ? TellAncestors(&DragHandler::OnDrag, pointer) : ScrollArea::OnDrag(pointer);
}

void ScrollRectEx::OnDragEnd(const ui::Pointer& pointer) {
  routeToParent ? TellAncestors(&DragHandler::OnDragEnd, pointer) : ScrollArea::OnDragEnd(pointer);
  routeToParent = false;
}

void ScrollRectEx::TellAncestors(void (ui::DragHandler::*handler)(const ui::Pointer&),
                                 const ui::Pointer& pointer) const {
  for (const Object* above = object().parent(); above; above = above->parent()) {
    // Every live drag handler on every ancestor hears the drag, not just the nearest.
    for (Component* component : above->GetAll<Component>()) {
      auto* listener = dynamic_cast<DragHandler*>(component);
      if (listener && component->Live()) (listener->*handler)(pointer);
    }
  }
}

}  // namespace resonel
