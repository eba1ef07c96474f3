/*
 * Lets small balls fly, spin, collide and swing in a running engine, and compares their motion
 * with values worked out by hand. Each test makes its balls through a template, pushes them with
 * an impulse or a torque and lets engine time pass. Collisions arrive through an event on the body
 * and are gathered in a list that both sides may share.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "support/engine_test.h"

namespace resonel::physics {
namespace {

class RigidBodies : public EngineTest {
 protected:
  // The tuning runs inside the template's build step, after the shape is set and before the caller
  // gets the body. A single point with a rounding of 0.5 makes a ball one unit across.
  RigidBody& Ball(
      Vec3 position, const std::function<void(RigidBody&)>& tune = [](RigidBody&) {}) {
    const Template ball{"Ball", [&](Object& object) {
                          object.SetPosition(position);
                          auto& body = object.Add<RigidBody>();
                          body.shapes = {Shape{.points = {Vec3(0)}, .rounding = 0.5f}};
                          tune(body);
                        }};
    return *engine.scenes().Instantiate(ball).Get<RigidBody>();
  }

  void Record(RigidBody& body) {
    body.collided.Add(body, [this](const Collision& it) { collisions.push_back(it); });
  }

  std::vector<Collision> collisions;
};

TEST_F(RigidBodies, GlideEvenlyFromFrameToFrameAtTheSpeedOfTheirImpulse) {
  RigidBody& ball = Ball({0, 0, 0});
  ball.SetMass(4);
  // An impulse of 12 on a mass of 4 gives a speed of 3 units per second, the step checked in each
  // frame below.
  ball.AddImpulse({12, 0, 0});
  Frames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 before = ball.object().position();
    Frames(1);
    ASSERT_NEAR(glm::distance(ball.object().position() - before, Vec3(3 * kFrameSeconds, 0, 0)), 0, 1e-4);
  }
}

TEST_F(RigidBodies, SlowDownByTheirDrag) {
  RigidBody& ball = Ball({0, 0, 0}, [](RigidBody& it) { it.drag = 0.5f; });
  ball.AddImpulse({1, 0, 0});
  Wait(2);
  // The speed falls by e to the power of -drag * time: 0.5 * 2 seconds leaves about 0.37 of the
  // initial 1.
  EXPECT_NEAR(ball.velocity().x, std::exp(-1.f), 0.01);
}

TEST_F(RigidBodies, TakeATorqueOnceAndAboutTheirOwnAxis) {
  const Quat quarter_turn = glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1));
  RigidBody& ball = Ball({0, 0, 0}, [&](RigidBody& it) { it.object().SetRotation(quarter_turn); });
  ball.AddRelativeTorque({30, 0, 0});
  // Takes the starting rotation out, so that only the turn caused by the torque is measured.
  const auto turned = [&] { return ball.object().rotation() * glm::inverse(quarter_turn); };
  Wait(1);
  const float after_one_second = glm::angle(turned());
  Wait(1);
  EXPECT_GT(after_one_second, 0.1);
  // A single push turns the ball evenly, so twice the time gives twice the angle. A torque that
  // kept acting would give about four times the angle.
  EXPECT_NEAR(glm::angle(turned()), 2 * after_one_second, 0.05 * after_one_second);
  // The quarter turn about z carries the ball's own x axis onto the world's y axis.
  EXPECT_NEAR(glm::axis(turned()).y, 1, 1e-3);
}

TEST_F(RigidBodies, TellBothSidesOfACollisionOnce) {
  RigidBody& left = Ball({-2, 0, 0});
  RigidBody& right = Ball({0, 0, 0});
  Record(left);
  Record(right);
  Wait(3);
  // The struck ball has come to rest first, so the hit also has to wake it.
  ASSERT_TRUE(right.AtRest());
  left.AddImpulse({2, 0, 0});
  Wait(2);

  ASSERT_EQ(collisions.size(), 2u);
  EXPECT_NE(&collisions[0].other, &collisions[1].other);
  for (const Collision& collision : collisions) {
    // The balls touch when the left centre has reached -1, half a unit short of the touching point
    // at -0.5. The normal points from the other object towards the body that is told.
    EXPECT_NEAR(collision.point.x, -0.5, 0.06);
    EXPECT_NEAR(collision.normal.x, &collision.other == &left.object() ? 1 : -1, 1e-3);
  }
  EXPECT_GT(right.object().position().x, 1);
}

TEST_F(RigidBodies, MayPassThroughTheirOwnLayerOnly) {
  RigidBody& ghost = Ball({-2, 0, 0}, [](RigidBody& it) { it.hits_own_layer = false; });
  Ball({0, 0, 0});
  RigidBody& stranger = Ball({2, 0, 0}, [](RigidBody& it) { it.object().layer = 1; });
  Record(ghost);
  ghost.AddImpulse({2, 0, 0});
  Wait(3);
  // The ghost passes the ball at 0, which shares its layer, though only the ghost has the setting
  // turned off. It then meets the stranger after 3 units, about 1.5 seconds.
  ASSERT_EQ(collisions.size(), 1u);
  EXPECT_EQ(&collisions[0].other, &stranger.object());
}

TEST_F(RigidBodies, SurviveAListenerThatSwitchesThemOff) {
  RigidBody& left = Ball({-2, 0, 0});
  RigidBody& right = Ball({0, 0, 0});
  for (RigidBody* body : {&left, &right}) {
    // Each side switches off the other while the collision is still being told. Both end up
    // inactive only if the second listener is called although its body is already off.
    body->collided.Add(*body, [](const Collision& it) { it.other.SetActive(false); });
  }
  left.AddImpulse({2, 0, 0});
  Wait(2);
  EXPECT_FALSE(left.Live() || right.Live());
  EXPECT_THROW(left.AddImpulse({1, 0, 0}), std::logic_error);
}

TEST_F(RigidBodies, SwingBackOnASpringAndThenAskForNoRedraw) {
  const Vec3 home{1, 2, 3};
  RigidBody& ball = Ball(home, [](RigidBody& it) { it.joint = SpringJoint{.frequency = 0.5f}; });
  ball.AddImpulse({1, 0, 0});
  // At 0.5 swings per second a full swing takes 2 seconds: the ball is far out on one side after
  // 0.5 seconds and on the other after 1.5. The small margins leave room for damping.
  Wait(0.5);
  EXPECT_GT(ball.object().position().x, home.x + 0.1f);
  Wait(1);
  EXPECT_LT(ball.object().position().x, home.x - 0.02f);

  Wait(10);
  EXPECT_TRUE(ball.AtRest());
  EXPECT_LT(glm::distance(ball.object().position(), home), 1e-3);
  // Clears the request left by the motion, so that the last check sees only what a resting ball
  // asks for.
  engine.TakeRedrawRequest();
  Wait(1);
  EXPECT_FALSE(engine.TakeRedrawRequest());
}

}  // namespace
}  // namespace resonel::physics
