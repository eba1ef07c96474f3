#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace resonel::physics {

class Body;

// Holds a body in the place and attitude it had when it was enabled.
struct SpringJoint {
  Vec3 anchor{};              // where the spring takes hold, in the object's space
  float frequency = 1;        // of the free swing, in hertz
  float damping_ratio = 0.3;  // 1 comes back without swinging through
};

// Moves its object as a weightless solid, with the centre of mass at the object's origin. The body starts
// where the object is when it is enabled. Between two physics steps the object glides from pose to pose.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // Read when the body is enabled.
  std::vector<Shape> shapes;
  std::optional<SpringJoint> joint;
  float bounciness = 0.5f;  // those of two bodies multiply, as do their frictions
  float friction = 0.3f;
  float drag = 0;  // per second: speed falls as exp(-drag * t)
  float angular_drag = 0;
  bool hits_own_layer = true;  // false lets it pass through bodies on its object's layer

  // Raised after the physics step in which a contact began.
  Event<const Collision&> collided;

  float mass() const { return mass_; }
  void SetMass(float mass);

  // These need a live body.
  Vec3 velocity() const;
  void AddImpulse(Vec3 impulse);
  // Acts during the next physics step, about the object's own axes.
  void AddRelativeTorque(Vec3 torque);
  bool AtRest() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Body& LiveBody() const;

  float mass_ = 1;
  std::unique_ptr<Body> body_;  // while live
};

}  // namespace resonel::physics
