#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/world/view.h"

namespace resonel::render {

class SpriteRenderer;

// Paints the flat things of one picture from far to near, in front of the meshes. Each keeps its sides
// parallel, which is exact for an orthographic camera and for whatever faces the camera.
class SpritePass {
 public:
  explicit SpritePass(const View& view) : view_(view) {}

  // False for a system that is mere light.
  static bool Takes(const particles::ParticleSystem& system);

  void Add(const SpriteRenderer& renderer);
  void Add(const particles::ParticleSystem& system);
  void Draw(const gl::Viewport& viewport);

 private:
  struct Flat {
    Sprite sprite;  // without one, a soft dot
    Color tint;
    particles::MaskInteraction masking = particles::MaskInteraction::None;
    Placement placement;  // of a unit square around the origin
    float depth = 0;
  };

  void Place(std::vector<Flat>& flats, Flat flat, const Mat4& to_world) const;
  static void Paint(DrawList& list, const Flat& flat);

  const View& view_;
  std::vector<Flat> flats_, masks_;
};

}  // namespace resonel::render
