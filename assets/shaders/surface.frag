#version 300 es
// Lights a surface, cuts it, veils it in haze and drains its colour. Colours are as they look on the screen; lights are
// their squares, so that they add up as light does.
precision highp float;

in vec4 vWorldVivid;
in vec4 vNormalGlow;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif
#if defined(SHADOWED) && !defined(BOTH_SIDES)
in vec3 vShadow;
#endif
out vec4 oColor;

uniform vec3 uEye;
uniform vec3 uTowardsKey;
uniform vec3 uKeyColor;
uniform vec3 uTowardsFill;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowPixel;
#ifdef LAMPS
uniform vec4 uLampPlaces[LAMPS];  // With one over the square of the range.
uniform vec4 uLampColors[LAMPS];
#endif

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uBlend;  // Whether it is solid, and whether it only adds light.
uniform vec4 uSkyTop;
uniform vec4 uSkyBottom;
uniform vec3 uHazeColor;
uniform vec2 uHaze;   // Where it starts, and one over its depth.
uniform vec2 uDrain;  // How much, and the side that the thing is kept to (0 for neither).
uniform vec3 uDrainTint;

uniform vec4 uHalfSpace;
uniform vec4 uMask;
uniform vec4 uSpheres[4];
uniform float uSphereSign;
uniform vec4 uEdgeColor;

const vec3 kLuma = vec3(0.3, 0.56, 0.14);
const float kShadowMapSide = 1024.0;
const float kEdgeWidth = 0.035;

float saturate(float x) { return clamp(x, 0.0, 1.0); }

// How far inside what the dissolve mask keeps the point lies.
float DepthInMask(vec3 world) {
#ifdef SPHERES
  float nearest = 1000.0;
  for (int i = 0; i < 4; ++i) nearest = min(nearest, distance(world, uSpheres[i].xyz) - uSpheres[i].w);
  return nearest * uSphereSign;
#else
  return dot(uMask, vec4(world, 1.0));
#endif
}

float Sunlit(vec3 world, vec3 normal) {
#ifdef SHADOWED
#ifdef BOTH_SIDES
  // Which way is out is known only here.
  vec3 at = (uWorldToShadow * vec4(world + normal * uShadowPixel * 1.5, 1.0)).xyz;
#else
  vec3 at = vShadow;
#endif
  // One look, scattered from pixel to pixel: the edge of a shadow comes out soft and a little grainy, like a dry brush.
  vec2 lattice = fract(gl_FragCoord.x * vec2(0.7549, 0.3819) + gl_FragCoord.y * vec2(0.5698, 0.8284));
  vec2 scatter = fract(lattice.x * lattice.y * vec2(37.3, 59.1)) - 0.5;
  return texture(uShadowMap, at + vec3(scatter * (0.85 / kShadowMapSide), 0.0));
#else
  return 1.0;
#endif
}

vec3 LightAt(vec3 world, vec3 normal) {
  vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) * (0.98 + 0.34 * dot(normal, uTowardsFill));
  // The key light comes on quickly and then levels off, which gives broad, flat planes of colour.
  float facing = saturate(dot(normal, uTowardsKey));
  light += uKeyColor * (facing * (1.65 - 0.75 * facing) * Sunlit(world, normal));
#ifdef LAMPS
  for (int i = 0; i < LAMPS; ++i) {
    vec3 towards = uLampPlaces[i].xyz - world;
    float squared = dot(towards, towards) + 0.01;
    float falloff = saturate(1.0 - squared * uLampPlaces[i].w);
    // It wraps a little around things, as light does in a small room.
    float wrapped = saturate(dot(normal, towards) * inversesqrt(squared) * 0.7 + 0.3);
    light += uLampColors[i].rgb * (falloff * falloff * wrapped);
  }
#endif
  return sqrt(light);
}

// Bends bright colours towards white instead of clipping them.
vec3 Shoulder(vec3 color) {
  vec3 over = clamp(color - 0.78, 0.0, 0.6);
  return min(color, 0.78) + over * (1.0 - over * (1.65 - over));
}

// The greys of an old print: umber in the shadows, which have faded, and cream in the lights.
vec3 Drained(vec3 color) {
  float grey = saturate(dot(color, kLuma));
  grey += (1.0 - grey) * (0.04 + grey * (0.1 - 0.42 * grey));
  return grey * uDrainTint * mix(vec3(1.0, 0.95, 0.98), vec3(1.0), grey);
}

void main() {
  vec3 world = vWorldVivid.xyz;
#if defined(CUT) && !defined(CLIP_PLANES)
  if (dot(uHalfSpace, vec4(world, 1.0)) < 0.0) discard;
#endif
#if defined(CUT) || defined(SPHERES)
  float inMask = DepthInMask(world);
#if !defined(CLIP_PLANES) || defined(SPHERES)
  if (inMask < 0.0) discard;
#endif
#endif

#ifdef SILHOUETTE
  oColor = uColor;
#else
  vec4 paint = vColor;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv, -0.4);
  paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef ALPHA_TEST
  if (paint.a < 0.5) discard;
#endif

  vec3 color = paint.rgb;
  float glow = saturate(vNormalGlow.w);
#ifdef LIT
  vec3 normal = vNormalGlow.xyz * (inversesqrt(dot(vNormalGlow.xyz, vNormalGlow.xyz) + 1e-20) * (gl_FrontFacing ? 1.0 : -1.0));
  color = Shoulder(color * LightAt(world, normal));
  color = mix(color, max(color, paint.rgb * 1.08), glow);
#endif

  vec3 sight = world - uEye;
#ifdef SKY
  // A long lens sees little above the horizon, so most of the change lies low.
  float low = 1.0 - saturate(normalize(sight).y * 2.0);
  color = mix(uSkyTop.rgb, uSkyBottom.rgb, low * low);
  glow = 0.0;
#else
  float haze = saturate((length(sight) - uHaze.x) * uHaze.y) * (1.0 - 0.6 * glow);
  color = mix(color, uHazeColor * (1.0 - uBlend.y), haze);
  glow *= 1.0 - haze;
#endif

  // What is kept to one side is wholly of it. Elsewhere the plane is crisp about the building, and what lies on it
  // stays in the present; far out, on hills, clouds and the sky, it fades over a few degrees, so that it shows as a
  // change of air rather than a band.
  float past = max(uDrain.y, 0.0);
  if (uDrain.y == 0.0) {
    float blur = max((length(world.xz) - 110.0) * 0.22, 0.001);
    past = smoothstep(-blur, blur, world.z - 0.001);
  }
  // Lamplight keeps a memory of its amber.
  if (uDrain.x * past > 0.0) color = mix(color, Drained(color), past * uDrain.x * (1.0 - max(vWorldVivid.w, 0.3 * glow)));

#if defined(CUT) || defined(SPHERES)
  float edge = saturate(2.0 - 2.0 * inMask / kEdgeWidth) * uEdgeColor.a;
  color = mix(color, uEdgeColor.rgb, edge);
#endif

  // A solid leaves its glow in the alpha channel, for the halo that is added later.
  oColor = mix(vec4(color, 1.0) * saturate(paint.a), vec4(color, glow), uBlend.x);
#endif
}
