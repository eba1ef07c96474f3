#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace resonel {

// Picks among the scene's waypoints.
class WaypointController final : public Component {
 public:
  Ref<Object> playerT;
  std::vector<Ref<Object>> waypointArray;  // the objects tagged "waypoint"
  Ref<Object> closestWaypointToPlayer;
  int randNum = 0;
  bool waypointRunning = false;
  physics::LayerMask layerMask = 1 << 8 | 1 << 10 | 1 << 11;

  // Null when there is none.
  Object* GetRandomWaypoint();
  // Among the bodies on `layerMask`. Null when 50 widenings of the search find none.
  Object* FindClosestWaypoint(Vec3 location);

 private:
  void OnCreate() override;

  static constexpr float kSearchStep = 10;

  float distance = kSearchStep;
  std::vector<Ref<physics::RigidBody>> nearWaypoints;
};

}  // namespace resonel
