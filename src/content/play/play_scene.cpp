/*
 * Assembles the play scene inside the callback of BuildScene: first the stage with its bowl, then
 * the two managers that run a session, then cameras, water and panels. TiltManager sits on the
 * bowl and MeditationManager on the canvas. Each is given the other before the panels are built,
 * because the panel code reaches the controller through the session.
 */
#include "content/play/play_scene.h"

#include "content/art/still_water.h"
#include "content/common/scene_frame.h"
#include "content/kit/surfaces.h"
#include "content/play/session_panel.h"
#include "content/play/session_sheets.h"
#include "content/play/stage.h"
#include "content/sound/sound_bank.h"
#include "engine/ui/canvas.h"
#include "screens/navigation/onboarding_manager.h"
#include "sessions/play/meditation_manager.h"
#include "sessions/play/tilt_manager.h"

namespace resonel::content {
namespace {

constexpr float kWaterHeight = 0.225f;  // as a fraction of the safe area's
constexpr Vec2 kWaterSize{1000, 200};

TiltManager& AddController(const Stage& stage) {
  TiltManager& controller = stage.bowl.object().Add<TiltManager>();
  controller.forceKoeficient = Stage::kIntroForce;
  controller.spawner = stage.spawner;
  controller.audioStartBell = StartBell();
  controller.audioEndBell = EndBell();
  for (int chakra = 0; chakra < kChakraCount; ++chakra) {
    controller.arrayOfSoundsIntuitive.push_back({chakra, ChakraTones(chakra)});
  }
  controller.arrayOfSoundsHealth = HealthTones();
  controller.arrayOfSoundsRest = SleepTones();
  return controller;
}

void AddCameras(const SceneFrame& frame, const Stage& stage, MeditationManager& session) {
  session._camera = stage.camera;
  // The canvas gets a camera of its own, apart from the stage's, and the session holds both.
  session._cameraUI = frame.root.AddChild("UI Camera").Add<render::Camera>(render::Camera::Subject::Canvas);
  frame.canvas.Get<ui::Canvas>()->camera = *session._cameraUI;
  session.darkScreen = render::Sprite::Solid(kBlack);
}

// Lies beneath the bowl, where the settings were.
ui::Group& AddWater(Object& safe_area) {
  Object& water = ui::Panel(safe_area, "Water");
  // Pinned with no size, so the water is a mere point of the safe area, around which glow and
  // rings spread at their own sizes.
  ui::BoxOf(water).Pin({0.5f, kWaterHeight}, {});
  kit::Glow(water, theme::kBrass.WithAlpha(0.13f), kWaterSize * Vec2(0.8f, 1));
  kit::Picture(water, "Rings", StillWater(), kWaterSize).SetAlpha(0.7f);
  // One group on the parent gives the stage's view a single handle for glow and rings together.
  return water.Add<ui::Group>();
}

}  // namespace

void BuildPlayScene(Object& root) {
  BuildScene(root, Backdrop::World, [](const SceneFrame& frame) {
    frame.onboarding._useSceneFirstInteractionListener = false;  // that one is the home scene's

    const Stage stage = BuildStage(frame.root);
    TiltManager& controller = AddController(stage);
    MeditationManager& session = frame.canvas.Add<MeditationManager>();
    controller._meditationManager = session;
    // Must precede AddSessionPanel, which dereferences this link.
    session._tiltManager = controller;
    session.meshRendererCrystal = stage.crystal;
    AddCameras(frame, stage, session);

    stage.view.scenery = AddWater(frame.safe_area);
    AddSessionPanel(frame, session);
    AddWaysToUse(frame.canvas, session);
    AddListeningAdvice(frame.canvas, session);
    // Has to stay below AddSessionPanel, which fills in panelTimeSetup and panelFinish; the latter
    // is dereferenced here.
    stage.view.panels = {session.panelTimeSetup, session.panelFinish->object(),
                         session.panelWaysToUse->object()};
  });
}

}  // namespace resonel::content
