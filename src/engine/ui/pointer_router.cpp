/*
 * Turns raw pointer input and the object it hits into press, click, hover, drag and wheel events.
 * A track per pointer remembers what is hovered, pressed, clickable and draggable from one event
 * to the next. A down picks the targets, moves may turn the press into a drag, and the release
 * settles which of the two it was. Handlers and objects are kept as references that are tested
 * before use, because a handler may destroy others while it runs.
 */
#include "engine/ui/pointer_router.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel::ui {
namespace {

// How far a press may wander, in points, and still be a click.
constexpr float kDragThreshold = 8;

template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const Object* object) {
  std::vector<Ref<Component>> handlers;
  if (!object) return handlers;
  for (Component* component : object->GetAll<Component>()) {
    const auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->Live()) continue;
    // A handler that declines drags counts as absent, so the search for a drag target goes on to
    // the parents.
    if constexpr (std::is_same_v<Handler, DragHandler>) {
      if (!handler->WantsDrags()) continue;
    }
    handlers.push_back(component);
  }
  return handlers;
}

template <typename Handler>
Object* NearestWith(Object* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->parent();
  return object;
}

template <typename Handler>
void Tell(const std::vector<Ref<Component>>& handlers, void (Handler::*event)(const Pointer&),
          const Pointer& pointer) {
  // The list was made before the first call, so an entry may have gone by the time its turn comes.
  for (const Ref<Component>& handler : handlers) {
    if (handler) LogFailure([&] { (dynamic_cast<Handler&>(*handler).*event)(pointer); });
  }
}

template <typename Handler>
void Tell(const Ref<Object>& object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
  Tell(HandlersOn<Handler>(object.get()), event, pointer);
}

}  // namespace

Object* PointerRouter::ClickTarget(Object* hit) { return NearestWith<ClickHandler>(hit); }

Object* PointerRouter::DragTarget(Object* hit) { return NearestWith<DragHandler>(hit); }

void PointerRouter::Route(const PointerInput& input, Object* hit) {
  // The mouse's other buttons get a track of their own, so that they leave a press of the first one alone.
  const int key = input.primary ? input.id : -1;
  // A finger's track starts with its first event and is erased after its release. The mouse keeps
  // its track after an up, as it goes on hovering.
  const auto [entry, is_new] = tracks_.try_emplace(key);
  Track& track = entry->second;
  Pointer& pointer = track.pointer;
  // The old position is read before the assignment replaces it. A new track has no old position,
  // so its movement is zero rather than a jump from the origin.
  pointer = {input.id, input.primary, input.position, is_new ? Vec2(0) : input.position - pointer.position,
             pointer.press_position};

  // Hovering stands still during a drag; the call after the release catches up with what lies
  // under the mouse by then.
  if (input.primary && !track.dragging) Hover(track, hit);
  if (pointer.movement != Vec2(0)) Move(track);
  if (input.phase == PointerPhase::Move) return;

  // A down also ends whatever press the track still holds, without a click, so that its handlers
  // get their up before the new press begins.
  Release(track, input.phase == PointerPhase::Up ? hit : nullptr);
  if (input.phase == PointerPhase::Down) return Press(track, hit);
  const bool stays = key == 0 && input.phase == PointerPhase::Up;
  Hover(track, stays ? hit : nullptr);
  if (!stays) tracks_.erase(key);
}

void PointerRouter::Turn(Vec2 notches, Object* hit) {
  for (const Object* object = hit; object; object = object->parent()) {
    for (const Ref<Component>& handler : HandlersOn<WheelHandler>(object)) {
      if (dynamic_cast<WheelHandler&>(*handler).OnWheel(notches)) return;
    }
  }
}

void PointerRouter::CancelAll() {
  // The tracks are taken out first, so a handler that sends input back here finds an empty map
  // instead of changing the one being walked.
  for (auto& [key, track] : std::exchange(tracks_, {})) {
    Release(track, nullptr);
    Hover(track, nullptr);
  }
}

void PointerRouter::Hover(Track& track, Object* hit) {
  std::vector<Ref<Object>> now;
  for (Object* object = hit; object; object = object->parent()) now.push_back(object);
  // The new chain is stored before anyone is told. Objects in both chains hear nothing: moving
  // from one child to its sibling leaves the first and enters the second, while their parent stays
  // entered.
  const std::vector<Ref<Object>> before = std::exchange(track.hovered, now);

  const auto tell_those = [&](const auto& in, const auto& not_in, auto event) {
    for (const Ref<Object>& object : in) {
      if (std::find(not_in.begin(), not_in.end(), object) == not_in.end()) Tell(object, event, track.pointer);
    }
  };
  tell_those(before, now, &HoverHandler::OnPointerLeave);
  tell_those(now, before, &HoverHandler::OnPointerEnter);
}

void PointerRouter::Press(Track& track, Object* hit) {
  track.pointer.press_position = track.pointer.position;
  // The handlers themselves are remembered, not just their object, so that the up goes to exactly
  // those that got the down.
  track.pressed = HandlersOn<PressHandler>(NearestWith<PressHandler>(hit));
  if (track.pointer.primary) track.click_target = ClickTarget(hit);
  Tell(track.pressed, &PressHandler::OnPointerDown, track.pointer);
  if (!track.pointer.primary) return;
  track.drag_target = DragTarget(hit);
  Tell(track.drag_target, &DragHandler::OnDragPossible, track.pointer);
}

void PointerRouter::Move(Track& track) {
  for (const Ref<Object>& object : track.hovered) Tell(object, &HoverHandler::OnPointerMove, track.pointer);
  if (!track.drag_target) return;
  if (!track.dragging) {
    // On a display with 3 pixels to a point, a press has to move 24 pixels before it drags.
    const float threshold = kDragThreshold * Engine::Current().display().pixels_per_point;
    if (glm::distance(track.pointer.position, track.pointer.press_position) < threshold) return;
    BeginDrag(track);
  }
  Tell(track.drag_target, &DragHandler::OnDrag, track.pointer);
}

void PointerRouter::BeginDrag(Track& track) {
  track.dragging = true;
  // From here on the release can no longer become a click.
  track.click_target = nullptr;
  // A button inside a scroll area gets its up as soon as the area starts to drag. Handlers on the
  // dragged object itself stay pressed until the release.
  const auto elsewhere = [&](const Ref<Component>& it) { return it && track.drag_target != &it->object(); };
  if (std::ranges::any_of(track.pressed, elsewhere)) LetGo(track);

  Pointer so_far = track.pointer;
  so_far.movement = so_far.position - so_far.press_position;
  Tell(track.drag_target, &DragHandler::OnDragBegin, so_far);
}

void PointerRouter::Release(Track& track, Object* hit) {
  // Both targets are cleared before any handler runs, so the track is already done with them if
  // one of these calls leads back here.
  const Ref<Object> clicked = std::exchange(track.click_target, nullptr);
  const Ref<Object> dragged = std::exchange(track.drag_target, nullptr);
  LetGo(track);
  // The release may land on another child, as long as the nearest click handler above it is the
  // same object. A null hit finds no target, and so no click.
  if (clicked && clicked == ClickTarget(hit)) Tell(clicked, &ClickHandler::OnClick, track.pointer);
  if (std::exchange(track.dragging, false)) Tell(dragged, &DragHandler::OnDragEnd, track.pointer);
}

// Also to handlers that have been switched off since the press, so that nothing stays held.
void PointerRouter::LetGo(Track& track) {
  // The list is emptied as it is told, so a press that was let go when the drag began gets no
  // second up at the release.
  Tell(std::exchange(track.pressed, {}), &PressHandler::OnPointerUp, track.pointer);
}

}  // namespace resonel::ui
