/*
 * Tests routines, tasks, the mailbox between threads and events. Routines begin at once and then
 * move on with the frames, while the results of tasks reach those who wait in a later frame. A
 * script component notes each step it gets to, and the tests compare these notes with the order
 * they expect.
 */
#include <thread>

#include "engine/async/mailbox.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Script : Component {
  Routine Inner() {
    steps.push_back("inner");
    co_await Seconds{0.5};
  }
  // Stopping itself doesn't end the routine on the spot. It runs on to its next co_await, so
  // "stopping" is still noted and "never" is not.
  Routine Outer() {
    co_await Inner();
    steps.push_back("outer");
    self.Stop();
    steps.push_back("stopping");
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine After(Task<int> task) {
    // Awaiting the end rather than the task itself leaves the result to be fetched afterwards.
    const TaskEnd end = task.Settled();
    co_await end;
    steps.push_back(std::to_string(task.Result()));
  }
  Task<int> Doubled(Task<int> task) { co_return 2 * co_await task; }

  void First(int) { steps.push_back("first"); }
  void Second(int) { steps.push_back("second"); }

  // Set by the test once Run has returned. Outer uses it only after Inner's half second, so it is
  // filled by then.
  RoutineHandle self;
  std::vector<std::string> steps;
};

class Async : public EngineTest {
 protected:
  Script& script = NewObject().Add<Script>();
};

TEST_F(Async, ARoutineStartsAtOnceNestsAndMayStopItself) {
  script.self = script.Run(script.Outer());
  EXPECT_THAT(script.steps, ElementsAre("inner"));
  // Half a second is 30 frames at 60 a second: after 29 the routine still waits, and the next one
  // finishes it.
  Frames(29);
  EXPECT_TRUE(script.self.Running());
  Frames(1);
  EXPECT_FALSE(script.self.Running());
  Frames(2);
  EXPECT_THAT(script.steps, ElementsAre("inner", "outer", "stopping"));
}

TEST_F(Async, ARoutineOutlivesADisabledComponentButNotAnInactiveObject) {
  const RoutineHandle routine = script.Run(script.Outer());
  script.SetEnabled(false);
  EXPECT_TRUE(routine.Running());
  script.object().SetActive(false);
  // Activating the object again must not revive the routine, and the second that follows is long
  // enough to show it.
  script.object().SetActive(true);
  Wait(1);
  EXPECT_THAT(script.steps, ElementsAre("inner"));
}

TEST_F(Async, AResultCrossesAChainInOneLaterFrame) {
  const TaskSource<int> source;
  script.Run(script.After(script.Doubled(script.Doubled(source.task()))));
  // Lets the whole chain come to rest before the value arrives.
  Frames(2);
  source.Complete(5);
  // A second result is ignored. With 5 doubled twice the answer is 20, with 6 it would be 24.
  source.Complete(6);
  EXPECT_THAT(script.steps, IsEmpty());
  Frames(1);
  EXPECT_THAT(script.steps, ElementsAre("20"));
}

TEST_F(Async, FailureAndCancellationReachWhoeverWaits) {
  const TaskSource<int> failing, cancelled;
  {
    const Task<int> after_failure = script.Doubled(failing.task());
    const Task<int> after_cancel = script.Doubled(cancelled.task());
    failing.Fail("no luck");
    cancelled.Cancel();
    Frames(1);
    EXPECT_EQ(after_failure.ErrorMessage(), "no luck");
    EXPECT_TRUE(after_cancel.Cancelled());
  }
  EXPECT_THAT(log.errors, IsEmpty());

  // The source has already failed and the returned task is dropped at once, so the error is logged
  // without a frame.
  script.Doubled(failing.task());
  EXPECT_THAT(log.errors, ElementsAre("no luck")) << "a failure that nobody awaits is logged";
}

TEST_F(Async, AContinuationAndAnotherThreadsPostWaitForAFrame) {
  const TaskSource<int> source;
  source.Complete(1);
  source.task().Then(script, [&](const Task<int>&) { script.steps.push_back("then"); });
  // Joining makes sure that the post has arrived before the next line finds that nothing has run.
  std::jthread([&] { engine.mailbox()->Post([&] { script.steps.push_back("posted"); }); }).join();
  EXPECT_THAT(script.steps, IsEmpty());
  Frames(1);
  EXPECT_THAT(script.steps, ElementsAre("posted", "then"));
}

TEST_F(Async, AListenerRemovedWhileTheEventIsRaisedIsSkipped) {
  Event<int> event;
  // Runs first and removes a listener that the same raise has yet to reach. On the second raise
  // First is long gone, and removing it again must do no harm.
  event.Add(log, [&](int) { event.Remove(script, &Script::First); });
  event.Add(script, &Script::First);
  event.Add(script, &Script::Second);
  event.Raise(0);
  event.Remove(script);
  event.Raise(0);
  EXPECT_THAT(script.steps, ElementsAre("second"));
}

}  // namespace
}  // namespace resonel
