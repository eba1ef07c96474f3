#pragma once

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace resonel {

// clang-format off
enum class Key {
  Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, KeypadPlus, KeypadMinus,
  Count
};
// clang-format on

enum class PointerPhase { Down, Move, Up, Cancel };

// Positions are screen pixels from the lower left corner.
struct PointerInput {
  PointerPhase phase = PointerPhase::Move;  // a mouse also moves while it is up
  Vec2 position{};
  int id = 0;           // 0 is the mouse; fingers count from 1
  bool primary = true;  // false for the mouse's other buttons
};
struct WheelInput {
  Vec2 position{};
  Vec2 notches{};  // y is positive away from the user
};
struct KeyInput {
  Key key = Key::Back;
  bool down = true;  // comes again while the key repeats
  bool shift = false;
  bool control = false;
};
struct TextInput {
  std::string text;
};
// What an input method has composed so far and not yet committed.
struct CompositionInput {
  std::string text;
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

// A finger on the screen, or the mouse with its primary button down.
struct Touch {
  int id = 0;
  Vec2 position{};
  Vec2 movement{};  // in this frame
  bool began = false;
  bool ended = false;  // it is listed for this one last frame
};

// The input of the current frame, as a list of events and as a state.
class Input {
 public:
  // Queues an event for the next frame.
  void Push(const InputEvent& event);
  void BeginFrame();

  std::span<const InputEvent> events() const { return events_; }
  std::span<const Touch> touches() const { return touches_; }  // oldest first

  bool Held(Key key) const { return (held_ & ~consumed_)[static_cast<size_t>(key)]; }
  bool Released(Key key) const { return (released_ & ~consumed_)[static_cast<size_t>(key)]; }
  // Hides this press of the key, with its release, from Held and Released: a control has used it.
  void Consume(Key key);

  // In g. A desktop has no sensor and reads zero.
  Vec3 acceleration{};

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  void Track(const PointerInput& pointer);
  void Track(const KeyInput& key);

  std::vector<InputEvent> queued_, events_;
  std::vector<Touch> touches_;
  Keys held_, released_, consumed_;
};

}  // namespace resonel
