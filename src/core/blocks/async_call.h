#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/blocks/singleton.h"

namespace resonel {

// Calls an action later, in scaled time. A request outlives the scene and the object that made it, so its
// action must cope with their being gone; the Local forms end with their owner instead. An empty action is
// skipped, and `params` are copied when the request is made.
class AsyncCall final : public Singleton<AsyncCall> {
 public:
  template <typename... Params>
  using Action = std::type_identity_t<std::function<void(Params...)>>;
  using Condition = std::function<bool()>;
  // An object, a name or a number.
  using Sender = std::variant<const Trackable*, std::string, int64_t>;

  // Tests the condition at once, and then in every frame.
  template <typename... Params>
  void WaitForCondition(Condition condition, Action<Params...> action, Params... params) {
    Run(InternalWaitForCondition<Params...>(std::move(condition), std::move(action), params...));
  }

  template <typename... Params>
  void WaitEndOfTheFrame(Action<Params...> action, Params... params) {
    Run(InternalWaitEndOfTheFrame(Bind<Params...>(std::move(action), params...)));
  }

  // In the next frame at the earliest.
  template <typename... Params>
  void Defer(Action<Params...> action, float delay, Params... params) {
    Run(InternalDefer(delay, Bind<Params...>(std::move(action), params...)));
  }
  void Defer(float delay, Action<> action) { Defer(std::move(action), delay); }

  // Calls `action` at once, and then every `period` seconds until it returns true.
  void RecurringInvoke(Sender sender, float period, Condition action);
  // Ends the sender's recurring calls. False when none was started since it last asked.
  bool StopCoroutinesFor(const Sender& sender);

  // Feeds `action` the progress, from this frame's step on and last the exact end value, then calls
  // `endAction`.
  void FromZeroToOne(float duration, Action<float> action, Action<> endAction);
  void FromOneToZero(float duration, Action<float> action, Action<> endAction);

  // This one needs an action.
  static RoutineHandle LocalWaitForCondition(Component& owner, Condition condition, Action<> action);
  static RoutineHandle LocalDefer(Component& owner, float delay, Action<> action);

 private:
  template <typename... Params>
  static Action<> Bind(Action<Params...> action, const Params&... params) {
    return [action = std::move(action), params...] {
      if (action) action(params...);
    };
  }

  template <typename... Params>
  static Routine InternalWaitForCondition(Condition condition, Action<Params...> action,
                                          const Params&... params) {
    return InternalLocalWaitForCondition(std::move(condition), Bind<Params...>(std::move(action), params...));
  }
  static Routine InternalLocalWaitForCondition(Condition condition, Action<> action);
  static Routine InternalWaitEndOfTheFrame(Action<> action);
  static Routine InternalDefer(float delay, Action<> action);
  static Routine InternalRecurringInvoke(float period, Condition action);
  static Routine InternalLerp(float duration, Action<float> action, Action<> endAction, bool zeroToOne);

  void AddTask(Sender key, RoutineHandle value) { _tasks[std::move(key)].push_back(std::move(value)); }

  std::map<Sender, std::vector<RoutineHandle>> _tasks;
};

}  // namespace resonel
