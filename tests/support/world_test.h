#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "support/picture_test.h"

namespace resonel {

MATCHER_P2(IsWithin, tolerance, expected, "") {
  for (int axis = 0; axis < arg.length(); ++axis) *result_listener << arg[axis] << ' ';
  return glm::distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z = 0) { return IsWithin(1e-3f, Vec3(x, y, z)); }

// A bare engine whose orthographic main camera shows the plane z = 0 at 20 pixels a unit, with the origin at
// pixel (100, 100).
class WorldTest : public EngineTest {
 protected:
  WorldTest() {
    engine.display().size = {200, 200};
    camera.object().name = "Main Camera";
    camera.object().tag = render::Camera::kMainTag;
    camera.SetOrthographic(true);
  }

  Object& At(Vec3 position) {
    Object& object = NewObject();
    object.SetPosition(position);
    return object;
  }

  // Its components wake together, once `build` has set them up.
  Object& Make(Vec3 position, std::function<void(Object&)> build) {
    return engine.scenes().Instantiate({"Object", std::move(build)}, nullptr,
                                       [&](Object& it) { it.SetPosition(position); });
  }

  // Two units wide and high.
  Object& Cube(Vec3 position, int layer = 0) {
    return Make(position, [&](Object& cube) {
      physics::Shape shape{.rounding = 0.001f};
      for (int i = 0; i < 8; ++i) shape.points.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f);
      cube.layer = layer;
      cube.Add<physics::RigidBody>().shapes = {shape};
    });
  }

  // One unit wide and high.
  static render::Sprite Square(Color color) {
    return render::Sprite::Pixels(render::Bitmap({100, 100}, color));
  }

  static render::Bitmap Picture() { return render::Renderer::Current().Capture(); }
  static Color ColorAt(Vec2 point) { return Picture().At(100 + 20 * point.x, 100 + 20 * point.y); }

  void Touch(PointerPhase phase, Vec2 pixel, int id = 1) {
    engine.input().Push(PointerInput{phase, pixel, id});
  }

  render::Camera& camera = At({0, 0, -10}).Add<render::Camera>();
};

inline constexpr Color kPureRed{1, 0, 0}, kPureGreen{0, 1, 0}, kPureBlue{0, 0, 1};

}  // namespace resonel
