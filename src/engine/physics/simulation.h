#pragma once

#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

#include "engine/scene/engine.h"

namespace resonel::physics {

class Body;

// Steps all bodies and reports their collisions. While every body sleeps it does nothing. For use inside
// engine/physics.
class Simulation : public System {
 public:
  Simulation();

  btDiscreteDynamicsWorld& world() { return world_; }
  void Add(Body& body);
  void Remove(Body& body);

  void OnPhysicsStep() override;
  void OnAnimate() override;

 private:
  using Pair = std::pair<const Body*, const Body*>;

  struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  void ReportNewContacts();

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  LayerFilter filter_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<Body*> bodies_;
  std::vector<Body*> moved_;  // by the last step
  std::vector<Pair> touching_;
};

}  // namespace resonel::physics
