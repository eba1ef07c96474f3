#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/scene/object.h"
#include "sessions/play/spawner.h"
#include "sessions/play/stage_view.h"

namespace resonel::content {

// The three-dimensional half of the play scene. While the view is raised, the crystal and the bowl stay
// between kTop and kBottom at every screen shape, which leaves room for a title above them and for controls
// below.
struct Stage {
  // Fractions of the safe area's height, from its lower edge.
  static constexpr float kTop = 0.81f;
  static constexpr float kBottom = 0.39f;
  // The TiltManager::forceKoeficient that gives this bowl a gentle sway.
  static constexpr float kIntroForce = 90;

  render::Camera& camera;  // the main camera
  StageView& view;
  physics::RigidBody& bowl;
  render::MeshRenderer& crystal;
  Spawner& spawner;
};

// Adds the camera, the night sky, the bowl on its spring, the crystal, and the spawner with its gems and
// whooshes.
Stage BuildStage(Object& root);

}  // namespace resonel::content
