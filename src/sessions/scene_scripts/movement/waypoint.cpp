/*
 * Spreads the player's position through a net of waypoints as a depth-first flood of paths. Relay
 * adds its own object to the stored path and offers the result to the neighbours, whose Offer
 * stores a better one and relays in turn. With the player at A in a chain A, B, C, B stores [A]
 * and C stores [A, B].
 */
#include "sessions/scene_scripts/movement/waypoint.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"

namespace resonel {
namespace {

constexpr int kMostSearches = 50;
constexpr float kWidening = 2;

}  // namespace

void Waypoint::OnCreate() {
  FindNeighbors();
  playerLocation.emplace_back(object());
}

void Waypoint::initPlayerLocation() {
  playerLocation.clear();
  Relay();
}

void Waypoint::FindNeighbors() {
  for (int search = 0; search < kMostSearches; ++search) {
    const auto found = physics::CollidersInCircle(object().WorldPosition(), distance, mask);
    neighbors.assign(found.begin(), found.end());
    if (neighbors.size() > 1) return;
    distance += kWidening;
  }
}

void Waypoint::Relay() {
  if (neighbors.empty()) return Log::Error("Waypoint/No neighbors!");
  if (playerLocation.empty()) playerLocation.emplace_back(object());

  Path onwards = playerLocation;
  if (!OnPath(object())) onwards.emplace_back(object());
  for (const Ref<physics::Collider2D>& neighbor : neighbors) {
    if (!neighbor || &neighbor->object() == &object() || OnPath(neighbor->object())) continue;
    if (Waypoint* waypoint = neighbor->object().Get<Waypoint>()) waypoint->Offer(onwards);
  }
}

void Waypoint::Offer(const Path& path) {
  if (playerLocation.empty()) return;
  // From the same start a path must be strictly shorter to be taken, which ends the flood in nets
  // with loops; one from a new start replaces even a shorter path.
  if (playerLocation.front() == path.front() && playerLocation.size() <= path.size()) return;
  playerLocation = path;
  if (!OnPath(object())) Relay();
}

bool Waypoint::OnPath(const Object& waypoint) const {
  return std::ranges::any_of(playerLocation, [&](const Ref<Object>& it) { return it.get() == &waypoint; });
}

}  // namespace resonel
