/*
 * Waits for one notification, whose handler raises a flag, and from then on changes the main
 * camera's size in each physics step. The handler is set in the constructor, before the first
 * frame subscribes to the message.
 */
#include "sessions/scene_scripts/camera/zoom_in_camera.h"

#include "engine/render/world/camera.h"
#include "engine/scene/time.h"

namespace resonel {
namespace {

constexpr const char* kStartMessage = "ZoomInCameraStart";

}  // namespace

ZoomInCamera::ZoomInCamera() {
  Handle(kStartMessage, [this](const Notification&) { ZoomInCameraStart(); });
}

void ZoomInCamera::ZoomInCameraStart() {
  fadeDirection = 1;
  setLevelFinishedEffect = true;
}

void ZoomInCamera::OnFirstFrame() { NotificationCenter::DefaultCenter().AddObserver(*this, kStartMessage); }

void ZoomInCamera::OnPhysicsStep() {
  if (!setLevelFinishedEffect) return;
  if (render::Camera* camera = render::Camera::Main()) {
    // At a fadeSpeed of 2.8, a step of 0.02 s takes 0.056 off the size.
    camera->SetOrthographicSize(camera->orthographic_size() - fadeSpeed * fadeDirection * Time::Step());
  }
}

}  // namespace resonel
