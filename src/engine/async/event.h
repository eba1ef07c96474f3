#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace resonel {

// Tells member functions apart, whatever their types: the bytes of the pointer.
template <typename Method>
std::string MethodKey(const Method& method) {
  return {reinterpret_cast<const char*>(&method), sizeof method};
}

// Calls its listeners in the order they were added. Each listener names an owner and ends with it.
// Listeners may add and remove others while the event is raised: an added one waits for the next time.
template <typename... Args>
class Event {
 public:
  void Add(const Trackable& owner, std::function<void(Args...)> call) { Append(owner, {}, std::move(call)); }

  template <typename Class, typename Result>
  void Add(std::type_identity_t<Class>& owner, Result (Class::*method)(Args...)) {
    Append(owner, MethodKey(method), [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Removes every listener of this owner.
  void Remove(const Trackable& owner) {
    RemoveIf([lifetime = owner.lifetime()](const Listener& it) { return it.owner == lifetime; });
  }

  template <typename Class, typename Result>
  void Remove(std::type_identity_t<Class>& owner, Result (Class::*method)(Args...)) {
    RemoveIf([lifetime = owner.lifetime(), key = MethodKey(method)](const Listener& it) {
      return it.owner == lifetime && it.method == key;
    });
  }

  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const auto& it) { return it->owner.Alive(); });
  }

  void Raise(Args... args) const {
    for (const auto snapshot = listeners_; const auto& listener : snapshot) {
      if (listener->owner.Alive()) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    std::string method;  // its MethodKey; empty for other callables
    std::function<void(Args...)> call;
  };

  void Append(const Trackable& owner, std::string method, std::function<void(Args...)> call) {
    RemoveIf([](const Listener& it) { return !it.owner.Alive(); });
    listeners_.push_back(
        std::make_shared<Listener>(Listener{owner.lifetime(), std::move(method), std::move(call)}));
  }

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
      if (!matches(*listener)) return false;
      listener->owner = {};  // a Raise under way must skip it
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace resonel
