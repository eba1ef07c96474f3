#pragma once

#include <vector>

#include "engine/render/world/mesh_renderer.h"
#include "engine/scene/object.h"

namespace resonel::content {

// In the order of Spawner::gemArray: amethyst singles ring a regular tone, moonstone bursts small ones, and
// amber pairs strong ones.
std::vector<Template> GemTemplates();

// Makes `crystal` an upright, double-pointed quartz.
render::MeshRenderer& BuildCrystal(Object& crystal);

}  // namespace resonel::content
