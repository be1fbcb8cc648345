#version 300 es
// Kuwahara's filter: each pixel takes the mean colour of the calmest of the four squares that meet at it.
precision highp float;

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uPicture;
uniform vec2 uReach;

// The square's mean colour, and its variance.
vec4 Square(vec2 direction) {
  vec3 sum = vec3(0.0);
  float squares = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec3 color = texture(uPicture, vUv + (vec2(i & 1, i >> 1) * 0.7 + 0.1) * direction * uReach).rgb;
    sum += color;
    squares += dot(color, color);
  }
  vec3 mean = sum / 4.0;
  return vec4(mean, squares / 4.0 - dot(mean, mean));
}

vec4 Calmer(vec4 a, vec4 b) { return a.w < b.w ? a : b; }

void main() {
  vec4 above = Calmer(Square(vec2(-1.0, 1.0)), Square(vec2(1.0, 1.0)));
  vec4 below = Calmer(Square(vec2(-1.0, -1.0)), Square(vec2(1.0, -1.0)));
  oColor = vec4(Calmer(above, below).rgb, 1.0);
}
