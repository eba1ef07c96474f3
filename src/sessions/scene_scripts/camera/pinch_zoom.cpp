/*
 * Turns the change in distance between exactly two touches, or a held keypad key, into a zoom step
 * for the object's camera. A pinch alters the size of an orthographic camera or the field of view
 * of a perspective one, and both results are clamped.
 */
#include "sessions/scene_scripts/camera/pinch_zoom.h"

#include <algorithm>

#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

constexpr float kSmallestSize = 4, kLargestSize = 8;
// The ends stay short of 0 and 180 degrees, where a perspective projection breaks down.
constexpr float kNarrowestView = 0.1f, kWidestView = 179.9f;
// What a held key is worth in each frame, in pixels of pinch.
constexpr float kPlusKeyPinch = -0.15f, kMinusKeyPinch = 0.4f;

void Resize(render::Camera& camera, float by) {
  camera.SetOrthographicSize(std::clamp(camera.orthographic_size() + by, kSmallestSize, kLargestSize));
}

// How much closer the fingers came in this frame.
float Pinch(const Touch& first, const Touch& second) {
  // Fingers that go from 100 to 120 pixels apart give -20, which at a speed of 0.5 takes 10 off
  // the value before clamping.
  return glm::distance(first.position - first.movement, second.position - second.movement) -
         glm::distance(first.position, second.position);
}

}  // namespace

void PinchZoom::OnFrame() {
  render::Camera* camera = object().Get<render::Camera>();
  if (!camera) return;

  const Input& input = Engine::Current().input();
  if (input.touches().size() == 2) {
    const float pinch = Pinch(input.touches()[0], input.touches()[1]);
    if (camera->orthographic()) {
      Resize(*camera, pinch * orthoZoomSpeed);
    } else {
      camera->SetFieldOfView(
          std::clamp(camera->field_of_view() + pinch * perspectiveZoomSpeed, kNarrowestView, kWidestView));
    }
  }

  // Plus wins when both keys are held.
  if (input.Held(Key::KeypadPlus)) {
    Resize(*camera, kPlusKeyPinch * orthoZoomSpeed);
  } else if (input.Held(Key::KeypadMinus)) {
    Resize(*camera, kMinusKeyPinch * orthoZoomSpeed);
  }
}

}  // namespace resonel
