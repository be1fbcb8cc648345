#version 300 es
// Finishes the picture in one pass. The features that may be defined are listed in finish_pass.cpp.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uPicture;
uniform vec2 uPixel;
uniform sampler2D uSoft;  // The glow, or the whole picture out of focus.
uniform float uBlur;
uniform sampler2D uBrushwork;
uniform vec4 uBrush;  // How often it repeats across and down, its strength, and how many pixels it drags the paint.
uniform vec2 uEdges;  // Size and power.
uniform sampler2D uPaper;
uniform vec3 uPaperLay;  // How often it repeats across and down, and its power.
uniform sampler2D uSecondPaper;
uniform vec3 uSecondPaperLay;
uniform float uTube;
uniform float uVignette;
uniform vec3 uGain;
uniform vec2 uGrading;  // Saturation and contrast.

const vec3 kLuma = vec3(0.3, 0.56, 0.14);

vec3 Look(vec2 uv) { return texture(uPicture, uv).rgb; }

// The nearest pixel of a tiling sheet, which costs half as much as a blend of four.
vec3 Sheet(sampler2D sheet, vec2 repeats) {
  return texelFetch(sheet, ivec2(fract(vUv * repeats) * vec2(textureSize(sheet, 0))), 0).rgb - 0.5;
}

void main() {
  vec2 uv = vUv;
  vec2 fromMiddle = vUv * 2.0 - 1.0;
  float outward = dot(fromMiddle, fromMiddle) * 0.5;
#ifdef TUBE
  uv = 0.5 + 0.5 * fromMiddle * (1.0 + 0.08 * uTube * (outward - 1.0));
#endif

  // How much more pigment than usual lies here.
  float pigment = 0.0;
#ifdef BRUSH
  vec3 stroke = Sheet(uBrushwork, uBrush.xy);
  uv += stroke.xy * uPixel * (uBrush.w * 0.7);
  pigment += stroke.z * uBrush.z * 0.2;
#endif

#if defined(SMOOTH_EDGES) || defined(EDGES)
  // Four looks between the pixels tell which way an edge runs here, and how hard it is.
  vec2 corner = uPixel * 0.5;
#ifdef EDGES
  corner *= max(uEdges.x, 1.0);
#endif
  vec4 around = kLuma * mat4x3(Look(uv - corner), Look(uv + vec2(corner.x, -corner.y)),
                               Look(uv + vec2(-corner.x, corner.y)), Look(uv + corner));
  vec2 slope = vec2(dot(around, vec4(-1.0, 1.0, -1.0, 1.0)), dot(around, vec4(-1.0, -1.0, 1.0, 1.0)));
#endif

#ifdef SMOOTH_EDGES
  // Blending along an edge, never across it, takes away its stairs and leaves it sharp.
  vec2 along = vec2(-slope.y, slope.x) / (min(abs(slope.x), abs(slope.y)) + 0.035);
  along *= uPixel * min(0.3, 1.3 * inversesqrt(dot(along, along) + 0.001));
  vec3 color = 0.5 * (Look(uv + along) + Look(uv - along));
#ifdef SMOOTH_FARTHER
  vec3 farther = 0.5 * color + 0.25 * (Look(uv + along * 2.5) + Look(uv - along * 2.5));
  color = mix(farther, color, step(0.08, abs(dot(farther - color, kLuma))));
#endif
#else
  vec3 color = Look(uv);
#endif

#ifdef EDGES
  pigment += min(length(slope), 0.45) * uEdges.y * 0.2;
#endif
#ifdef BLUR
  float unfocused = min(uBlur * 2.5, 1.0);
  color = mix(color, texture(uSoft, uv).rgb, unfocused);
  pigment *= 1.0 - unfocused;
#endif
#ifdef GLOW
  color += texture(uSoft, uv).rgb * (1.0 - color) * 0.62;
#endif
#ifdef PAPER
  pigment -= Sheet(uPaper, uPaperLay.xy).g * uPaperLay.z;
#endif
#ifdef SECOND_PAPER
  pigment -= Sheet(uSecondPaper, uSecondPaperLay.xy).g * uSecondPaperLay.z;
#endif
  // More pigment deepens a colour without greying it, and leaves black and white as they are.
  color -= (color - color * color) * pigment;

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
