/*
 * Finds what lies in a circle, in a sphere or on a straight way. The circle is checked against the
 * scene's Collider2D components by DistanceTo, while the other two ask Bullet and go from its
 * objects back to their owners through Body::Of.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/simulation.h"

namespace resonel::physics {
namespace {

btDiscreteDynamicsWorld& World() { return Engine::Current().Use<Simulation>().world(); }

// Gathers the bodies that touch a probe, which is no body itself.
struct Touched : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    // The probe may come as either side. It has no user pointer, so Body::Of must get the other
    // one.
    const btCollisionObject* object =
        (first->getCollisionObject() == &probe ? second : first)->getCollisionObject();
    RigidBody* body = &Body::Of(*object).owner();
    // Bullet can also report points that are still a little apart, and several for one body.
    if (point.getDistance() <= 0 && std::ranges::count(bodies, body) == 0) bodies.push_back(body);
    return 0;
  }

  btCollisionObject probe;
  std::vector<RigidBody*> bodies;
};

}  // namespace

std::vector<Collider2D*> CollidersInCircle(Vec2 centre, float radius, LayerMask layers) {
  std::vector<Collider2D*> colliders = Engine::Current().scenes().FindAll<Collider2D>();
  std::erase_if(colliders, [&](const Collider2D* it) {
    // A distance equal to the radius still counts, so a radius of 0 finds the colliders that
    // contain the centre.
    return !it->enabled() || !Includes(layers, it->object().layer) || it->DistanceTo(centre) > radius;
  });
  return colliders;
}

std::vector<RigidBody*> BodiesInSphere(Vec3 centre, float radius, LayerMask layers) {
  // The probe keeps a plain pointer to this shape, which must last through the test.
  btSphereShape sphere(radius);
  Touched touched;
  touched.probe.setCollisionShape(&sphere);
  touched.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  World().contactTest(&touched.probe, touched);
  std::erase_if(touched.bodies, [&](const RigidBody* it) { return !Includes(layers, it->object().layer); });
  return touched.bodies;
}

std::optional<Collision> FirstBodyOnTheWay(Vec3 from, Vec3 to) {
  // A ray without length has no direction.
  if (from == to) return std::nullopt;
  btCollisionWorld::ClosestRayResultCallback ray(ToBullet(from), ToBullet(to));
  World().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;
  return Collision{Body::Of(*ray.m_collisionObject).owner().object(), FromBullet(ray.m_hitPointWorld),
                   FromBullet(ray.m_hitNormalWorld)};
}

}  // namespace resonel::physics
