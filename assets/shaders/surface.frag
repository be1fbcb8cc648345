#version 300 es
// Lights a surface, cuts it, veils it in haze and drains its colour. Colours are as they look on the screen; lights are
// their squares, so that they add up as light does.
precision highp float;
precision highp int;

in vec4 vWorldVivid;
in vec4 vNormalGlow;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif
#if defined(SHADOWED) && !defined(BOTH_SIDES)
in vec3 vShadow;
#endif
layout(location = 0) out vec4 oColor;
#ifdef KEEPS_SHADES
// Beside a kept picture: the colour out of the sun and in it, and where the pixel looks into the shadow map, in
// sixteen bits for each of x, y and depth, with w 1 where a shadow can fall on it. What changes only because shadows
// moved is then shaded again from these, without being drawn.
layout(location = 1) out vec4 oShaded;
layout(location = 2) out vec4 oSunlit;
layout(location = 3) out uvec4 oShadowPlace;
#endif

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

#ifdef OVER_FINISH
// Drawn over the finished picture: hidden by the raw picture's depths, and graded as the finish graded it.
uniform highp sampler2D uDepths;
uniform vec4 uPlace;  // The destination's corner and size, in pixels.
uniform float uFlipRows;
uniform sampler2D uSoft;
uniform float uGlow;
uniform vec3 uGain;
uniform vec2 uGrading;
uniform float uVignette;
#endif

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

// One look, scattered from pixel to pixel: the edge of a shadow comes out soft and a little grainy, like a dry brush.
float SunlitAt(vec3 at) {
  vec2 lattice = fract(gl_FragCoord.x * vec2(0.7549, 0.3819) + gl_FragCoord.y * vec2(0.5698, 0.8284));
  vec2 scatter = fract(lattice.x * lattice.y * vec2(37.3, 59.1)) - 0.5;
  return texture(uShadowMap, at + vec3(scatter * (0.85 / kShadowMapSide), 0.0));
}

#ifdef SHADOWED
vec3 ShadowPlace(vec3 world, vec3 normal) {
#ifdef BOTH_SIDES
  // Which way is out is known only here.
  return (uWorldToShadow * vec4(world + normal * uShadowPixel * 1.5, 1.0)).xyz;
#else
  return vShadow;
#endif
}
#endif

// The light that falls on a surface, in two parts: all but the key light, and the key light where nothing stands
// between it and the surface.
struct Light {
  vec3 around;
  float keyShare;
  vec3 lamps;
};

Light LightAt(vec3 world, vec3 normal) {
  Light light;
  light.around = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) * (0.98 + 0.34 * dot(normal, uTowardsFill));
  // The key light comes on quickly and then levels off, which gives broad, flat planes of colour.
  float facing = saturate(dot(normal, uTowardsKey));
  light.keyShare = facing * (1.65 - 0.75 * facing);
  light.lamps = vec3(0.0);
#ifdef LAMPS
  for (int i = 0; i < LAMPS; ++i) {
    vec3 towards = uLampPlaces[i].xyz - world;
    float squared = dot(towards, towards) + 0.01;
    float falloff = saturate(1.0 - squared * uLampPlaces[i].w);
    // It wraps a little around things, as light does in a small room.
    float wrapped = saturate(dot(normal, towards) * inversesqrt(squared) * 0.7 + 0.3);
    light.lamps += uLampColors[i].rgb * (falloff * falloff * wrapped);
  }
#endif
  return light;
}

vec3 Brightness(Light light, float sunlit) {
  return sqrt(light.around + uKeyColor * (light.keyShare * sunlit) + light.lamps);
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

// What the air and the dissolve do to a colour, once it is lit.
struct Veil {
  float haze;
  float drain;
  float edge;
};

vec3 Veiled(vec3 color, Veil veil) {
  color = mix(color, uHazeColor * (1.0 - uBlend.y), veil.haze);
  // Lamplight keeps a memory of its amber.
  if (veil.drain > 0.0) color = mix(color, Drained(color), veil.drain);
#if defined(CUT) || defined(SPHERES)
  color = mix(color, uEdgeColor.rgb, veil.edge);
#endif
  return color;
}

vec3 Lit(vec3 paint, vec3 brightness, float glow) {
  vec3 color = Shoulder(paint * brightness);
  return mix(color, max(color, paint * 1.08), glow);
}

#ifdef OVER_FINISH
// Where the raw picture has this pixel, from 0 to 1; the far side if something nearer there hides it.
vec2 PlaceInPicture() {
  vec2 at = gl_FragCoord.xy - uPlace.xy;
  if (uFlipRows > 0.0) at.y = uPlace.w - at.y;
  if (gl_FragCoord.z > texelFetch(uDepths, ivec2(at), 0).r) return vec2(-1.0);
  return at / uPlace.zw;
}

// As the finish does it, after the paint (finish.frag).
vec3 Graded(vec3 color, vec2 uv) {
  color += texture(uSoft, uv).rgb * (1.0 - color) * (0.85 * uGlow);
  color *= uGain;
  color = mix(vec3(dot(color, kLuma)), color, uGrading.x);
  color = max((color - 0.45) * uGrading.y + 0.45, 0.0);
  vec2 fromMiddle = uv * 2.0 - 1.0;
  float outward = dot(fromMiddle, fromMiddle) * 0.5;
  return color * (1.0 - min(outward * (0.35 + 0.75 * outward) * uVignette, 1.0) * vec3(1.0, 0.98, 0.88));
}
#endif

#ifdef RESHADE
// Into the kept picture and into its copy at once.
layout(location = 1) out vec4 oCopy;
uniform sampler2D uShaded;
uniform sampler2D uSunlit;
uniform highp usampler2D uShadowPlaces;
uniform vec4 uChangedPlaces;  // Where in the shadow map it changed: the least x and y, and the greatest.
uniform float uChangedFrom;   // The nearest depth at which it did.

// A kept pixel, shaded again for the shadows as they fall now. Its glow is left as it was.
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  uvec4 place = texelFetch(uShadowPlaces, pixel, 0);
  vec3 at = vec3(place.xyz) / 65535.0;
  // Only what looks into the map where it changed, from behind what changed, can have changed.
  if (place.w == 0u || at.z < uChangedFrom || any(lessThan(at.xy, uChangedPlaces.xy)) ||
      any(greaterThan(at.xy, uChangedPlaces.zw)))
    discard;
  float sunlit = SunlitAt(at);
  oColor = vec4(mix(texelFetch(uShaded, pixel, 0).rgb, texelFetch(uSunlit, pixel, 0).rgb, sunlit), 0.0);
  oCopy = oColor;
}
#else
void main() {
  vec3 world = vWorldVivid.xyz;
#ifdef OVER_FINISH
  vec2 inPicture = PlaceInPicture();
  if (inPicture.x < 0.0) discard;
#endif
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
  Light light = LightAt(world, normal);
#ifdef SHADOWED
  vec3 shadowPlace = ShadowPlace(world, normal);
  float sunlit = SunlitAt(shadowPlace);
#else
  float sunlit = 1.0;
#endif
  color = Lit(paint.rgb, Brightness(light, sunlit), glow);
#endif

  Veil veil = Veil(0.0, 0.0, 0.0);
  vec3 sight = world - uEye;
#ifdef SKY
  // A long lens sees little above the horizon, so most of the change lies low.
  float low = 1.0 - saturate(normalize(sight).y * 2.0);
  color = mix(uSkyTop.rgb, uSkyBottom.rgb, low * low);
  glow = 0.0;
#else
#ifndef ON_TOP
  veil.haze = saturate((length(sight) - uHaze.x) * uHaze.y) * (1.0 - 0.6 * glow);
  glow *= 1.0 - veil.haze;
#endif
#endif

  // What is drawn over the world is neither hazed nor drained.
#ifndef ON_TOP
  // What is kept to one side is wholly of it. Elsewhere the plane is crisp about the building, and what lies on it
  // stays in the present; far out, on hills, clouds and the sky, it fades over a few degrees, so that it shows as a
  // change of air rather than a band.
  float past = max(uDrain.y, 0.0);
  if (uDrain.y == 0.0) {
    float blur = max((length(world.xz) - 110.0) * 0.22, 0.001);
    past = smoothstep(-blur, blur, world.z - 0.001);
  }
  veil.drain = max(past * uDrain.x, 0.0) * (1.0 - max(vWorldVivid.w, 0.3 * glow));
#endif
#if defined(CUT) || defined(SPHERES)
  veil.edge = saturate(2.0 - 2.0 * inMask / kEdgeWidth) * uEdgeColor.a;
#endif
  color = Veiled(color, veil);
#ifdef OVER_FINISH
  color = Graded(color, inPicture);
#endif

  // A solid leaves its glow in the alpha channel, for the halo that is added later.
  oColor = mix(vec4(color, 1.0) * saturate(paint.a), vec4(color, glow), uBlend.x);
#ifdef KEEPS_SHADES
  oShaded = oColor;
  oSunlit = oColor;
  oShadowPlace = uvec4(0);
#if defined(LIT) && defined(SHADOWED)
  oShaded.rgb = Veiled(Lit(paint.rgb, Brightness(light, 0.0), glow), veil);
  oSunlit.rgb = Veiled(Lit(paint.rgb, Brightness(light, 1.0), glow), veil);
  oShadowPlace = uvec4(uvec3(clamp(shadowPlace, 0.0, 1.0) * 65535.0 + 0.5), 1u);
#endif
#endif
#endif
}
#endif
