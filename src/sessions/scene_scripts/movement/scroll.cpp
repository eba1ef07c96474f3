/*
 * Computes the object's x from the total scaled time in each frame, wrapped to one tile, so that
 * rounding errors do not add up.
 */
#include "sessions/scene_scripts/movement/scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace resonel {
namespace {

constexpr const char* kSpeedMessage = "ChangeScrollSpeed";

}  // namespace

scroll::scroll() {
  Handle(kSpeedMessage, [this](const Notification& message) {
    // Data of another type than float leaves the factor as it was.
    if (const float* factor = std::any_cast<float>(&message.data)) k = *factor;
  });
}

void scroll::OnFirstFrame() {
  startPosition = object().WorldPosition();
  NotificationCenter::DefaultCenter().AddObserver(*this, kSpeedMessage);
}

void scroll::OnFrame() {
  if (tileSizeZ <= 0) return;
  const double way = Time::Scaled() * scrollSpeed * k;
  // Rounding down keeps the result positive when scrolling backwards: with tiles of 10, a way of
  // -3 gives 7.
  const float within_tile = std::clamp<float>(way - std::floor(way / tileSizeZ) * tileSizeZ, 0, tileSizeZ);
  object().SetWorldPosition(startPosition + Vec3(within_tile, 0, 0));
}

}  // namespace resonel
