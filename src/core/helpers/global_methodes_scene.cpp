/*
 * Finds canvas groups and colliders among the scene's objects, measures an object and moves it.
 * The two collider searches both start from TaggedColliders, which gathers the candidates by tag;
 * one then takes the nearest, the other sorts them into growing circles. MoveGO keeps no state of
 * its own: the clip on the object's player is the only trace of a move.
 */
#include <algorithm>

#include "core/helpers/global_methodes.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/queries.h"
#include "engine/render/world/shown.h"
#include "engine/scene/engine.h"
#include "engine/ui/group.h"

namespace resonel::GlobalMethodes {
namespace {

using physics::Collider2D;

// MoveGO finds an earlier move by this name, so adding, playing and removing must all use the same
// one.
constexpr const char* kMoveClip = "AnimationDemo";
constexpr float kMoveSeconds = 1.5f;

// Objects with the tag but without a collider are left out.
std::vector<Collider2D*> TaggedColliders(std::string_view tag) {
  std::vector<Collider2D*> colliders;
  if (tag.empty()) return colliders;
  for (const Object* object : Engine::Current().scenes().FindTagged(tag)) {
    if (Collider2D* collider = object->Get<Collider2D>()) colliders.push_back(collider);
  }
  return colliders;
}

}  // namespace

ui::Group* GetTopCanvasGroupInHierarchy(const Object& object, ui::Group* fallback) {
  ui::Group* top = fallback;
  for (const Object* level = &object; level; level = level->parent()) {
    // The walk goes on after a match, so each group higher up replaces the one below it.
    if (ui::Group* group = level->Get<ui::Group>()) top = group;
  }
  return top;
}

std::vector<ui::Group*> GetAllActiveCanvasGroups(const ui::Group* caller) {
  std::vector<ui::Group*> groups = Engine::Current().scenes().FindAll<ui::Group>();
  std::erase_if(groups,
                [&](const ui::Group* it) { return it == caller || !it->enabled() || !it->takes_input(); });
  return groups;
}

Vec2 GetWorldSize(const Object& object) {
  const render::Shown* renderer = object.Get<render::Shown>();
  // The 0 as fourth component keeps the object's position out of the result; only the matrix's
  // rotation and scale act on the size.
  return renderer ? Vec2(object.WorldMatrix() * Vec4(renderer->BoundsSize(), 0)) : Vec2(0);
}

Collider2D* FindClosestCollider2D(const Object* location, std::string_view tag, float distanceLimit) {
  const std::vector<Collider2D*> tagged = TaggedColliders(tag);
  // An empty list must be ruled out here, since std::ranges::min needs at least one element.
  if (!location || tagged.empty()) return nullptr;
  const auto distance = [&](const Collider2D* it) {
    return glm::length(Vec2(it->object().WorldPosition() - location->WorldPosition()));
  };
  Collider2D* closest = std::ranges::min(tagged, {}, distance);
  // A collider exactly at the limit still counts.
  return distance(closest) <= distanceLimit ? closest : nullptr;
}

std::vector<Collider2D*> FindClosestCollider2DList(const Object* location, int maxObjects, float minDistance,
                                                   float distanceHop, float maxDistance, uint32_t layerMask,
                                                   std::string_view tag) {
  std::vector<Collider2D*> found;
  if (!location) return found;
  std::vector<Collider2D*> wanted = TaggedColliders(tag);
  std::erase_if(wanted, [&](const Collider2D* it) { return &it->object() == location; });

  // With a minimum of 1, a hop of 2 and a maximum of 6, the radii are 1, 3 and 5. The count is
  // tested only between circles, so the last circle is always added whole and the result can
  // exceed the limit by more than one.
  for (float radius = minDistance;
       radius < maxDistance && std::ssize(found) <= maxObjects && !wanted.empty();) {
    for (Collider2D* collider : physics::CollidersInCircle(location->WorldPosition(), radius, layerMask)) {
      // Erasing does two jobs: it lets through only colliders with the tag, and it keeps one found
      // in a smaller circle from being added again by a larger one.
      if (std::erase(wanted, collider) > 0) found.push_back(collider);
    }
    // The negated comparison also ends the search when the hop is NaN or too small to change the
    // radius.
    if (!(radius + distanceHop > radius)) break;  // the circle would never grow
    radius += distanceHop;
  }
  return found;
}

void MoveGO(Object& object, Vec3 start, Vec3 end) {
  animation::ClipPlayer* player = object.Get<animation::ClipPlayer>();
  if (!player) player = &object.Add<animation::ClipPlayer>();
  if (player->Playing(kMoveClip)) {
    player->Sample();
    player->RemoveClip(kMoveClip);
  }
  player->AddClip(kMoveClip, {.seconds = kMoveSeconds,
                              .curves = {{"localPosition.x", {start.x, end.x}},
                                         {"localPosition.y", {start.y, end.y}},
                                         {"localPosition.z", {start.z, end.z}}}});
  player->Play(kMoveClip);
}

}  // namespace resonel::GlobalMethodes
