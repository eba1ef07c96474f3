#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resonel {

// A map from text to T that lists its entries in the order they were added. Finding and adding take constant
// time, erasing linear time. As in a vector, adding or erasing moves the entries. Never change a key in
// place.
template <typename T>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, T>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    reserve(entries.size());
    for (const auto& [key, value] : entries) Set(key, value);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(size_t count) { entries_.reserve(count); }

  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  const T* Find(std::string_view key) const {
    const size_t position = PositionOf(key);
    return position < size() ? &entries_[position].second : nullptr;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Adds a default value where the key is missing.
  T& operator[](std::string_view key) {
    T* found = Find(key);
    return found ? *found : Append(std::string(key), T());
  }

  // A key that is already there keeps its place.
  T& Set(std::string key, T value) {
    T* found = Find(key);
    return found ? *found = std::move(value) : Append(std::move(key), std::move(value));
  }

  // Throws std::invalid_argument when the key is already there.
  T& Add(std::string key, T value) {
    if (Contains(key)) throw std::invalid_argument("An entry with the key '" + key + "' already exists.");
    return Append(std::move(key), std::move(value));
  }

  bool Erase(std::string_view key) {
    const size_t position = PositionOf(key);
    if (position == size()) return false;
    entries_.erase(begin() + position);
    Reindex();
    return true;
  }

  void Clear() { *this = {}; }

  // The order plays no part.
  bool operator==(const OrderedMap& other) const {
    for (const auto& [key, value] : entries_) {
      const T* counterpart = other.Find(key);
      if (!counterpart || !(*counterpart == value)) return false;
    }
    return size() == other.size();
  }

 private:
  // Up to this size, a scan beats hashing.
  static constexpr size_t kLargestUnindexed = 8;
  static constexpr uint32_t kFree = UINT32_MAX;

  size_t PositionOf(std::string_view key) const {
    if (!slots_.empty()) {
      const uint32_t position = slots_[SlotOf(key)];
      return position == kFree ? size() : position;
    }
    size_t position = 0;
    while (position < size() && entries_[position].first != key) ++position;
    return position;
  }

  // The slot that holds the key, or else the free one where it belongs.
  size_t SlotOf(std::string_view key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = std::hash<std::string_view>()(key) & mask;
    while (slots_[slot] != kFree && entries_[slots_[slot]].first != key) slot = (slot + 1) & mask;
    return slot;
  }

  T& Append(std::string key, T value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (2 * size() > slots_.size()) {
      Reindex();
    } else {
      slots_[SlotOf(entries_.back().first)] = size() - 1;
    }
    return entries_.back().second;
  }

  void Reindex() {
    slots_.clear();
    if (size() <= kLargestUnindexed) return;
    slots_.resize(std::bit_ceil(2 * entries_.capacity()), kFree);
    for (uint32_t position = 0; position < size(); ++position) {
      slots_[SlotOf(entries_[position].first)] = position;
    }
  }

  std::vector<value_type> entries_;
  std::vector<uint32_t> slots_;  // an open-addressed table of positions, at most half full
};

}  // namespace resonel
