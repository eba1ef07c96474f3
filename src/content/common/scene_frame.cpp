/*
 * Surrounds a scene's own content with what scenes share: managers, canvas, safe area, dialog and
 * camera. The caller's `fill` runs in the middle, since the later steps look at what it has added.
 */
#include "content/common/scene_frame.h"

#include "content/common/developer_tools.h"
#include "content/common/dialog.h"
#include "content/kit/surfaces.h"
#include "content/managers.h"
#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "screens/layout/ui_safe_area.h"
#include "screens/navigation/deep_link_manager.h"
#include "screens/navigation/fading.h"
#include "screens/navigation/onboarding_manager.h"

namespace resonel::content {
namespace {

// The first object with the tag is used, even an inactive one, so a scene that brings its own
// camera gets no second.
Object& MainCamera(Object& root) {
  for (Object* object : root.Subtree(Inactive::Include)) {
    if (object->tag == render::Camera::kMainTag) return *object;
  }
  Object& camera = root.AddChild("Main Camera");
  camera.tag = render::Camera::kMainTag;
  camera.Add<render::Camera>(render::Camera::Subject::Canvas);
  return camera;
}

}  // namespace

void BuildScene(Object& root, Backdrop backdrop, const std::function<void(const SceneFrame&)>& fill) {
  AddManagers(root);
  root.AddChild("DeepLinkManager").Add<DeepLinkManager>();
  OnboardingManager& onboarding = root.AddChild("OnboardingManager").Add<OnboardingManager>();

  Object& canvas = kit::Canvas(root, "Canvas");
  // Put on the canvas itself and before the safe area, so it lies behind the content and fills the
  // whole screen.
  if (backdrop == Backdrop::NightSky) kit::NightSky(canvas);
  Object& safe_area = ui::Panel(canvas, "SafeArea");
  safe_area.Add<UISafeArea>();
  fill({root, canvas, safe_area, onboarding});

  // The developer tools come after the dialog, so their canvas is not among those it locks.
  AddDialog(root);
  if (Service<platform::Device>().settings.dev_tools) AddDeveloperTools(root);
  Object& camera = MainCamera(root);
  if (!camera.Get<Fading>()) camera.Add<Fading>().fadeTexture = render::Sprite::Solid(theme::kNight);
}

}  // namespace resonel::content
