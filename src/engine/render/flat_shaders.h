#pragma once

// One quad a draw, described by uniforms. A software renderer runs both sides of every branch, so what a graphic
// does not need is left out by the preprocessor: SPRITE or else a box, EDGES, SHINE and MASK.
namespace resonel::render {

inline constexpr char kFlatVertexShader[] = R"(
uniform vec4 u_corners[4];  // the place on the screen; the place in the sprite, or pixels from the box's centre
uniform vec4 u_ramps[4];    // the place in the gradient; the distance from the shine's crest, in half widths
out vec2 v_point;
out vec3 v_ramp;

void main() {
  v_point = u_corners[gl_VertexID].zw;
  v_ramp = u_ramps[gl_VertexID].xyz;
  gl_Position = vec4(u_corners[gl_VertexID].xy, 0.0, 1.0);
}
)";

// Colours are premultiplied.
inline constexpr char kFlatFragmentShader[] = R"(
in vec2 v_point;
in vec3 v_ramp;
out vec4 o_color;

#ifdef SPRITE
uniform sampler2D u_texture;
uniform vec4 u_tint;

vec4 Graphic() { return texture(u_texture, v_point) * u_tint; }
#else
uniform vec4 u_from, u_to, u_border, u_glow;
uniform vec4 u_shape;   // half the size without the corners; their radius; the border's width
uniform vec3 u_extras;  // 1 for a radial gradient; the dither's amplitude; 1 / the glow's width

vec4 Graphic() {
  float linear = clamp(v_ramp.x, 0.0, 1.0);
  float radial = smoothstep(0.0, 1.0, length(v_ramp.xy));
  vec4 color = mix(u_from, u_to, mix(linear, radial, u_extras.x));
#ifdef EDGES
  vec2 corner = abs(v_point) - u_shape.xy;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - u_shape.z;
  vec4 border = u_border * clamp(outside + u_shape.w + 0.5, 0.0, 1.0);
  float halo = clamp(1.0 - outside * u_extras.z, 0.0, 1.0);
  color = mix(u_glow * (halo * halo * halo), border + color * (1.0 - border.a), clamp(0.5 - outside, 0.0, 1.0));
#endif
  // Interleaved gradient noise (Jimenez 2014): even, and free of visible patterns.
  float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  return color + (noise - 0.5) * u_extras.y;
}
#endif

#ifdef SHINE
uniform vec4 u_shine;
#endif

void main() {
  o_color = Graphic();
#ifdef SHINE
  float crest = 1.0 - smoothstep(0.0, 1.0, abs(v_ramp.z));
  o_color.rgb = mix(o_color.rgb, u_shine.rgb * o_color.a, u_shine.a * crest);
#endif
#ifdef MASK
  if (o_color.a < 0.5) discard;
#endif
}
)";

}  // namespace resonel::render
