#pragma once

#include <utility>

namespace resonel {

// A value that knows whether the server has supplied it yet.
template <typename E>
class Loadable {
 public:
  const E& Value() const { return value_; }
  bool Loaded() const { return loaded_; }

  void UpdateAfterLoadingServer(E value) {
    value_ = std::move(value);
    loaded_ = true;
  }

 private:
  E value_{};
  bool loaded_ = false;
};

}  // namespace resonel
