#include "engine/render/flat_renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/flat_shaders.h"

namespace resonel::render {
namespace {

using Item = DrawList::Item;

// Each bit switches on the shaders' macro of the same position.
enum Feature : unsigned { kSprite = 1, kGradient = 2, kEdges = 4, kShine = 8, kMask = 16 };
constexpr std::array kMacros{"SPRITE", "GRADIENT", "EDGES", "SHINE", "MASK"};

// Just under one step of an 8-bit channel, so that clear stays clear and opaque stays opaque.
constexpr float kDither = 0.98f / 255;
// Art that is not crisp is rasterised in sizes this far apart.
constexpr float kSizeStep = 1.25f;
constexpr float kLargestRaster = 1 << 20;
// In pixels. A smaller middle of a box is not worth a draw of its own.
constexpr float kLeastMiddleArea = 2000;
// How far a rounded corner cuts into the box along both axes, times its radius: 1 - cos(45 degrees).
constexpr float kCornerCut = 0.3f;

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * std::clamp(color.a, 0.f, 1.f); }

// `fraction` is a point of the box, from its lower left corner.
Vec2 PlaceInGradient(const Fill& fill, Vec2 fraction) {
  constexpr float kTiny = 1e-6f;
  const Vec2 way = fill.end - fill.start;
  if (fill.radial) return (fraction - fill.start) / glm::max(way, kTiny);
  return {glm::dot(fraction - fill.start, way) / std::max(glm::dot(way, way), kTiny), 0};
}

// In half widths of the band. `point` is measured from the centre of a quad that reaches `half` each way.
float DistanceFromCrest(const Shine& shine, Vec2 half, Vec2 point) {
  const float angle = glm::radians(shine.degrees);
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const float reach = glm::dot(glm::abs(heading), half);
  const float half_width = std::max(shine.width * reach, 1.f);
  const float crest = Lerp(-reach - half_width, reach + half_width, shine.progress);
  return (glm::dot(point, heading) - crest) / half_width;
}

std::array<Vec2, 4> RectangleStrip(Vec2 half) { return {-half, {half.x, -half.y}, {-half.x, half.y}, half}; }

std::array<Vec2, 10> FrameStrip(Vec2 outer, Vec2 inner) {
  const Vec2 flip(1, -1);
  return {outer,  inner,        -flip * outer, -flip * inner, -outer,
          -inner, flip * outer, flip * inner,  outer,         inner};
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

glm::ivec2 RasterSize(Vec2 pixels, bool exact) {
  pixels = glm::clamp(pixels, 1.f, kLargestRaster);
  if (exact) return pixels;
  return glm::round(glm::pow(Vec2(kSizeStep), glm::ceil(glm::log(pixels) / std::log(kSizeStep))));
}

}  // namespace

// An item on its way to the shaders. Lengths are pixels.
struct FlatRenderer::Quad {
  Quad(const Item& shown, Vec2 screen_size);

  // The corners of a triangle strip, from the centre along the quad's own axes.
  void DrawStrip(const gl::Program& program, std::span<const Vec2> points) const;

  const Item& item;
  Vec2 screen;
  Vec2 center, half;
  glm::mat2 axes;
  float pixels_per_unit;
  bool snapped;
  const Fill* fill = nullptr;  // none for a sprite

  // Premultiplied, but for the shine.
  Vec4 color{}, far_color{}, border_color{}, glow_color{};
  float radius = 0, border = 0, glow = 0, dither = 0;
};

FlatRenderer::Quad::Quad(const Item& shown, Vec2 screen_size) : item(shown), screen(screen_size) {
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

void FlatRenderer::Quad::DrawStrip(const gl::Program& program, std::span<const Vec2> points) const {
  const std::optional<Shine>& shine = item.pen.shine;
  std::vector<Vec4> vertices;
  for (const Vec2 point : points) {
    const Vec2 fraction = point / half / 2.f + 0.5f;
    vertices.emplace_back((center + axes * point) / screen * 2.f - 1.f, fill ? point : fraction);
    vertices.emplace_back(fill ? PlaceInGradient(*fill, fraction) : Vec2(0),
                          shine ? DistanceFromCrest(*shine, half, point) : 0, 0);
  }
  const Color light = shine ? shine->color : kClear;
  const std::array look{color,
                        far_color,
                        border_color,
                        glow_color,
                        Vec4(light.r, light.g, light.b, light.a),
                        Vec4(half - radius, radius, border),
                        Vec4(fill && fill->radial, dither, glow > 0 ? 1 / glow : 0, 0)};
  program.Use();
  program.Set("u_vertices", vertices);
  program.Set("u_look", look);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, points.size());
}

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
    std::visit([&](const auto& graphic) { Draw(Quad(item, viewport.size), graphic); }, item.graphic);
  }

  SetStencil({});
  viewport.Bind();
}

void FlatRenderer::Draw(Quad quad, const Box& box) {
  const Color tint = quad.item.pen.tint;
  quad.fill = &box.fill;
  quad.color = Premultiplied(box.fill.from * tint);
  quad.far_color = Premultiplied(box.fill.to * tint);
  quad.radius = std::clamp(box.radius * quad.pixels_per_unit, 0.f, std::min(quad.half.x, quad.half.y));
  if (box.border_width > 0 && box.border.a > 0) {
    quad.border = box.border_width * quad.pixels_per_unit;
    if (quad.snapped) quad.border = std::max(std::round(quad.border), 1.f);
    quad.border_color = Premultiplied(box.border * tint);
  }
  if (box.glow_width > 0 && box.glow.a > 0) {
    quad.glow = box.glow_width * quad.pixels_per_unit;
    quad.glow_color = Premultiplied(box.glow * tint);
  }
  const bool graded = quad.color != quad.far_color || quad.glow > 0;
  quad.dither = graded ? kDither : 0;

  // Only the rim pays for the shader that knows of edges.
  Vec2 middle = quad.half;
  if (!quad.snapped || quad.radius > 0 || quad.border > 0 || quad.glow > 0) {
    const gl::Program& rim = ProgramFor(quad.item, kGradient | kEdges);
    const Vec2 outer = quad.half + std::ceil(quad.glow) + (quad.snapped ? 0.f : 1.f);
    middle = glm::max(quad.half - std::ceil(quad.radius * kCornerCut + quad.border + 1), 0.f);
    if (4 * middle.x * middle.y < kLeastMiddleArea) return quad.DrawStrip(rim, RectangleStrip(outer));
    quad.DrawStrip(rim, FrameStrip(outer, middle));
    if (quad.color.a == 0 && quad.far_color.a == 0) return;
  }
  quad.DrawStrip(ProgramFor(quad.item, graded ? kGradient : Feature{}), RectangleStrip(middle));
}

void FlatRenderer::Draw(Quad quad, const Sprite& sprite) {
  // One pixel is one colour, which is much cheaper to fill in than to sample.
  if (const Bitmap* bitmap = sprite.bitmap(); bitmap && bitmap->size() == glm::ivec2(1)) {
    return Draw(quad, Box{.fill = bitmap->At(0, 0)});
  }
  const gl::Texture& texture = textures_.Get(sprite, RasterSize(quad.half * 2.f, quad.snapped));
  const bool pixel_for_pixel = quad.snapped && Vec2(texture.size()) == quad.half * 2.f;
  texture.Bind(0, pixel_for_pixel ? gl::Filter::Nearest : gl::Filter::Linear);
  quad.color = Premultiplied(quad.item.pen.tint);
  quad.DrawStrip(ProgramFor(quad.item, kSprite), RectangleStrip(quad.half));
}

const gl::Program& FlatRenderer::ProgramFor(const Item& item, unsigned features) {
  if (item.pen.shine) features |= kShine;
  if (item.role != Item::Role::Paint) features |= kMask;
  if (const auto found = programs_.find(features); found != programs_.end()) return found->second;

  std::string prelude;
  for (size_t bit = 0; bit < kMacros.size(); ++bit) {
    if (features >> bit & 1) prelude += fmt::format("#define {}\n", kMacros[bit]);
  }
  return programs_.try_emplace(features, kFlatVertexShader, kFlatFragmentShader, prelude).first->second;
}

}  // namespace resonel::render
