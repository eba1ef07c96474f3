/*
 * Carries a RigidBody into Bullet and its motion back to the object. The constructor copies the
 * owner's settings into a Bullet body, adds it to the simulation and hangs it on its spring, if it
 * has one. RememberPose and Show work as a pair: Show blends the remembered pose with the one
 * Bullet now holds.
 */
#include "engine/physics/body.h"

#include <cmath>
#include <numbers>

#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace resonel::physics {
namespace {

// Slower than this a body seems to stand still, and soon falls asleep. Units, and radians, a second.
constexpr float kRestingSpeed = 0.003f;
constexpr float kRestingSpin = 0.004f;

constexpr int kLinearAxes = 3;
constexpr int kAxes = 6;

// Bullet asks for the share of the speed that is lost in one second.
float DampingFor(float drag) { return 1 - std::exp(-drag); }

std::unique_ptr<btCollisionShape> MakeSolid(const Shape& shape) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(shape.rounding);
  for (const Vec3 point : shape.points) hull->addPoint(ToBullet(point));
  return hull;
}

}  // namespace

Body::Body(Simulation& simulation, RigidBody& owner)
    : simulation_(simulation), owner_(owner), layer_(owner.object().layer) {
  const Quat turn = owner.object().WorldRotation();
  // Without a motion state the pose lives in the Bullet body itself, where Current reads it. The
  // inertia stays zero until SetMass below.
  btRigidBody::btRigidBodyConstructionInfo info(owner.mass(), nullptr, &BuildShape());
  info.m_startWorldTransform =
      btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(owner.object().WorldPosition()));
  info.m_restitution = owner.bounciness;
  info.m_friction = owner.friction;
  info.m_linearDamping = DampingFor(owner.drag);
  info.m_angularDamping = DampingFor(owner.angular_drag);
  info.m_linearSleepingThreshold = kRestingSpeed;
  info.m_angularSleepingThreshold = kRestingSpin;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  RememberPose();

  simulation_.Add(*this);
  if (owner.joint) Hang(*owner.joint);
  // Last, because it also tunes the spring, which must exist by then.
  SetMass(owner.mass());
}

Body::~Body() {
  // Bullet keeps plain pointers, so the spring leaves the world before its body does.
  if (spring_) simulation_.world().removeConstraint(spring_.get());
  simulation_.Remove(*this);
}

bool Body::Hits(const Body& other) const {
  // The layer is the one the object had when the body was made.
  return layer_ != other.layer_ || (owner_.hits_own_layer && other.owner_.hits_own_layer);
}

void Body::SetMass(float mass) {
  btVector3 inertia;
  body_->getCollisionShape()->calculateLocalInertia(mass, inertia);
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
  // Stiffness grows with mass, so the spring is tuned anew to keep its frequency.
  if (spring_ && owner_.joint) TuneSpring(*owner_.joint);
}

void Body::Show(float fraction) const {
  const Pose current = Current();
  const Pose shown = current == previous_ ? current
                                          : Pose{Lerp(previous_.position, current.position, fraction),
                                                 glm::slerp(previous_.rotation, current.rotation, fraction)};
  owner_.object().SetWorldPosition(shown.position);
  owner_.object().SetWorldRotation(shown.rotation);
}

Body::Pose Body::Current() const {
  const btQuaternion turn = body_->getOrientation();
  // Bullet lists w last, while Quat takes it first.
  return {FromBullet(body_->getCenterOfMassPosition()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

btCollisionShape& Body::BuildShape() {
  for (const Shape& shape : owner_.shapes) shapes_.push_back(MakeSolid(shape));
  if (shapes_.size() == 1) return *shapes_.front();

  auto compound = std::make_unique<btCompoundShape>();
  // A compound does not own its children, so shapes_ keeps them alive beside it.
  for (const auto& solid : shapes_) compound->addChildShape(btTransform::getIdentity(), solid.get());
  return *shapes_.emplace_back(std::move(compound));
}

void Body::Hang(const SpringJoint& joint) {
  const btTransform anchor(btQuaternion::getIdentity(), ToBullet(joint.anchor));
  // With one body given, the spring ties it to the world, and the present pose becomes the pose of
  // rest.
  spring_ = std::make_unique<btGeneric6DofSpring2Constraint>(*body_, anchor);
  for (int axis = 0; axis < kAxes; ++axis) {
    spring_->setLimit(axis, 1, -1);  // a lower limit above the upper one frees the axis
    spring_->enableSpring(axis, true);
  }
  simulation_.world().addConstraint(spring_.get());
}

void Body::TuneSpring(const SpringJoint& joint) {
  // A mass on a spring swings at omega when the stiffness is mass * omega * omega. With mass 1, 1
  // Hz and a ratio of 0.3, omega is about 6.28, the stiffness 39.5 and the damping 3.77.
  const float omega = 2 * std::numbers::pi_v<float> * joint.frequency;
  for (int axis = 0; axis < kAxes; ++axis) {
    const float inertia =
        axis < kLinearAxes ? body_->getMass() : body_->getLocalInertia()[axis - kLinearAxes];
    spring_->setStiffness(axis, inertia * omega * omega);
    spring_->setDamping(axis, 2 * joint.damping_ratio * inertia * omega);
  }
}

}  // namespace resonel::physics
