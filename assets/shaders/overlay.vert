#version 300 es
// One quad of the interface, as a strip of four corners.

uniform vec3 uScreen;  // Its size, and -1 if it is drawn upside down.
uniform vec4 uPlace;   // The quad's middle and half its size.
uniform vec2 uTurn;    // Cosine and sine.
uniform vec4 uUvs;     // Top left and bottom right.

out vec2 vUv;
out vec2 vCorner;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  vUv = mix(uUvs.xw, uUvs.zy, corner);
  vCorner = corner * 2.0 - 1.0;
  vec2 pixel = uPlace.xy + mat2(uTurn, -uTurn.y, uTurn.x) * (vCorner * uPlace.zw);
  gl_Position = vec4((pixel / uScreen.xy * 2.0 - 1.0) * vec2(1.0, uScreen.z), 0.0, 1.0);
}
