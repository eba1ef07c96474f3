#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

// Bullet's side of the physics, for use inside engine/physics.
namespace resonel::physics {

class Simulation;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// A live RigidBody in the simulation.
class Body {
 public:
  Body(Simulation& simulation, RigidBody& owner);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

  RigidBody& owner() const { return owner_; }
  btRigidBody& bullet() { return *body_; }
  bool Awake() const { return body_->isActive(); }
  bool Hits(const Body& other) const;

  void SetMass(float mass);
  void RememberPose() { previous_ = Current(); }
  // Puts the object `fraction` of the way from the remembered pose to the present one.
  void Show(float fraction) const;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
  };

  Pose Current() const;
  btCollisionShape& BuildShape();
  void Hang(const SpringJoint& joint);
  void TuneSpring(const SpringJoint& joint);

  Simulation& simulation_;
  RigidBody& owner_;
  const int layer_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btGeneric6DofSpring2Constraint> spring_;
  Pose previous_;
};

}  // namespace resonel::physics
