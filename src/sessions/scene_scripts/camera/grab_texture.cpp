/*
 * Gives the object's camera the main camera's background, a film size and a square aspect in the
 * first frame. MakeRender then photographs through that camera, keeps the bitmap and the sprite
 * made from it, and offers the sprite to a renderer found by name.
 */
#include "sessions/scene_scripts/camera/grab_texture.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

template <typename T>
T* OnObjectNamed(std::string_view name) {
  const Object* object = Engine::Current().scenes().FindNamed(name);
  return object ? object->Get<T>() : nullptr;
}

render::Camera& CameraOf(const Object& object) {
  render::Camera* camera = object.Get<render::Camera>();
  if (!camera) throw std::logic_error("GrabTexture needs a camera on its object");
  return *camera;
}

// The destructor restarts time, so a throw from CameraOf or Photograph cannot leave it stopped.
struct StoppedTime {
  StoppedTime() { Time::SetScale(0); }
  ~StoppedTime() { Time::SetScale(1); }
};

}  // namespace

void GrabTexture::OnFirstFrame() {
  render::Camera& camera = CameraOf(object());
  if (const auto* main = OnObjectNamed<render::Camera>("Main Camera"))
    camera.SetBackground(main->background());
  camera.SetFilm(size);
  camera.SetAspect(1);
  grabTexture = render::Bitmap(size, kBlack);
}

void GrabTexture::MakeRender() {
  const StoppedTime stopped;
  grabTexture = CameraOf(object()).Photograph();
  // The sprite is stored before the lookup, so it is kept even when no renderer takes it.
  sprite = render::Sprite::Pixels(grabTexture);
  if (auto* renderer = OnObjectNamed<render::SpriteRenderer>("SpriteFromDrawing")) {
    renderer->SetSprite(sprite);
  } else {
    Log::Info("sr == null");
  }
}

}  // namespace resonel
