#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/event.h"

namespace resonel {

// A value that tells its listeners when it changes. A plain value such as a number starts at its default. Any
// other starts out absent, as a null pointer is, and writing over what is absent always counts as a change.
template <typename TValue>
class Watchable : private Trackable {
 public:
  Event<const TValue&> OnChangeEvent;

  Watchable() = default;
  explicit Watchable(TValue value) { SetValue(std::move(value)); }
  // The listener stays for good, and already hears of `value` if that is a change.
  Watchable(TValue value, std::function<void(const TValue&)> onChangeAction) {
    if (onChangeAction) OnChangeEvent.Add(*this, std::move(onChangeAction));
    SetValue(std::move(value));
  }

  const TValue& Value() const { return _value; }
  operator const TValue&() const { return _value; }

  void SetValue(TValue value) {
    if (!Present() || !(_value == value)) ForceInvoke(std::move(value));
  }

  // Tells the listeners without a change.
  void Invoke() const { OnChangeEvent.Raise(TValue(_value)); }  // a copy, since a listener may write

 private:
  bool Present() const {
    if constexpr (requires { _value.operator->(); } || std::is_pointer_v<TValue>) {
      return static_cast<bool>(_value);
    } else {
      return written_ || std::is_trivially_copyable_v<TValue>;
    }
  }

  void ForceInvoke(TValue value) {
    _value = std::move(value);
    written_ = true;
    Invoke();
  }

  TValue _value{};
  bool written_ = false;
};

}  // namespace resonel
