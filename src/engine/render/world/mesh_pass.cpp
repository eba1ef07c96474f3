/*
 * Draws metal and gem meshes in an order that lets the transparent ones blend over what is behind
 * them. Draw sorts the renderers, and Place finds or builds what is kept of each mesh and works
 * out the matrices. Metal and gems set up their own programs, then share DrawLit, which draws the
 * mesh and a fringe along its outline. Lighting is worked out in the mesh's own space, so the
 * lamps and the eye are brought there.
 */
#include "engine/render/world/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/render/world/shaders.h"
#include "engine/render/world/sky.h"
#include "engine/scene/object.h"

namespace resonel::render {
namespace {

constexpr Color kLevelAndBright{0.5f, 0.5f, 1};
// Fills unused places in the list of facets. With no normal, it scores 0 against any direction, so
// it never glints either.
constexpr Vec4 kFacetOutOfReach{0, 0, 0, 1};

constexpr float kHaloBrightness = 0.3f;
// A facet glints while it mirrors the lamp to within this cosine. The glint's reach is in sizes of the gem.
constexpr float kGlintFrom = 0.975f;
constexpr float kGlintReach = 1.5f;

void SetLights(const gl::Program& program, const Sky& sky, const glm::mat3& from_camera) {
  std::array<Vec4, std::tuple_size_v<decltype(sky.lamps)>> aims, colors;
  for (size_t i = 0; i < aims.size(); ++i) {
    const Sky::Lamp& lamp = sky.lamps[i];
    // Normalised because from_camera also carries the object's scale. A smaller lamp gets a larger
    // fourth number: a radius of 0.1 gives 200.
    aims[i] = Vec4(glm::normalize(from_camera * lamp.direction), 2 / (lamp.radius * lamp.radius));
    colors[i] = Vec4(Linear(lamp.color) * lamp.strength, 0);
  }
  program.Set("lamp_aims", aims);
  program.Set("lamp_colors", colors);
  program.Set("up", glm::normalize(from_camera[1]));
  program.Set("light_above", Linear(sky.light_above));
  program.Set("light_below", Linear(sky.light_below));
}

bool Solid(const MeshRenderer& renderer) {
  return std::holds_alternative<Metal>(renderer.material().finish) && renderer.alpha() >= 1;
}

}  // namespace

MeshPass::Prepared::Prepared(const Mesh& mesh) : outline(mesh) {
  buffer.Upload(mesh.vertices, mesh.indices);
  for (const Mesh::Vertex& vertex : mesh.vertices) size = std::max(size, glm::length(vertex.position));
}

MeshPass::MeshPass()
    : metal_(shaders::Metal()), gem_(shaders::Gem()), no_relief_(Sprite::Solid(kLevelAndBright)) {}

void MeshPass::Draw(const View& view, std::vector<MeshRenderer*> renderers, FlarePass& flares) {
  // A count of 1 means that only this map still holds the mesh.
  std::erase_if(prepared_, [](const auto& entry) { return entry.first.use_count() == 1; });
  std::erase_if(renderers, [](const MeshRenderer* it) { return !it->Live() || it->alpha() <= 0; });
  // The solid first, then from far to near.
  std::ranges::stable_sort(renderers, std::greater(), [&](const MeshRenderer* it) {
    // True sorts above false, and z grows away from the camera. Solids at 2 and 9 with a gem at 5
    // are drawn as 9, 2, gem.
    return std::pair(Solid(*it), (view.to_camera * Vec4(it->object().WorldPosition(), 1)).z);
  });

  for (const MeshRenderer* renderer : renderers) {
    const Placed placed = Place(view, *renderer);
    if (const Gem* gem = std::get_if<Gem>(&renderer->material().finish)) {
      // The halo goes beneath the gem and the glints on top. DrawGlints also needs the facets that
      // DrawGem prepares.
      DrawHalo(view, placed, *gem, flares);
      DrawGem(view, placed);
      DrawGlints(view, placed, flares);
    } else {
      DrawMetal(view, placed, std::get<Metal>(renderer->material().finish));
    }
  }
}

MeshPass::Placed MeshPass::Place(const View& view, const MeshRenderer& renderer) {
  const Mat4 to_camera = view.to_camera * renderer.object().WorldMatrix();
  const Mat4 from_camera = glm::inverse(to_camera);
  // Uploads the mesh only when it is new here. The reference stays good because a map does not
  // move its entries.
  Prepared& prepared = prepared_.try_emplace(renderer.mesh(), *renderer.mesh()).first->second;
  return {renderer, prepared, to_camera, Vec3(from_camera[3]), glm::mat3(from_camera)};
}

void MeshPass::DrawMetal(const View& view, const Placed& placed, const Metal& metal) {
  const Sprite& relief = metal.relief ? metal.relief : no_relief_;
  Renderer::Current().TextureOf(relief, relief.size()).Bind();
  metal_.Use();
  metal_.Set("hollow", Vec3(metal.hollow.centre, metal.hollow.rim, metal.hollow.rim_radius));
  // The mesh drawn before has switched this off.
  glDepthMask(GL_TRUE);
  DrawLit(metal_, view, placed);
}

void MeshPass::DrawGem(const View& view, const Placed& placed) {
  Prepared& prepared = placed.prepared;
  if (prepared.facets.empty()) {
    std::vector<Vec4> facets = FacetsOf(*placed.renderer.mesh());
    // Checked before the resize below, which would silently cut off the surplus facets.
    if (facets.size() > Gem::kMaxFacets) throw std::invalid_argument("A gem has too many facets");
    // In a gem of size 2, a facet at distance 1.5 is stored as 0.75.
    for (Vec4& facet : facets) facet.w /= prepared.size;
    facets.resize(Gem::kMaxFacets, kFacetOutOfReach);
    prepared.facets = std::move(facets);
  }
  gem_.Use();
  gem_.Set("facets", prepared.facets);
  gem_.Set("size", prepared.size);
  DrawLit(gem_, view, placed);
}

// Leaves depth writes off.
void MeshPass::DrawLit(const gl::Program& program, const View& view, const Placed& placed) {
  const Color color = placed.renderer.material().color;
  const Mat4 to_clip = view.projection * placed.to_camera;
  SetLights(program, view.sky, placed.from_camera);
  program.Set("to_clip", to_clip);
  // Clip space is 2 wide, so at 800 pixels one pixel is 0.0025.
  program.Set("pixel_size", 2.f / view.pixels);
  program.Set("eye", placed.eye);
  program.Set("color", Vec4(Linear(color), color.a));
  placed.prepared.buffer.Draw();

  // The fringe must not write depth, or its soft edge would hide what is drawn behind it later.
  glDepthMask(GL_FALSE);
  // Scaled by the picture's pixels, so that x and y are in the same proportion as on the screen.
  // The fringe is drawn with the program and settings of the mesh.
  fringe_.Upload(
      placed.prepared.outline.Fringe(placed.eye, glm::scale(Mat4(1), Vec3(view.pixels, 1)) * to_clip));
  fringe_.Draw();
}

void MeshPass::DrawHalo(const View& view, const Placed& placed, const Gem& gem, FlarePass& flares) {
  const Color color = placed.renderer.material().color;
  flares.Add(view, FlarePass::Shape::Halo, placed.to_camera[3], gem.halo * placed.scale(),
             color.WithAlpha(color.a * kHaloBrightness));
  // Flushed at once, since the gem is drawn next and has to cover it.
  flares.Flush();
}

void MeshPass::DrawGlints(const View& view, const Placed& placed, FlarePass& flares) {
  const Color color = placed.renderer.material().color;
  const float size = placed.prepared.size;
  const Vec3 lamp = glm::normalize(placed.from_camera * view.sky.lamps.front().direction);
  // Halfway between lamp and eye: a facet whose normal points this way mirrors the first lamp into
  // the camera.
  const Vec3 mirror = glm::normalize(lamp + glm::normalize(placed.eye));
  for (const Vec4 facet : placed.prepared.facets) {
    // Rises smoothly from 0 to 1: a cosine of 0.9875 gives one half. FlarePass drops those at 0.
    const float glint = glm::smoothstep(kGlintFrom, 1.f, glm::dot(Vec3(facet), mirror));
    // The point of the facet's plane nearest the origin, with the division by size undone.
    const Vec3 centre = placed.to_camera * Vec4(Vec3(facet) * facet.w * size, 1);
    flares.Add(view, FlarePass::Shape::Star, centre, kGlintReach * size * placed.scale(),
               Lerp(color, kWhite, 0.6f).WithAlpha(color.a * glint));
  }
  flares.Flush();
}

}  // namespace resonel::render
