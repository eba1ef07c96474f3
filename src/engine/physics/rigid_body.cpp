/*
 * Gives an object a Body from OnEnable to OnDisable and passes calls on to it. Without one
 * LiveBody throws, but SetMass still stores the mass for the next Body.
 */
#include "engine/physics/rigid_body.h"

#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/simulation.h"

namespace resonel::physics {

// Defined here, where Body is complete, as unique_ptr needs.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
  // Written this way round, the test also turns away NaN.
  if (!(mass > 0)) throw std::invalid_argument("A rigid body needs a positive mass");
  mass_ = mass;
  if (body_) body_->SetMass(mass);
}

Vec3 RigidBody::velocity() const { return FromBullet(LiveBody().bullet().getLinearVelocity()); }

void RigidBody::AddImpulse(Vec3 impulse) {
  btRigidBody& body = LiveBody().bullet();
  // Wakes a sleeping body, which the physics step would otherwise leave where it is.
  body.activate();
  body.applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddRelativeTorque(Vec3 torque) {
  btRigidBody& body = LiveBody().bullet();
  body.activate();
  // Bullet wants world axes, so the basis turns the torque out of the object's.
  body.applyTorque(body.getWorldTransform().getBasis() * ToBullet(torque));
}

bool RigidBody::AtRest() const { return !LiveBody().Awake(); }

void RigidBody::OnEnable() {
  if (shapes.empty()) throw std::logic_error("A rigid body needs a shape");
  body_ = std::make_unique<Body>(Engine::Current().Use<Simulation>(), *this);
}

void RigidBody::OnDisable() { body_.reset(); }

Body& RigidBody::LiveBody() const {
  if (!body_) throw std::logic_error("The rigid body is not live");
  return *body_;
}

}  // namespace resonel::physics
