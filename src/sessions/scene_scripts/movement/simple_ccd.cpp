/*
 * Passes several times in each late frame from the end's parent up to this object, turning each
 * bone so that the end swings towards the target, and finally gives the end the target's rotation.
 * Turn reads its limits from a map that ApplySettings rebuilds, so edits to angleLimits have no
 * effect before that call.
 */
#include "sessions/scene_scripts/movement/simple_ccd.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace resonel {
namespace {

constexpr float kFullTurn = 360;
constexpr float kLeastDamping = 0.01f;
constexpr float kLeastLengthProduct = 1e-15f;

// In degrees, anticlockwise.
float AngleBetween(Vec2 from, Vec2 to) {
  // An arm of almost no length has no direction, so it asks for no turn.
  if (glm::length(from) * glm::length(to) < kLeastLengthProduct) return 0;
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

float ZAngleOf(const Object* object) {
  return object ? AngleBetween({1, 0}, object->WorldRotation() * Vec3(1, 0, 0)) : 0;
}

// Below a negative scale, every turn shows the other way round.
bool Mirrored(const Object& bone) {
  return bone.parent() && glm::determinant(bone.parent()->WorldMatrix()) < 0;
}

}  // namespace

void SimpleCCD::ApplySettings() {
  damping = std::clamp(damping, kLeastDamping, 1.f);
  nodeCache.clear();
  for (Node& node : angleLimits) {
    node.min = std::clamp(node.min, 0.f, kFullTurn);
    node.max = std::clamp(node.max, 0.f, kFullTurn);
    // When a bone is listed twice, the first entry wins.
    nodeCache.try_emplace(node.Transform.get(), node);
  }
}

void SimpleCCD::OnLateFrame() {
  if (!target || !endTransform) return;
  for (int i = 0; i < iterations; ++i) {
    for (Object* bone = endTransform->parent(); bone; bone = bone->parent()) {
      Turn(*bone);
      // This object is turned too, and is the last in the pass.
      if (bone == &object()) break;
    }
  }
  endTransform->SetWorldRotation(target->WorldRotation());
}

void SimpleCCD::Turn(Object& bone) const {
  const Vec3 joint = bone.WorldPosition();
  const float overshoot =
      AngleBetween(target->WorldPosition() - joint, endTransform->WorldPosition() - joint);
  // A bone at 50 degrees whose end is 20 ahead of the target goes to 30, or to 40 with a damping
  // of 0.5.
  float angle = ZAngleOf(&bone) - (Mirrored(bone) ? -overshoot : overshoot) * damping;

  if (const auto limits = nodeCache.find(&bone); limits != nodeCache.end()) {
    const float parent_angle = ZAngleOf(bone.parent());
    // The modulus brings the angle against the parent into the range of the limits first: with
    // limits of 10 and 90, -30 becomes 330 and is held at 90.
    angle = parent_angle +
            glm::clamp(glm::mod(angle - parent_angle, kFullTurn), limits->second.min, limits->second.max);
  }
  bone.SetWorldRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
}

}  // namespace resonel
