#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace resonel {

// Says whether a Trackable is still there.
class Lifetime {
 public:
  Lifetime() = default;

  bool Alive() const { return !token_.expired(); }
  // True when both belong to the same Trackable, even after its end.
  bool operator==(const Lifetime& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
  }

 private:
  friend class Trackable;
  explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  std::weak_ptr<const void> token_;
};

// Something a Ref can point at, and that can own listeners, tweens and tasks: they end when it does.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  Lifetime lifetime() const { return Lifetime(token_); }

 protected:
  // Makes every Ref read as missing ahead of the destructor.
  void Expire() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingReference();

// A pointer that reads as null once its target is gone. Following a missing one throws std::logic_error.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : target_(&target), lifetime_(target.lifetime()) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}

  T* get() const { return lifetime_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.Alive()) ThrowMissingReference();
    return target_;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace resonel
