#version 300 es
// Shrinks a picture to a quarter of its width, or blurs the shrunk one along one direction.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uPicture;
uniform vec2 uStep;

vec4 Look(vec2 steps) {
  vec4 color = texture(uPicture, vUv + steps * uStep);
#ifdef ONLY_GLOW
  color *= color.a;
#endif
  return color;
}

void main() {
#ifdef SHRINK
  oColor = 0.25 * (Look(vec2(-1.0, -1.0)) + Look(vec2(1.0, -1.0)) + Look(vec2(-1.0, 1.0)) + Look(vec2(1.0, 1.0)));
#else
  oColor = 0.24 * Look(vec2(0.0)) + 0.2 * (Look(vec2(1.1)) + Look(vec2(-1.1))) +
           0.125 * (Look(vec2(2.3)) + Look(vec2(-2.3))) + 0.055 * (Look(vec2(3.6)) + Look(vec2(-3.6)));
#endif
}
