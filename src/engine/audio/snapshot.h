#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace resonel::audio {

// At this level, and below it, nothing is heard.
inline constexpr float kSilentDecibels = -80;

// One of the mixer's faders. The content gives the numbers their meaning.
struct Group {
  static constexpr size_t kCount = 8;

  size_t index = 0;

  bool operator==(const Group&) const = default;
};

// A position of all the faders.
struct Snapshot {
  std::array<float, Group::kCount> decibels{};

  Snapshot Muting(std::initializer_list<Group> groups) const {
    Snapshot muted = *this;
    for (const Group group : groups) muted.decibels.at(group.index) = kSilentDecibels;
    return muted;
  }
};

}  // namespace resonel::audio
