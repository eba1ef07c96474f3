/*
 * Exercises deferred, conditional, gradual and repeated calls by registering requests and then
 * moving the engine's time. Requests go through the shared instance or, with the static Local
 * variants, belong to a component. Note makes an action that records a word, so the list shows
 * what ran and in which order.
 */
#include "core/blocks/async_call.h"

#include "core/blocks/always_awake.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AsyncCallTest : public EngineTest {
 protected:
  auto Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  AsyncCall& calls = *AsyncCall::Instance();
  std::vector<std::string> notes;
};

TEST_F(AsyncCallTest, RunsEachRequestAtItsMomentWithTheArgumentsItWasGiven) {
  const auto note = [this](const std::string& what, int number) {
    notes.push_back(what + std::to_string(number));
  };
  // The word is changed between the requests and after them. Arguments have to be copied at the
  // call, or the first entry would not read end1.
  std::string word = "end";
  bool ready = false;
  calls.WaitEndOfTheFrame(note, word, 1);
  calls.Defer(note, 1.f, word = "late", 2);
  calls.WaitForCondition([&] { return ready; }, note, word = "ready", 3);
  calls.Defer(0, Note("next"));
  // A condition that already holds runs its action within the call, before a frame has passed.
  calls.WaitForCondition([] { return true; }, Note("now"));
  word = "changed";
  EXPECT_THAT(notes, ElementsAre("now"));

  Wait(0.9);
  EXPECT_THAT(notes, ElementsAre("now", "next", "end1"));
  ready = true;
  Wait(0.2);
  EXPECT_THAT(notes, ElementsAre("now", "next", "end1", "ready3", "late2"));
}

TEST_F(AsyncCallTest, FeedsProgressAndEndsOnTheExactValue) {
  std::vector<float> rising, falling, instant;
  Frames(1, 0.25);
  calls.FromZeroToOne(
      1, [&](float value) { rising.push_back(value); }, Note("risen"));
  calls.FromOneToZero(
      1, [&](float value) { falling.push_back(value); }, nullptr);
  calls.FromZeroToOne(
      0, [&](float value) { instant.push_back(value); }, Note("instant"));
  // A duration of 0 skips the steps and gives the end value within the call.
  EXPECT_THAT(instant, ElementsAre(1));
  // Quarter-second frames divide one second into four steps. The fifth frame shows that nothing
  // follows the end value.
  Frames(5, 0.25);
  EXPECT_THAT(rising, ElementsAre(0.25, 0.5, 0.75, 1));
  EXPECT_THAT(falling, ElementsAre(0.75, 0.5, 0.25, 0));
  EXPECT_THAT(notes, ElementsAre("instant", "risen"));
}

TEST_F(AsyncCallTest, RepeatsUntilTheActionOrItsSenderSaysStop) {
  const Object& sender = NewObject();
  int stopped = 0, finite = 0;
  // The count is never below 0, so these two go on until their sender is stopped, while the finite
  // one ends itself by returning true at its fourth call.
  for (int i = 0; i < 2; ++i) calls.RecurringInvoke(&sender, 1, [&] { return ++stopped < 0; });
  calls.RecurringInvoke("finite", 1, [&] { return ++finite == 4; });
  Wait(1.5);
  EXPECT_TRUE(calls.StopCoroutinesFor(&sender));
  Wait(5);
  // Two requests with two runs each make 4 within 1.5 seconds, so the first run does not wait for
  // a whole interval. One stop ended both.
  EXPECT_EQ(stopped, 4);
  EXPECT_EQ(finite, 4);
  // The sender is still known after its action has ended, so the first stop reports true and the
  // second finds nothing.
  EXPECT_TRUE(calls.StopCoroutinesFor("finite"));
  EXPECT_FALSE(calls.StopCoroutinesFor("finite"));
}

TEST_F(AsyncCallTest, LocalRequestsEndWithTheirOwnerOrByTheirHandle) {
  auto& leaving = NewObject().Add<AlwaysAwake>();
  auto& staying = NewObject().Add<AlwaysAwake>();
  AsyncCall::LocalDefer(leaving, 1, Note("left"));
  AsyncCall::LocalDefer(staying, 1, Note("stayed"));
  AsyncCall::LocalWaitForCondition(
      staying, [] { return Time::Frame() > 5; }, Note("stopped"))
      .Stop();
  leaving.object().SetActive(false);
  Wait(2);
  EXPECT_THAT(notes, ElementsAre("stayed"));
}

TEST_F(AsyncCallTest, SkipsAMissingActionButNeedsACondition) {
  calls.Defer(0, nullptr);
  calls.WaitForCondition([] { return true; }, nullptr);
  calls.FromZeroToOne(0.01f, nullptr, nullptr);
  Frames(2);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  // A missing action is passed over, but a missing condition is logged as one error.
  calls.WaitForCondition(nullptr, Note("never"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace resonel
