/*
 * Turns SDL events into the engine's input. Handle picks the kind, and positions, whether in
 * window points or as fractions of the window, pass through FromWindowFraction, so mouse and
 * finger land in one coordinate system. mouse_ keeps the last mouse position between events.
 */
#include "main/window_input.h"

#include <SDL.h>

#include <map>

namespace resonel {
namespace {

const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
};

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = FromWindowPoint(event.motion.x, event.motion.y);
      return input_.Push(PointerInput{PointerPhase::Move, mouse_});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse_ = FromWindowPoint(event.button.x, event.button.y);
      return input_.Push(PointerInput{.phase = event.button.state ? PointerPhase::Down : PointerPhase::Up,
                                      .position = mouse_,
                                      .primary = event.button.button == SDL_BUTTON_LEFT});
    case SDL_MOUSEWHEEL:
      // The wheel is placed where the last mouse event was, or at zero before the first one.
      return input_.Push(WheelInput{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return HandleFinger(event, PointerPhase::Down);
    case SDL_FINGERMOTION:
      return HandleFinger(event, PointerPhase::Move);
    case SDL_FINGERUP:
      return HandleFinger(event, PointerPhase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return input_.Push(TextInput{event.text.text});
    case SDL_TEXTEDITING:
      return input_.Push(CompositionInput{event.edit.text});
  }
}

// SDL counts from the window's upper left corner; the engine from the screen's lower left.
Vec2 WindowInput::FromWindowFraction(Vec2 fraction) const {
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(surface_.Whole().size) - Vec2(surface_.Screen().origin);
}

Vec2 WindowInput::FromWindowPoint(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(surface_.window(), &points.x, &points.y);
  // The half aims at the middle of a point: in a window 400 points wide, x = 0 gives 0.00125 and x
  // = 399 gives 0.99875. The floor of 1 prevents a division by zero.
  return FromWindowFraction((Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1)));
}

void WindowInput::HandleFinger(const SDL_Event& event, PointerPhase phase) {
  constexpr int kFingerIds = 1 << 20;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
  // Going through unsigned keeps the remainder from being negative, so ids run from 1 to 1048576
  // and fit an int. Two fingers share an id only if theirs differ by a multiple of 1048576.
  const int id = 1 + static_cast<int>(static_cast<uint64_t>(finger.fingerId) % kFingerIds);
  input_.Push(PointerInput{phase, FromWindowFraction({finger.x, finger.y}), id});
}

void WindowInput::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& symbol = event.key.keysym;
  // Keys outside the table are dropped here; typed characters come as SDL_TEXTINPUT instead. A
  // held key's repeats are passed on as further presses.
  const auto key = kKeys.find(symbol.sym);
  if (key == kKeys.end()) return;
  input_.Push(KeyInput{.key = key->second,
                       .down = event.type == SDL_KEYDOWN,
                       .shift = (symbol.mod & KMOD_SHIFT) != 0,
                       .control = (symbol.mod & KMOD_CTRL) != 0});
}

}  // namespace resonel
