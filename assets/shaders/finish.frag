#version 300 es
// Finishes the picture in one pass. The features that may be defined are listed in finish_pass.cpp.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uPicture;
uniform vec2 uSize;
uniform vec2 uPixel;
uniform sampler2D uSoft;  // The glow, or the whole picture out of focus.
uniform float uBlur;
uniform sampler2D uGrain;  // The brush's drag and pigment, and the paper's, laid out as the picture is.
uniform float uDrag;       // How many pixels the brush drags the paint.
uniform vec2 uEdges;       // Size and power.
uniform float uTube;
uniform float uVignette;
uniform vec3 uGain;
uniform vec2 uGrading;  // Saturation and contrast.

const vec3 kLuma = vec3(0.3, 0.56, 0.14);

vec3 Look(vec2 uv) { return texture(uPicture, uv).rgb; }

// Reading one pixel costs a third of what a blend of four does, so blends are kept for the colour itself.
float LumaAt(vec2 pixel) { return dot(kLuma, texelFetch(uPicture, ivec2(clamp(pixel, vec2(0.0), uSize - 1.0)), 0).rgb); }

void main() {
#ifdef PLAIN_COPY
  // A finished picture, pixel for pixel.
  oColor = texelFetch(uPicture, ivec2(vUv * uSize), 0);
  return;
#endif
  vec2 uv = vUv;
  vec2 fromMiddle = vUv * 2.0 - 1.0;
  float outward = dot(fromMiddle, fromMiddle) * 0.5;
#ifdef TUBE
  uv = 0.5 + 0.5 * fromMiddle * (1.0 + 0.08 * uTube * (outward - 1.0));
#endif

#if defined(SMOOTH_EDGES) || defined(EDGES)
  // The four neighbours tell which way an edge runs here, and how hard it is.
  vec2 here = uv * uSize;
  vec2 aside = vec2(max(uEdges.x, 1.0), 0.0);
  vec4 around = vec4(LumaAt(here - aside), LumaAt(here + aside), LumaAt(here - aside.yx), LumaAt(here + aside.yx));
  vec2 slope = around.yw - around.xz;
#endif

  // How much more pigment than usual lies here.
  float pigment = 0.0;
#ifdef GRAIN
  vec4 grain = texelFetch(uGrain, ivec2(vUv * uSize), 0) - 0.5;
  uv += grain.xy * uPixel * (uDrag * 0.7);
  pigment += grain.z;
#endif

#ifdef SMOOTH_EDGES
  // Blending along an edge, never across it, takes away its stairs and leaves it sharp.
  vec2 along = vec2(-slope.y, slope.x) * uPixel * (0.9 * inversesqrt(dot(slope, slope) + 0.01));
  vec3 color = 0.5 * (Look(uv + along) + Look(uv - along));
#ifdef SMOOTH_FARTHER
  vec3 farther = 0.5 * color + 0.25 * (Look(uv + along * 2.5) + Look(uv - along * 2.5));
  color = mix(farther, color, step(0.08, abs(dot(farther - color, kLuma))));
#endif
#else
  vec3 color = Look(uv);
#endif

#ifdef EDGES
  // It gathers on the darker side of an edge.
  pigment += clamp(3.0 * (dot(around, vec4(0.25)) - dot(color, kLuma)), 0.0, 0.085) * uEdges.y;
#endif
#ifdef BLUR
  float unfocused = min(uBlur * 2.5, 1.0);
  color = mix(color, texture(uSoft, uv).rgb, unfocused);
  pigment *= 1.0 - unfocused;
#endif
#ifdef GLOW
  color += texture(uSoft, uv).rgb * (1.0 - color) * 0.85;
#endif
#ifdef GRAIN
  pigment += grain.w;
#endif
  // More pigment deepens a colour without greying it, and leaves black and white as they are.
  color -= (color - color * color) * pigment;

  // From the glow on, surface.frag grades what is drawn over the finished picture in the same way (Graded).
  color *= uGain;
  color = mix(vec3(dot(color, kLuma)), color, uGrading.x);
  color = max((color - 0.45) * uGrading.y + 0.45, 0.0);
#ifdef TUBE
  color *= 1.0 - 0.07 * uTube * (1.0 + sin(uv.y * 1130.0));
#endif
  // The corners sink towards a cool dark rather than towards grey.
  color *= 1.0 - min(outward * (0.35 + 0.75 * outward) * uVignette, 1.0) * vec3(1.0, 0.98, 0.88);
  oColor = vec4(color, 1.0);
}
