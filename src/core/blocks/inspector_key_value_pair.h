#pragma once

#include <utility>

namespace resonel {

// The base of a pair that a scene sets on a component.
template <typename K, typename V>
class InspectorKeyValuePair {
 public:
  K key{};
  V value{};

  InspectorKeyValuePair() = default;
  InspectorKeyValuePair(K key, V value) : key(std::move(key)), value(std::move(value)) {}

  std::pair<K, V> ToKeyValuePair() const { return {key, value}; }

 protected:
  ~InspectorKeyValuePair() = default;
};

}  // namespace resonel
