/*
 * Picks a waypoint either at random or by nearness, from two separate sources. The random pick
 * draws on the list that OnCreate fills with tagged objects. The nearest comes from a new physics
 * query on each call and does not look at that list.
 */
#include "sessions/scene_scripts/movement/waypoint_controller.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

constexpr int kMostWidenings = 50;

}  // namespace

void WaypointController::OnCreate() {
  const std::vector<Object*> tagged = Engine::Current().scenes().FindTagged("waypoint");
  waypointArray.assign(tagged.begin(), tagged.end());
}

Object* WaypointController::GetRandomWaypoint() {
  waypointRunning = true;
  randNum = Random::Int(0, std::ssize(waypointArray));
  return waypointArray.empty() ? nullptr : waypointArray[randNum].get();
}

Object* WaypointController::FindClosestWaypoint(Vec3 location) {
  const auto away = [&](const Ref<physics::RigidBody>& it) {
    return glm::distance(it->object().WorldPosition(), location);
  };
  // Radii run 10, 20 and so on to 510: the first search and 50 widenings.
  for (int widenings = 0; widenings <= kMostWidenings; ++widenings) {
    distance = kSearchStep * (1 + widenings);
    const auto found = physics::BodiesInSphere(location, distance, layerMask);
    nearWaypoints.assign(found.begin(), found.end());
    if (!nearWaypoints.empty()) return &std::ranges::min(nearWaypoints, {}, away)->object();
  }
  return nullptr;
}

}  // namespace resonel
