/*
 * Keeps a Bullet world in step with the registered bodies, advances it by one fixed tick at a time
 * and tells both bodies of a pair when they begin to collide. A physics step first settles the
 * bodies that moved last time, then steps the world, notes which bodies are awake and compares the
 * touching pairs with those of the step before. Between steps the noted bodies are shown part of
 * the way along. Bodies are held as bare pointers, so each has to be removed before it is
 * destroyed.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/body.h"

namespace resonel::physics {
namespace {

// Bullet's own pools take megabytes. Beyond these it falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPoolSize = 128;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

// Bodies that merely pass close by have contact points too, but do not push each other.
const btManifoldPoint* PushingPoint(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getAppliedImpulse() > 0) return &manifold.getContactPoint(i);
  }
  return nullptr;
}

struct Contact {
  Ref<RigidBody> first, second;
  Vec3 point;
  Vec3 normal;  // from the second towards the first
};

void Report(const Ref<RigidBody>& body, const Ref<RigidBody>& other, Vec3 point, Vec3 normal) {
  if (!body || !other) return;
  LogFailure([&] { body->collided.Raise({other->object(), point, normal}); });
}

}  // namespace

bool Simulation::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return Body::Of(*static_cast<btCollisionObject*>(a->m_clientObject))
      .Hits(Body::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
}

Simulation::Simulation() : configuration_(SmallPools()) {
  // Bullet starts with a gravity of its own and hands the world's gravity to bodies as they are
  // added, so this has to come before the first Add.
  world_.setGravity({0, 0, 0});
  world_.setForceUpdateAllAabbs(false);
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
}

void Simulation::Add(Body& body) {
  bodies_.push_back(&body);
  world_.addRigidBody(&body.bullet());
}

void Simulation::Remove(Body& body) {
  world_.removeRigidBody(&body.bullet());
  std::erase(bodies_, &body);
  std::erase(moved_, &body);
  // A pair left behind would match a new body at the same address and swallow the report of its
  // first contact.
  std::erase_if(touching_, [&](const Pair& pair) { return pair.first == &body || pair.second == &body; });
}

void Simulation::OnPhysicsStep() {
  for (Body* body : moved_) body->RememberPose();
  moved_.clear();
  if (std::ranges::none_of(bodies_, &Body::Awake)) return;

  world_.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
  std::ranges::copy_if(bodies_, std::back_inserter(moved_), &Body::Awake);
  ReportNewContacts();
}

void Simulation::OnAnimate() {
  for (const Body* body : moved_) body->Show(Time::PhysicsFraction());
}

// A pair starts to touch only when a point pushes, but goes on touching while its manifold has
// contact points at all. Impulses of 5, 0 and 3 in three steps thus give one report, not two.
void Simulation::ReportNewContacts() {
  std::vector<Pair> touching;
  std::vector<Contact> begun;
  const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::find(pairs, pair) != pairs.end();
  };
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const Body& first = Body::Of(*manifold.getBody0());
    const Body& second = Body::Of(*manifold.getBody1());
    // Sorted by address, so that A with B equals B with A. Several manifolds of one pair then
    // count once.
    const Pair pair = std::minmax({&first, &second});
    if (manifold.getNumContacts() == 0 || holds(touching, pair)) continue;

    if (holds(touching_, pair)) {
      touching.push_back(pair);
    } else if (const btManifoldPoint* point = PushingPoint(manifold)) {
      touching.push_back(pair);
      // Bullet's normal points from body 1 to body 0, so the manifold's order is kept here, not
      // the sorted one.
      begun.push_back({first.owner(), second.owner(), FromBullet(point->getPositionWorldOnB()),
                       FromBullet(point->m_normalWorldOnB)});
    }
  }
  // Stored before the listeners run, so that a Remove by one of them also clears its pairs from
  // the new list.
  touching_ = std::move(touching);

  // Only now: a listener may add and remove bodies.
  for (const Contact& contact : begun) {
    Report(contact.first, contact.second, contact.point, contact.normal);
    Report(contact.second, contact.first, contact.point, -contact.normal);
  }
}

}  // namespace resonel::physics
