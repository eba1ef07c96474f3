/*
 * Holds the GLSL of four programs and joins the pieces on request. Metal and gem share a vertex
 * shader and a lighting block, while sky and flare have their own pairs. Blocks are pasted
 * together as text, helpers first, so a name declared in kLighting, such as `color` or `pixel`,
 * must not be declared again in the part that follows. The lit shaders sum light without an upper
 * limit and bring it into the displayable range with Develop near the end.
 */
#include "engine/render/world/shaders.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/world/material.h"

// Without a GPU every instruction here is paid for by the processor, so these shaders keep to arithmetic: no
// powers, no trigonometry, and one texture fetch at most. There a uniform is fetched anew for every pixel
// while a flat varying costs next to nothing, so the most used constants come through the vertex shader.
namespace resonel::render::shaders {
namespace {

// Taking 0.5 off centres the pattern on zero, so it stays within half a step either way: an outer
// fract of 0.75 adds 0.25 / 255. It depends on the pixel's place alone, so it stands still between
// frames.
constexpr const char* kDither = R"(
// Less than one step of an 8-bit channel, in a pattern too fine to see.
float Dither() {
  return (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}
)";

// Half of `corner` puts y in screen heights, and `aspect` brings x to the same unit: at an aspect
// of 2 the right edge lies at 1.0. The gradient must stay linear and unclamped, because the
// triangle reaches y = 3, where the mix factor is 2, and interpolating from there gives `top` at
// the visible upper edge.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 corner;
uniform float aspect;
uniform vec4 glow_area;
uniform vec3 top, bottom, glow;
out vec2 place;  // from the glow's centre, in its radii
out vec3 gradient;
flat out vec3 glow_color;

void main() {
  place = (corner * vec2(aspect, 1.0) * 0.5 - glow_area.xy) / glow_area.zw;
  gradient = mix(bottom, top, corner.y * 0.5 + 0.5);
  glow_color = glow;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Squared, the pool is 1 at the centre, 0.25 at one radius and 0.04 at two. It never reaches zero,
// so the glow has no rim.
constexpr const char* kSkyFragment = R"(
in vec2 place;
in vec3 gradient;
flat in vec3 glow_color;
out vec4 pixel;

void main() {
  float pool = 1.0 / (1.0 + dot(place, place));
  pixel = vec4(gradient + glow_color * pool * pool + Dither(), 1.0);
}
)";

// The shift is added after projection, and the factor w cancels the later division by w, so the
// strip keeps its width in pixels at any distance. Coverage is 1 on the silhouette and 0 on the
// shifted corners, and interpolation between them makes the fade. The lamp count of 4 is repeated
// in kLighting and in Sky::lamps, so they must change together.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 tangent;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 shift;
uniform mat4 to_clip;
uniform vec2 pixel_size;
uniform vec4 lamp_aims[4];  // the direction, and how narrow the lamp is
uniform vec4 lamp_colors[4];
out vec3 point, facing, across;
out vec2 spot;
out float coverage;
flat out vec4 aims[4];
flat out vec3 colors[4];

void main() {
  aims = lamp_aims;
  for (int i = 0; i < 4; ++i) colors[i] = lamp_colors[i].rgb;
  point = position;
  facing = normal;
  across = tangent;
  spot = uv;
  coverage = shift == vec2(0.0) ? 1.0 : 0.0;
  gl_Position = to_clip * vec4(position, 1.0);
  gl_Position.xy += shift * pixel_size * gl_Position.w;
}
)";

constexpr const char* kLighting = R"(
uniform vec3 eye, up, light_above, light_below;
uniform vec4 color;
flat in vec4 aims[4];
flat in vec3 colors[4];
in vec3 point, facing;
in float coverage;
out vec4 pixel;

// A bright core with a long tail, as a lamp looks in a surface that is not quite smooth.
vec3 Lamp(int i, vec3 ray, float polish) {
  float off = (1.0 - dot(ray, aims[i].xyz)) * aims[i].w * polish;
  return colors[i] * (polish / (1.0 + off * (0.6 + off)));
}

// The light that arrives against `ray`. A polish below 1 blurs the lamps.
vec3 Surroundings(vec3 ray, float polish) {
  vec3 between = mix(light_below, light_above, smoothstep(-0.5, 0.6, dot(ray, up)));
  return between + Lamp(0, ray, polish) + Lamp(1, ray, polish) + Lamp(2, ray, polish) + Lamp(3, ray, polish);
}

float Fresnel(float cosine) {
  float grazing = 1.0 - clamp(cosine, 0.0, 1.0);
  float squared = grazing * grazing;
  return squared * squared * grazing;
}

// Like film: bright light loses its colour and rolls off into white.
vec3 Develop(vec3 light) {
  light += 0.03 * max(light.r + light.g + light.b - 1.5, 0.0);
  vec3 exposed = light * (1.0 + light);
  return sqrt(exposed / (1.0 + exposed));
}
)";

constexpr const char* kMetalFragment = R"(
uniform sampler2D relief;
uniform vec3 hollow;  // the heights of its centre and rim, and the rim's radius
in vec3 across;
in vec2 spot;

// 1 for a ray that leaves the vessel through its opening, 0 for one that meets the wall.
float Escapes(vec3 from, vec3 ray) {
  float rise = max(ray.y, 0.001);
  vec2 at_rim = from.xz + ray.xz * (max(hollow.y - from.y, 0.0) / rise);
  return smoothstep(1.7, 0.3, dot(at_rim, at_rim) / (hollow.z * hollow.z)) * smoothstep(0.0, 0.3, ray.y);
}

// `direct` is the light that the ray would find if no wall were in its way.
vec3 LightInHollow(vec3 ray, float polish, vec3 direct) {
  vec3 centre = vec3(0.0, hollow.x, 0.0);
  vec3 wall = point + ray * (2.0 * max(dot(centre - point, ray), 0.0));
  vec3 onwards = reflect(ray, normalize(centre - wall));
  // What has not left after two walls is taken for the vessel's own glow.
  vec3 glow = color.rgb * (light_above + light_below + 0.012 * colors[0]);
  vec3 second = mix(glow, Surroundings(onwards, 0.5 * polish), 0.2 + 0.8 * Escapes(wall, onwards));
  return mix(color.rgb * second, direct, 0.8 * Escapes(point, ray));
}

void main() {
  vec3 sight = normalize(point - eye);
  vec3 level = normalize(facing);
  vec3 marks = texture(relief, spot).rgb;
  // Seen edge-on, the marks are finer than a pixel and would only flicker.
  float inside = smoothstep(0.0, 0.6, dot(level, vec3(0.0, hollow.x, 0.0) - point));
  vec2 tilt = (marks.rg - 0.5) * smoothstep(0.0, 0.45, -dot(sight, level)) * (1.0 - 0.35 * inside);
  vec3 normal = normalize(level + across * tilt.x + cross(across, level) * tilt.y);
  vec3 ray = reflect(sight, normal);

  // So would a sharp highlight on a tight curve.
  vec3 turn = fwidth(level);
  float polish = marks.b / (1.0 + 14.0 * dot(turn, turn));

  vec3 light = Surroundings(ray, polish);
  if (inside > 0.0) light = mix(light, LightInHollow(ray, polish, light), inside);
  vec3 tint = mix(color.rgb * mix(color.rgb, vec3(1.0), marks.b) * marks.b, vec3(1.0), 0.5 * Fresnel(-dot(sight, normal)));
  pixel = vec4(Develop(light * tint) + Dither(), 1.0) * (color.a * coverage);
}
)";

// Each facet is a plane in units of `size`, its normal in xyz and its distance in w. `nearness` is
// one over the way along the ray, so the largest wins, and its 32nd power lets the nearest facet
// dominate. With unit normals the floor of 0.03 caps it at 33.3; times 0.25 that is 8.3, whose
// 32nd power still fits a 32-bit float. Bounce updates `at`, `ray` and `share` in place, so the
// calls must stay in order. A negative `room` means total reflection: at cosine 0.8 it is 1 -
// 3.0625 * 0.36 = -0.10, and `passes` eases across that limit instead of jumping.
constexpr const char* kGemFragment = R"(
uniform vec4 facets[FACETS];
uniform float size;

const float kIndex = 1.75;

// Moves `at` along `ray` to the facet that it meets, and returns that facet's normal. Near an edge the normals
// of both facets are blended, which anti-aliases the edges seen through the stone.
vec3 NextFacet(inout vec3 at, vec3 ray) {
  vec3 normal = vec3(0.0);
  float total = 1e-35, nearest = 0.01;
  for (int i = 0; i < FACETS; ++i) {
    float nearness = max(dot(facets[i].xyz, ray), 0.0) / max(facets[i].w - dot(facets[i].xyz, at), 0.03);
    nearest = max(nearest, nearness);
    float weight = 0.25 * nearness;
    weight *= weight; weight *= weight; weight *= weight; weight *= weight; weight *= weight;
    normal += facets[i].xyz * weight;
    total += weight;
  }
  at += ray / nearest;
  return normalize(normal / total + 1e-6);
}

// Bands of light and dark all around, with coloured fringes: what makes one facet differ from the next.
vec3 Fire(vec3 ray) {
  vec3 phase = dot(ray, vec3(0.9, 0.55, -0.7)) + ray.x * ray.y + vec3(-0.03, 0.0, 0.03);
  vec3 band = smoothstep(0.3, 1.0, abs(2.0 * fract(phase) - 1.0));
  // Where the bands crowd closer than the pixels, only their mean is left.
  return 1.3 * mix(band * band, vec3(0.26), smoothstep(0.06, 0.3, fwidth(phase.g)));
}

// The light that enters where the ray meets the next facet; the rest of the ray is mirrored on.
vec3 Bounce(inout vec3 at, inout vec3 ray, inout vec3 share) {
  vec3 normal = NextFacet(at, ray);
  float cosine = dot(ray, normal);
  float room = 1.0 - kIndex * kIndex * (1.0 - cosine * cosine);
  vec3 outwards = normalize(kIndex * (ray - normal * cosine) + normal * sqrt(max(room, 0.0)));
  float passes = 0.25 + 0.5 * smoothstep(-0.2, 0.4, room);

  vec3 spread = fwidth(outwards);
  vec3 light = share * passes * (Lamp(0, outwards, 0.6 / (1.0 + 30.0 * dot(spread, spread))) + Fire(outwards));
  share *= (1.0 - passes) * mix(color.rgb, vec3(1.0), 0.5);
  ray = reflect(ray, normal);
  return light;
}

// 1 on the edges of the facet that is being drawn, 0 a good pixel away from them.
float OnEdge(vec3 at) {
  float distance = 1.0;
  for (int i = 0; i < FACETS; ++i) {
    float own = step(0.9995, dot(facets[i].xyz, facing));
    distance = min(distance, facets[i].w - dot(facets[i].xyz, at) + own);
  }
  return 1.0 - smoothstep(0.0, 1.0, distance / (1.2 * fwidth(distance) + 1e-3));
}

void main() {
  vec3 sight = normalize(point - eye);
  vec3 at = point / size;
  float edge = OnEdge(at);

  vec3 ray = refract(sight, facing, 1.0 / kIndex);
  vec3 share = color.rgb;
  vec3 light = Bounce(at, ray, share);
  light += Bounce(at, ray, share);
  light += share * Fire(ray);
  // Deep in the shade, pale where it is bright.
  light = (light + 0.05 * color.rgb) * mix(color.rgb, vec3(1.0), min(0.3 + light.g, 1.0)) * 1.35;
  light += (0.07 + 0.6 * Fresnel(-dot(sight, facing))) * Surroundings(reflect(sight, facing), 1.0);

  vec3 seen = mix(Develop(light), 0.9 * sqrt(color.rgb), 0.7 * edge);
  pixel = vec4(seen, 0.72) * (color.a * coverage);
}
)";

constexpr const char* kFlareVertex = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec3 corner_and_rays;
layout(location = 2) in vec3 color;
out vec3 shape, light;

void main() {
  shape = corner_and_rays;
  light = color;
  gl_Position = clip;
}
)";

// shape.z blends from a soft halo at 0 to a star at 1. Alpha is 0, so premultiplied blending only
// adds light. `fall` is 0 outside the unit circle, and the dither is held back there too, so the
// quad's corners leave no trace. At a star's centre the sum is 2.1 times the light plus its green
// in every channel, which whitens the core.
constexpr const char* kFlareFragment = R"(
in vec3 shape, light;
out vec4 pixel;

void main() {
  vec2 squared = shape.xy * shape.xy;
  float fall = max(1.0 - squared.x - squared.y, 0.0);
  float halo = fall * fall / (1.0 + 6.0 * (squared.x + squared.y));
  // No ray is thinner than a pixel.
  float thin = max(0.035, 0.5 * fwidth(shape.x));
  vec2 rays = 1.0 / (1.0 + squared / (thin * thin));
  float core = fall / (1.0 + 40.0 * (squared.x + squared.y));
  float star = core + 0.55 * (rays.x + rays.y) * halo;
  vec3 sum = light * mix(halo, star, shape.z) + shape.z * core * core * light.ggg;
  pixel = vec4(sum - Dither() * step(0.001, fall) * (1.0 - shape.z), 0.0);
}
)";

std::string Dithered(const char* fragment) { return fmt::format("{}{}", kDither, fragment); }
std::string Lit(const char* fragment) { return fmt::format("{}{}{}", kDither, kLighting, fragment); }

}  // namespace

gl::Program Sky() { return {kSkyVertex, Dithered(kSkyFragment)}; }

gl::Program Metal() { return {kMeshVertex, Lit(kMetalFragment)}; }

gl::Program Gem() {
  // GLSL needs a constant array length, so it is taken from kMaxFacets. The loops visit all
  // entries: a spare one is neutral with a zero normal and a w of at least 1.
  return {kMeshVertex, Lit(kGemFragment), fmt::format("#define FACETS {}\n", render::Gem::kMaxFacets)};
}

gl::Program Flare() { return {kFlareVertex, Dithered(kFlareFragment)}; }

}  // namespace resonel::render::shaders
