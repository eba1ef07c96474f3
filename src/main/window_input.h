#pragma once

#include "engine/render/surface.h"
#include "engine/scene/input.h"

union SDL_Event;

namespace resonel {

// Turns SDL's mouse, finger, key and text events into the engine's input.
class WindowInput {
 public:
  WindowInput(const render::WindowSurface& surface, Input& input) : surface_(surface), input_(input) {}

  // Ignores any other kind of event.
  void Handle(const SDL_Event& event);

 private:
  Vec2 FromWindowFraction(Vec2 fraction) const;
  Vec2 FromWindowPoint(int x, int y) const;
  void HandleFinger(const SDL_Event& event, PointerPhase phase);
  void HandleKey(const SDL_Event& event);

  const render::WindowSurface& surface_;
  Input& input_;
  Vec2 mouse_{};
};

}  // namespace resonel
