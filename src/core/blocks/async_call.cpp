/*
 * Holds the coroutines behind AsyncCall's requests. They run on the AsyncCall itself or, in the
 * Local forms, on the owner's component. Only recurring calls are filed in _tasks under their
 * sender, so they alone can be ended by StopCoroutinesFor.
 */
#include "core/blocks/async_call.h"

#include <cmath>
#include <stdexcept>

namespace resonel {

void AsyncCall::RecurringInvoke(Sender sender, float period, Condition action) {
  AddTask(std::move(sender), Run(InternalRecurringInvoke(period, std::move(action))));
}

// The entry is taken out of the map with its handles, so a second call returns false. True may
// also mean calls that had already ended by themselves, since their handles stay filed until now.
bool AsyncCall::StopCoroutinesFor(const Sender& sender) {
  const auto entry = _tasks.extract(sender);
  if (!entry) return false;
  for (const RoutineHandle& routine : entry.mapped()) routine.Stop();
  return true;
}

void AsyncCall::FromZeroToOne(float duration, Action<float> action, Action<> endAction) {
  Run(InternalLerp(duration, std::move(action), std::move(endAction), /*zeroToOne=*/true));
}

void AsyncCall::FromOneToZero(float duration, Action<float> action, Action<> endAction) {
  Run(InternalLerp(duration, std::move(action), std::move(endAction), /*zeroToOne=*/false));
}

RoutineHandle AsyncCall::LocalWaitForCondition(Component& owner, Condition condition, Action<> action) {
  return owner.Run(InternalLocalWaitForCondition(std::move(condition), std::move(action)));
}

RoutineHandle AsyncCall::LocalDefer(Component& owner, float delay, Action<> action) {
  // InternalDefer calls its action untested; Bind wraps an empty one into a call that does
  // nothing.
  return owner.Run(InternalDefer(delay, Bind<>(std::move(action))));
}

Routine AsyncCall::InternalLocalWaitForCondition(Condition condition, Action<> action) {
  if (!condition || !action) {
    throw std::invalid_argument("AsyncCall: a wait needs a condition and an action.");
  }
  while (!condition()) co_await NextFrame{};
  action();
}

Routine AsyncCall::InternalWaitEndOfTheFrame(Action<> action) {
  co_await EndOfFrame{};
  action();
}

Routine AsyncCall::InternalDefer(float delay, Action<> action) {
  co_await Seconds{delay};
  action();
}

Routine AsyncCall::InternalRecurringInvoke(float period, Condition action) {
  while (!action()) co_await Seconds{period};
}

// From one to zero in 1 second with steps of 0.25, `action` gets 0.75, 0.5, 0.25 and then exactly
// 0. A duration no longer than the first step skips the loop and gives the end value at once.
Routine AsyncCall::InternalLerp(float duration, Action<float> action, Action<> endAction, bool zeroToOne) {
  const float startValue = zeroToOne ? 0 : 1;
  const float endValue = 1 - startValue;
  for (float time = Time::Step(); time < duration; time += Time::Step()) {
    if (action) action(std::abs(startValue - time / duration));
    co_await NextFrame{};
  }
  if (action) action(endValue);
  if (endAction) endAction();
}

}  // namespace resonel
