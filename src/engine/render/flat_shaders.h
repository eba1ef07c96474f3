#pragma once

// These are shaped by what a software renderer charges for. It runs both sides of every branch, so what a
// graphic does not need is left out by the preprocessor: SPRITE, GRADIENT, EDGES, SHINE and MASK. And it
// loads a uniform anew for every pixel, so the look reaches the fragment shader through flat varyings
// instead.
namespace resonel::render {

inline constexpr char kFlatVertexShader[] = R"(
// Two for each vertex: its place on the screen, and in the sprite or from the box's centre; then its place in
// the gradient, and its distance from the shine's crest.
uniform vec4 u_vertices[20];
uniform vec4 u_look[7];
out vec2 v_point;
out vec3 v_ramp;
flat out vec4 v_color, v_far_color, v_border, v_glow, v_shine, v_shape, v_extras;

void main() {
  vec4 place = u_vertices[2 * gl_VertexID];
  gl_Position = vec4(place.xy, 0.0, 1.0);
  v_point = place.zw;
  v_ramp = u_vertices[2 * gl_VertexID + 1].xyz;
  v_color = u_look[0];
  v_far_color = u_look[1];
  v_border = u_look[2];
  v_glow = u_look[3];
  v_shine = u_look[4];
  v_shape = u_look[5];
  v_extras = u_look[6];
}
)";

inline constexpr char kFlatFragmentShader[] = R"(
uniform sampler2D u_texture;
in vec2 v_point;
in vec3 v_ramp;
flat in vec4 v_color, v_far_color, v_border, v_glow, v_shine, v_shape, v_extras;
out vec4 o_color;

void main() {
  vec4 color = v_color;
#ifdef SPRITE
  color *= texture(u_texture, v_point);
#endif
#ifdef GRADIENT
  float linear = clamp(v_ramp.x, 0.0, 1.0);
  float radial = smoothstep(0.0, 1.0, length(v_ramp.xy));
  color = mix(color, v_far_color, mix(linear, radial, v_extras.x));
#endif
#ifdef EDGES
  vec2 corner = abs(v_point) - v_shape.xy;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - v_shape.z;
  vec4 border = v_border * clamp(outside + v_shape.w + 0.5, 0.0, 1.0);
  float halo = clamp(1.0 - outside * v_extras.z, 0.0, 1.0);
  color = mix(v_glow * (halo * halo * halo), border + color * (1.0 - border.a), clamp(0.5 - outside, 0.0, 1.0));
#endif
#ifdef SHINE
  float crest = 1.0 - smoothstep(0.0, 1.0, abs(v_ramp.z));
  color.rgb = mix(color.rgb, v_shine.rgb * color.a, v_shine.a * crest);
#endif
#ifdef GRADIENT
  // Interleaved gradient noise (Jimenez 2014): even, and free of visible patterns.
  float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  color += (noise - 0.5) * v_extras.y;
#endif
#ifdef MASK
  if (color.a < 0.5) discard;
#endif
  o_color = color;
}
)";

}  // namespace resonel::render
