#include "engine/render/flat_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/flat_shaders.h"

namespace resonel::render {
namespace {

using Item = DrawList::Item;

enum Feature : unsigned { kSprite = 1, kEdges = 2, kShine = 4, kMask = 8 };

// Just under one step of an 8-bit channel, so that clear stays clear and opaque stays opaque.
constexpr float kDither = 0.98f / 255;
// Art that is not crisp is rasterised in sizes this far apart.
constexpr float kSizeStep = 1.25f;
constexpr float kLargestRaster = 1 << 20;
constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

Vec4 Premultiplied(Color color) {
  return Vec4(color.r, color.g, color.b, 1) * std::clamp(color.a, 0.f, 1.f);
}

// An item's rectangle on the screen, in pixels.
struct Quad {
  explicit Quad(const Item& item) {
    const Placement& placement = item.pen.placement;
    const Vec2 scale = placement.Scale();
    center = placement(item.rect.Center());
    half = item.rect.Size() * scale / 2.f;
    axes = {placement.x_axis / scale.x, placement.y_axis / scale.y};
    pixels_per_unit = std::min(scale.x, scale.y);
    snapped = item.pen.crisp && placement.Upright();
    if (snapped) {
      // The size is rounded by itself, so that it holds while the graphic moves.
      half = glm::max(glm::round(half * 2.f), 1.f) / 2.f;
      center = glm::floor(center - half + 0.5f) + half;
    }
  }

  Vec2 center, half;
  glm::mat2 axes;
  float pixels_per_unit;
  bool snapped;
};

// `fraction` is a point of the box, from its lower left corner.
Vec2 PlaceInGradient(const Fill& fill, Vec2 fraction) {
  constexpr float kTiny = 1e-6f;
  const Vec2 way = fill.end - fill.start;
  if (fill.radial) return (fraction - fill.start) / glm::max(way, kTiny);
  return {glm::dot(fraction - fill.start, way) / std::max(glm::dot(way, way), kTiny), 0};
}

// In half widths of the band. `point` is pixels from the quad's centre.
float DistanceFromCrest(const Shine& shine, const Quad& quad, Vec2 point) {
  const float angle = glm::radians(shine.degrees);
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const float reach = glm::dot(glm::abs(heading), quad.half);
  const float half_width = std::max(shine.width * reach, 1.f);
  const float crest = Lerp(-reach - half_width, reach + half_width, shine.progress);
  return (glm::dot(point, heading) - crest) / half_width;
}

// Draws the quad, grown by `margin` pixels. `fill` is null for a sprite.
void DrawQuad(const gl::Program& program, const Item& item, const Quad& quad, float margin, const Fill* fill,
              Vec2 screen) {
  std::array<Vec4, kCorners.size()> corners, ramps;
  for (size_t i = 0; i < kCorners.size(); ++i) {
    const Vec2 point = kCorners[i] * (quad.half + margin);
    const Vec2 fraction = point / quad.half / 2.f + 0.5f;
    corners[i] = {(quad.center + quad.axes * point) / screen * 2.f - 1.f, fill ? point : fraction};
    ramps[i] = {fill ? PlaceInGradient(*fill, fraction) : Vec2(0),
                item.pen.shine ? DistanceFromCrest(*item.pen.shine, quad, point) : 0, 0};
  }
  program.Set("u_corners", corners);
  program.Set("u_ramps", ramps);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size());
}

void SetClip(const Rect& clip, const gl::Viewport& viewport) {
  const glm::ivec2 low(glm::round(clip.Min())), high(glm::round(clip.Max()));
  glScissor(viewport.origin.x + low.x, viewport.origin.y + low.y, high.x - low.x, high.y - low.y);
}

// The stencil buffer counts the masks that each pixel is inside of.
void SetStencil(const Item& item) {
  const bool paints = item.role == Item::Role::Paint;
  glColorMask(paints, paints, paints, paints);
  if (item.mask_depth == 0) return glDisable(GL_STENCIL_TEST);

  const bool adds = item.role == Item::Role::AddToMask;
  const bool outside = adds || item.pen.side == MaskSide::Outside;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, item.mask_depth - outside, UINT8_MAX);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : adds ? GL_INCR : GL_DECR);
}

glm::ivec2 RasterSize(const Quad& quad) {
  const Vec2 exact = glm::clamp(quad.half * 2.f, 1.f, kLargestRaster);
  if (quad.snapped) return exact;
  return glm::round(glm::pow(Vec2(kSizeStep), glm::ceil(glm::log(exact) / std::log(kSizeStep))));
}

}  // namespace

void FlatRenderer::Paint(const DrawList& list, const gl::Viewport& viewport) {
  viewport.Bind();
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (std::ranges::any_of(list.items(), &Item::mask_depth)) {
    glStencilMask(UINT8_MAX);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  for (const Item& item : list.items()) {
    SetClip(item.clip, viewport);
    SetStencil(item);
    std::visit([&](const auto& graphic) { Draw(item, graphic, Vec2(viewport.size)); }, item.graphic);
  }

  SetStencil({});
  viewport.Bind();
}

void FlatRenderer::Draw(const Item& item, const Box& box, Vec2 screen) {
  const Quad quad(item);
  const Color tint = item.pen.tint;
  const float radius = std::clamp(box.radius * quad.pixels_per_unit, 0.f, std::min(quad.half.x, quad.half.y));
  const float glow = box.glow.a > 0 ? std::max(box.glow_width * quad.pixels_per_unit, 0.f) : 0;
  float border = box.border.a > 0 ? std::max(box.border_width * quad.pixels_per_unit, 0.f) : 0;
  if (quad.snapped && border > 0) border = std::max(std::round(border), 1.f);
  const bool edges = !quad.snapped || radius > 0 || border > 0 || glow > 0;
  const bool graded = box.fill.from != box.fill.to || glow > 0;

  const gl::Program& program = Use(item, edges ? kEdges : Feature{});
  program.Set("u_from", Premultiplied(box.fill.from * tint));
  program.Set("u_to", Premultiplied(box.fill.to * tint));
  program.Set("u_extras", Vec3(box.fill.radial, graded ? kDither : 0, glow > 0 ? 1 / glow : 0));
  if (edges) {
    program.Set("u_shape", Vec4(quad.half - radius, radius, border));
    program.Set("u_border", border > 0 ? Premultiplied(box.border * tint) : Vec4(0));
    program.Set("u_glow", glow > 0 ? Premultiplied(box.glow * tint) : Vec4(0));
  }
  DrawQuad(program, item, quad, glow + (quad.snapped ? 0 : 1), &box.fill, screen);
}

void FlatRenderer::Draw(const Item& item, const Sprite& sprite, Vec2 screen) {
  // One pixel is one colour, which is much cheaper to fill in than to sample.
  if (const Bitmap* bitmap = sprite.bitmap(); bitmap && bitmap->size() == glm::ivec2(1)) {
    return Draw(item, Box{.fill = bitmap->At(0, 0)}, screen);
  }
  const Quad quad(item);
  textures_.Get(sprite, RasterSize(quad)).Bind();
  const gl::Program& program = Use(item, kSprite);
  program.Set("u_tint", Premultiplied(item.pen.tint));
  DrawQuad(program, item, quad, 0, nullptr, screen);
}

const gl::Program& FlatRenderer::Use(const Item& item, unsigned features) {
  if (item.pen.shine) features |= kShine;
  if (item.role != Item::Role::Paint) features |= kMask;

  auto found = programs_.find(features);
  if (found == programs_.end()) {
    std::string prelude;
    if (features & kSprite) prelude += "#define SPRITE\n";
    if (features & kEdges) prelude += "#define EDGES\n";
    if (features & kShine) prelude += "#define SHINE\n";
    if (features & kMask) prelude += "#define MASK\n";
    found = programs_.try_emplace(features, kFlatVertexShader, kFlatFragmentShader, prelude).first;
  }

  const gl::Program& program = found->second;
  program.Use();
  if (item.pen.shine) {
    const Color light = item.pen.shine->color;
    program.Set("u_shine", Vec4(light.r, light.g, light.b, light.a));
  }
  return program;
}

}  // namespace resonel::render
