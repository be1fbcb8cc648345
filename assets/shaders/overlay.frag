#version 300 es
// Tints a quad of the interface, and leaves out what its radial fill has not reached.
precision highp float;

in vec2 vUv;
in vec2 vCorner;
out vec4 oColor;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec2 uFill;  // The share that is filled, and 1 for clockwise or -1.

void main() {
  oColor = uColor;
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv, -0.4);
#endif
#ifdef PART_FILLED
  float turn = fract(atan(vCorner.x * uFill.y, vCorner.y) / 6.2832);
  oColor *= clamp((uFill.x - turn) * 200.0, 0.0, 1.0);
#endif
}
