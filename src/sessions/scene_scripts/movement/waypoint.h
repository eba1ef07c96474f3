#pragma once

#include <vector>

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace resonel {

// A node in a net of 2D colliders. It knows the shortest way to it from the waypoint that the player is at.
class Waypoint final : public Component {
 public:
  using Path = std::vector<Ref<Object>>;

  physics::LayerMask mask = 1 << 8;
  float distance = 1;  // within which it looks for neighbours; grows until it finds one

  // The player is here: tells the whole net.
  void initPlayerLocation();
  // From the player's waypoint to the one before this. At the player's, and before any news, itself alone.
  Path getPlayerLocation() const { return playerLocation; }

 private:
  void OnCreate() override;

  void FindNeighbors();
  void Relay();
  void Offer(const Path& path);
  bool OnPath(const Object& waypoint) const;

  Path playerLocation;
  std::vector<Ref<physics::Collider2D>> neighbors;  // with its own
};

}  // namespace resonel
