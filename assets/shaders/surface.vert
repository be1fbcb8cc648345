#version 300 es
// Places a mesh in the world. The features that may be defined are listed in surface_pass.cpp.
#ifdef CLIP_PLANES
#extension GL_EXT_clip_cull_distance : require
#endif

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUvGlowVivid;
layout(location = 4) in vec2 aJoints;
layout(location = 5) in float aSecondJointWeight;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uJointRows[72];
uniform vec4 uColor;
uniform float uEmission;
uniform vec2 uTextureOffset;
uniform vec4 uWall;
uniform vec4 uTrim;
uniform vec3 uGradient;  // The mesh's top, one over its height, and how much darker its foot is.
uniform mat4 uWorldToShadow;
uniform float uShadowPixel;
#ifdef CLIP_PLANES
uniform vec4 uHalfSpace;
uniform vec4 uMask;
#endif

// Every value handed on costs time for each triangle, so they are packed.
out vec4 vWorldVivid;
out vec4 vNormalGlow;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#if defined(SHADOWED) && !defined(BOTH_SIDES)
// The light's view is square on, so a place in it can be found at the corners and blended like any other value.
out vec3 vShadow;
#endif

void main() {
#ifdef JOINTED
  ivec2 first = ivec2(aJoints) * 3;
  mat3x4 joint = mat3x4(mix(uJointRows[first.x], uJointRows[first.y], aSecondJointWeight),
                        mix(uJointRows[first.x + 1], uJointRows[first.y + 1], aSecondJointWeight),
                        mix(uJointRows[first.x + 2], uJointRows[first.y + 2], aSecondJointWeight));
  vec3 world = vec4(aPosition, 1.0) * joint;
  vec3 normal = vec4(aNormal, 0.0) * joint;
#else
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  vec3 normal = mat3(uNormalMatrix) * aNormal;
#endif

  vWorldVivid = vec4(world, aUvGlowVivid.w);
  vNormalGlow = vec4(normal, aUvGlowVivid.z * uEmission);
  vColor = aColor * uColor;
#ifdef TEXTURED
  vUv = aUvGlowVivid.xy + uTextureOffset;
#endif
#ifdef TIME_SHIFT
  // A vertex's alpha tells wall (1) from trim (0). Windows, which glow, are neither.
  float shade = 1.0 - 0.25 * uGradient.z * (uGradient.x - aPosition.y) * uGradient.y;
  vec3 tint = mix(uTrim.rgb, uWall.rgb, aColor.a) * shade;
  vColor = vec4(vColor.rgb * mix(tint, vec3(1.0), min(aUvGlowVivid.z, 1.0)), uColor.a);
#endif

#if defined(SHADOWED) && !defined(BOTH_SIDES)
  // A step out of the surface keeps it from shadowing itself.
  vShadow = (uWorldToShadow * vec4(world + normalize(normal) * (uShadowPixel * 1.5), 1.0)).xyz;
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef CLIP_PLANES
  // The cut, made on the triangles instead of the pixels.
  gl_ClipDistance[0] = dot(uHalfSpace, vec4(world, 1.0));
#ifdef SPHERES
  gl_ClipDistance[1] = 1.0;
#else
  gl_ClipDistance[1] = dot(uMask, vec4(world, 1.0));
#endif
#endif
#ifdef SKY
  // Behind everything, whatever the size of its dome.
  gl_Position.z = gl_Position.w * 0.999999;
#endif
}
