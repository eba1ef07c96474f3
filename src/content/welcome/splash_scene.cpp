/*
 * Builds a scene without buttons: the emblem, a name and a motto in one column before the night
 * sky. The SplashscreenManager gets an object of its own under the root and is handed no part of
 * the layout.
 */
#include "content/welcome/splash_scene.h"

#include "content/common/scene_frame.h"
#include "content/kit/surfaces.h"
#include "content/welcome/emblem.h"
#include "screens/navigation/onboarding_manager.h"
#include "screens/welcome/splashscreen_manager.h"

namespace resonel::content {
namespace {

constexpr text::Style kWordmark{
    .size = 132, .weight = text::Weight::Light, .color = theme::kSoftWhite, .letter_spacing = 0.1f};

}  // namespace

void BuildSplashScene(Object& root) {
  BuildScene(root, Backdrop::NightSky, [](const SceneFrame& scene) {
    scene.onboarding._useSceneFirstInteractionListener = false;
    scene.root.AddChild("SplashscreenManager").Add<SplashscreenManager>();

    Object& page = kit::Page(scene.safe_area, "Splash");
    // The weights 4 and 5 set the block slightly above the middle: of 900 spare units, 400 go
    // above it and 500 below.
    ui::Spacer(page, 4);
    AddEmblem(page, 620);
    kit::Gap(page, theme::kGap);
    kit::Label(page, "Name", kWordmark, "Resonel");
    kit::Label(page, "Motto", theme::kEyebrow, "SOUND MEDITATION");
    ui::Spacer(page, 5);
  });
}

}  // namespace resonel::content
