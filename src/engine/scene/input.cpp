/*
 * Turns queued events into the touches and key states of one frame; what is pushed during a frame
 * waits for the next BeginFrame.
 */
#include "engine/scene/input.h"

#include <algorithm>

namespace resonel {

void Input::Push(const InputEvent& event) { queued_.push_back(event); }

void Input::BeginFrame() {
  events_.swap(queued_);
  queued_.clear();

  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) touch = {.id = touch.id, .position = touch.position};
  released_.reset();
  // A consumed key stays hidden through the frame of its release, as it still counts as held here;
  // the next frame forgets it.
  consumed_ &= held_;

  for (const InputEvent& event : events_) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) Track(*pointer);
    if (const auto* key = std::get_if<KeyInput>(&event)) Track(*key);
  }
}

void Input::Consume(Key key) { consumed_.set(static_cast<size_t>(key)); }

void Input::Track(const PointerInput& pointer) {
  if (!pointer.primary) return;
  if (pointer.phase == PointerPhase::Down) {
    touches_.push_back({.id = pointer.id, .position = pointer.position, .began = true});
    return;
  }
  // A finger can lift and land again within one frame, so an ended touch may share its id. A mouse
  // moving with no button down finds no touch.
  const auto touch =
      std::ranges::find_if(touches_, [&](const Touch& it) { return it.id == pointer.id && !it.ended; });
  if (touch == touches_.end()) return;
  touch->movement += pointer.position - touch->position;
  touch->position = pointer.position;
  touch->ended = pointer.phase != PointerPhase::Move;
}

void Input::Track(const KeyInput& key) {
  const auto index = static_cast<size_t>(key.key);
  held_[index] = key.down;
  if (!key.down) released_.set(index);
}

}  // namespace resonel
