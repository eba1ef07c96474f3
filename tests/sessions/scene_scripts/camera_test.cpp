/*
 * Attaches one camera script at a time and feeds it touches, keys, messages or elapsed time, then
 * compares sizes, positions or pixels with worked-out values. Apart from the first, the tests
 * start from WorldTest's camera, at orthographic size 5 and position (0, 0, -10). Sizes are in
 * world units, fingers in pixels.
 */
#include "sessions/scene_scripts/camera/camera_fit.h"
#include "sessions/scene_scripts/camera/camera_move.h"
#include "sessions/scene_scripts/camera/grab_texture.h"
#include "sessions/scene_scripts/camera/pinch_zoom.h"
#include "sessions/scene_scripts/camera/zoom_in_camera.h"
#include "support/world_test.h"

namespace resonel {
namespace {

using CameraScripts = WorldTest;

TEST_F(CameraScripts, CameraFitSizesAnOrthographicCameraAndFindsTheScreensEdges) {
  engine.display().size = {400, 800};
  const auto fit = [&](bool orthographic, bool fixed, bool portrait) {
    return Make({1, 2, -10},
                [&](Object& it) {
                  it.Add<render::Camera>().SetOrthographic(orthographic);
                  auto& script = it.Add<CameraFit>();
                  script.FixCameraSizeToScreenSize = fixed;
                  script.UsePortraitOrientation = portrait;
                  script.boundOffsetFromBottomPercent = 25;
                })
        .Get<render::Camera>()
        ->orthographic_size();
  };
  fit(false, true, true);
  EXPECT_FALSE(CameraFit::Instance);
  EXPECT_EQ(fit(true, false, true), 5);
  EXPECT_EQ(fit(true, false, false), 10);
  EXPECT_EQ(fit(true, true, false), 4);

  const CameraFit& last = *CameraFit::Instance;
  // The last camera has size 4 on a 400 by 800 display, so it sees 4 by 8 units around (1, 2): x
  // from -1 to 3 and y from -2 to 6.
  EXPECT_THAT((std::array{last.BottomLeft(), last.BottomCenter(), last.BottomRight(), last.MiddleLeft(),
                          last.MiddleCenter(), last.MiddleRight(), last.TopLeft(), last.TopCenter(),
                          last.TopRight()}),
              testing::ElementsAre(IsAt(-1, -2), IsAt(1, -2), IsAt(3, -2), IsAt(-1, 2), IsAt(1, 2),
                                   IsAt(3, 2), IsAt(-1, 6), IsAt(1, 6), IsAt(3, 6)));
  EXPECT_FLOAT_EQ(last.BottomBoundPosition(), -3);
  EXPECT_FLOAT_EQ(last.TopBoundPosition(), 3.78f);
  EXPECT_THAT(last.ChangedScale(), IsWithin(1e-5f, Vec3(8 / 20.48f)));
}

TEST_F(CameraScripts, PinchZoomFollowsTwoFingersWithinItsBounds) {
  camera.object().Add<PinchZoom>();
  const auto second_finger_to = [&](float x) {
    Touch(PointerPhase::Move, {x, 0}, 2);
    Frames(1);
  };
  Touch(PointerPhase::Down, {100, 0}, 2);
  second_finger_to(500);
  EXPECT_EQ(camera.orthographic_size(), 5);

  Touch(PointerPhase::Down, {0, 0}, 1);
  // The size grows by half a unit for each pixel the fingers have closed since the last frame: 500
  // to 498 gives 6, 98 pixels more stop at the upper bound 8, 2 back give 7, and 98 back stop at
  // 4.
  for (const auto& [x, size] : {std::pair{498, 6}, {400, 8}, {402, 7}, {500, 4}}) {
    second_finger_to(x);
    EXPECT_EQ(camera.orthographic_size(), size);
  }
  camera.SetOrthographic(false);
  for (const auto& [x, degrees] : {std::pair{480, 70.f}, {10, 179.9f}, {900, 0.1f}}) {
    second_finger_to(x);
    EXPECT_FLOAT_EQ(camera.field_of_view(), degrees);
  }
}

TEST_F(CameraScripts, PinchZoomFollowsTheKeypadWherePlusWins) {
  camera.object().Add<PinchZoom>();
  engine.input().Push(KeyInput{Key::KeypadMinus});
  Frames(5);
  EXPECT_NEAR(camera.orthographic_size(), 6, 1e-4);
  // Minus has not been released, so both keys are down from here on, and the size falls by 0.075 a
  // frame; after 60 more frames it rests on the lower bound 4.
  engine.input().Push(KeyInput{Key::KeypadPlus});
  Frames(10);
  EXPECT_NEAR(camera.orthographic_size(), 5.25, 1e-4);
  Frames(60);
  EXPECT_EQ(camera.orthographic_size(), 4);
}

TEST_F(CameraScripts, ZoomInCameraWaitsForItsMessage) {
  NewObject().Add<ZoomInCamera>().fadeDirection = -1;
  Wait(1);
  EXPECT_EQ(camera.orthographic_size(), 5);
  NotificationCenter::DefaultCenter().PostNotification(nullptr, "ZoomInCameraStart");
  Wait(1);
  EXPECT_NEAR(camera.orthographic_size(), 2.2, 0.06);
}

TEST_F(CameraScripts, CameraMoveDriftsSidewaysToWhereItLastSawThePlayer) {
  auto& move = camera.object().Add<CameraMove>();
  move.Player = At({4, 7, 7});
  move.moveTimeRate = 2;
  Wait(2);
  EXPECT_THAT(camera.object().position(), IsAt(0, 0, -10));
  Wait(0.1);
  // The player leaves after the script has taken its position, so the camera keeps heading for x =
  // 4 and has covered 1 - 1/e of the way, about 2.53, with y and z untouched.
  move.Player->SetPosition({-50, 0, 0});
  Wait(0.9);
  EXPECT_THAT(camera.object().position(), IsWithin(0.06f, Vec3(4 * (1 - std::exp(-1.f)), 0, -10)));
}

TEST_F(CameraScripts, GrabTextureTurnsItsOwnViewIntoASprite) {
  camera.SetBackground(kPureBlue);
  At({102, 2, 0}).Add<render::SpriteRenderer>(Square(kPureRed));
  auto& second = At({100, 0, -10}).Add<render::Camera>();
  second.SetOrthographic(true);
  second.object().MoveToSiblingIndex(0);
  auto& grab = second.object().Add<GrabTexture>();
  Frames(1);
  grab.MakeRender();
  EXPECT_EQ(log.Count("sr == null"), 1);
  EXPECT_EQ(grab.grabTexture.size(), glm::ivec2(512));
  EXPECT_TRUE(grab.grabTexture.Opaque());

  camera.SetBackground(kBlack);
  NewObject("SpriteFromDrawing").Add<render::SpriteRenderer>();
  grab.MakeRender();
  EXPECT_THAT(ColorAt({1, 1}), IsColor(kPureRed));
  // At 100 pixels to a unit the 512 pixels reach 2.56 units to each side, so -2.4 is still on the
  // sprite and -2.7 is beside it.
  EXPECT_THAT(ColorAt({-2.4, -2.4}), IsColor(kPureBlue));
  EXPECT_THAT(ColorAt({-2.7, -2.7}), IsColor(kBlack));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace resonel
