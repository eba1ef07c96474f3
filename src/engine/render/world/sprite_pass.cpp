/*
 * Collects sprites and particles as flat parallelograms in screen pixels, then paints them through
 * one DrawList. Both Add overloads end in Place, which projects a unit square and stores its
 * depth; Draw sorts by that depth and paints. All Add calls must come before Draw, since masks
 * apply to masked flats whatever the order they were added in. The pass keeps a reference to its
 * View, which has to outlive it.
 */
#include "engine/render/world/sprite_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/object.h"

namespace resonel::render {
namespace {

using particles::MaskInteraction;

constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};
constexpr Box kSoftDot{.fill = Fill::Radial(kWhite, kWhite.WithAlpha(0))};

// About z first, so that z spins a particle in its own plane.
Quat TurnOf(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return Quat(Vec3(angles.x, angles.y, 0)) * Quat(Vec3(0, 0, angles.z));
}

}  // namespace

bool SpritePass::Takes(const particles::ParticleSystem& system) {
  // A masked system is taken even without a sprite, and its particles are then soft dots.
  return system.sprite || system.mask_interaction() != MaskInteraction::None;
}

void SpritePass::Add(const SpriteRenderer& renderer) {
  if (!renderer.Live() || !renderer.sprite()) return;
  Place(renderer.role() == SpriteRenderer::Role::Mask ? masks_ : flats_,
        {renderer.sprite(), kWhite.WithAlpha(renderer.alpha())},
        glm::scale(renderer.object().WorldMatrix(), renderer.LocalSize()));
}

void SpritePass::Add(const particles::ParticleSystem& system) {
  for (const particles::Particle& particle : system.particles()) {
    const Mat4 pose = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(TurnOf(particle.rotation));
    Place(flats_, {system.sprite, particle.ShownColor(), system.mask_interaction()},
          glm::scale(pose, Vec3(particle.size)));
  }
}

void SpritePass::Draw(const gl::Viewport& viewport) {
  if (flats_.empty()) return;
  // Farthest first. The sort is stable, so flats at equal depth keep the order in which they were
  // added.
  std::ranges::stable_sort(flats_, std::greater(), &Flat::depth);

  DrawList list(viewport.size);
  bool masking = false;
  for (const Flat& flat : flats_) {
    const bool masked = flat.masking != MaskInteraction::None;
    // The mask is laid once for a run of masked flats. Inside and outside ones can share it,
    // because Paint picks the side for each flat.
    if (masked && !masking) {
      list.BeginMask();
      for (const Flat& mask : masks_) Paint(list, mask);
      list.EndMask();
    } else if (masking && !masked) {
      list.PopMask();
    }
    masking = masked;
    Paint(list, flat);
  }
  Renderer::Current().Paint(list, viewport);
}

void SpritePass::Place(std::vector<Flat>& flats, Flat flat, const Mat4& to_world) const {
  const Mat4 to_camera = view_.to_camera * to_world;
  flat.depth = to_camera[3].z;
  // Depth grows away from the camera. At or behind it, the division by w would give no usable
  // place.
  if (flat.depth <= 0) return;

  const auto pixel = [&](float x, float y) {
    const Vec4 clip = view_.projection * to_camera * Vec4(x, y, 0, 1);
    // Clip space runs from -1 to 1: an x of 0.5 on 800 pixels lands at 1.5 / 2 * 800 = 600.
    return (Vec2(clip) / clip.w + 1.f) / 2.f * view_.pixels;
  };
  // The centre and the two side vectors, each measured through the middle of the square.
  flat.placement = {pixel(0, 0), pixel(0.5f, 0) - pixel(-0.5f, 0), pixel(0, 0.5f) - pixel(0, -0.5f)};
  flats.push_back(std::move(flat));
}

void SpritePass::Paint(DrawList& list, const Flat& flat) {
  list.pen = {.placement = flat.placement,
              .tint = flat.tint,
              .side = flat.masking == MaskInteraction::VisibleOutside ? MaskSide::Outside : MaskSide::Inside,
              .crisp = false};
  if (flat.sprite) {
    list.Add(kUnitSquare, flat.sprite);
  } else {
    list.Add(kUnitSquare, kSoftDot);
  }
}

}  // namespace resonel::render
