#version 300 es
// Traces a line around the shapes in a mask, in their colour, and lightens them a little.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uMask;
uniform vec2 uReach;

const int kLooks = 10;

void main() {
  vec4 around = vec4(0.0);
  for (int i = 0; i < kLooks; ++i) {
    float angle = 6.2832 * float(i) / float(kLooks);
    around += texture(uMask, vUv + vec2(cos(angle), sin(angle)) * uReach);
  }
  float inside = texture(uMask, vUv).a;
  oColor = around / max(around.a, 0.001) * min(around.a * 0.7, 1.0) * mix(1.0, 0.08, inside);
}
