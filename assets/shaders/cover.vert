#version 300 es
// One triangle that covers the whole destination.

uniform float uFlip;  // 1 turns the picture upside down.
out vec2 vUv;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  vUv = vec2(corner.x, mix(corner.y, 1.0 - corner.y, uFlip));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
