/*
 * Runs tweens on an object's position over the time that Wait lets pass, and checks easing curves
 * as plain functions. MoveTo makes a linear move along x, so its value at a given moment can be
 * worked out by hand. It starts by itself, except inside a Sequence, which stands still until
 * Play.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace resonel {
namespace {

class Tweens : public EngineTest {
 protected:
  Tween MoveTo(float x, float seconds) {
    return Tween::To(object, &Object::position, &Object::SetPosition, Vec3(x, 0, 0), seconds)
        .With(Easing::Linear);
  }
  float X() const { return object.position().x; }

  Object& object = NewObject();
};

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndEndExactlyOnTarget) {
  int completions = 0;
  MoveTo(0.3f, 1).After(1).Then(log, [&] { ++completions; });
  Wait(0.5);
  object.SetPosition({10.3f, 0, 0});
  Wait(1);
  // The start value is taken after the delay: at 1.5 s the move from 10.3 to 0.3 is half done, at
  // 5.3.
  EXPECT_NEAR(X(), 5.3f, 1e-4);
  EXPECT_EQ(completions, 0);
  Wait(0.5);
  EXPECT_EQ(X(), 0.3f);
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TheLaterOfTwoWinsAndAStoppedOneNeverCompletes) {
  bool completed = false;
  const Tween stopped = MoveTo(5, 1).Then(log, [&] { completed = true; });
  MoveTo(1, 1);
  MoveTo(2, 1);
  stopped.Stop();
  Wait(1);
  EXPECT_EQ(X(), 2);
  EXPECT_FALSE(completed);
}

TEST_F(Tweens, ASequenceStandsStillUntilPlayed) {
  float x_at_call = -1;
  Sequence sequence;
  // The call is due just as the move ends, at 0.5 + 1 s, and must already see the final 4.
  sequence.At(0.5f, MoveTo(4, 1)).At(1.5f, Tween::Call(object, [&] { x_at_call = X(); }));
  Wait(2);
  EXPECT_EQ(X(), 0);
  sequence.Play();
  Wait(1);
  EXPECT_NEAR(X(), 2, 1e-4);
  Wait(0.5);
  EXPECT_EQ(x_at_call, 4);
}

TEST(Easings, RunFromZeroToOneWithoutJumps) {
  for (const Easing easing : {Easing::Linear, Easing::OutQuad, Easing::InOutSine, Easing::InBounce}) {
    SCOPED_TRACE(static_cast<int>(easing));
    float previous = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Ease(easing, step / 1000.f);
      // A step of 0.001 may change the value by 0.006 at most, a slope of 6.
      ASSERT_NEAR(value, previous, 0.006) << step;
      ASSERT_GE(value, -1e-6);
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
}

}  // namespace
}  // namespace resonel
