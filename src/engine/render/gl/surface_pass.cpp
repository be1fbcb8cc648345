/*
 * Turns each Draw into a set of feature bits, picks the shader variant compiled for those bits,
 * fills in its uniforms and hands the mesh to Uploads. Begin has to come first, because the later
 * calls read the viewpoint and light through the pointers it stores. Shade and Silhouette meet in
 * Submit, which sets culling, depth range and winding anew for each draw. Uniforms that hold for
 * the whole picture are sent once per program, and `_prepared` remembers which programs have them;
 * whatever changes the viewpoint must clear that list.
 */
#include "engine/render/gl/surface_pass.h"

#include <GLES3/gl3.h>
// After the core, which it builds on.
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/render/light.h"

namespace ondrevo::gl {
namespace {

/// In the order of the names given to the program family below.
enum Feature : unsigned {
  kLit = 1U << 0,
  kShadowed = 1U << 1,
  kFewLamps = 1U << 2,
  kManyLamps = 1U << 3,
  kTextured = 1U << 4,
  kJointed = 1U << 5,
  kCut = 1U << 6,
  kSpheres = 1U << 7,
  kAlphaTest = 1U << 8,
  kTimeShift = 1U << 9,
  kSky = 1U << 10,
  kSilhouette = 1U << 11,
  kBothSides = 1U << 12,
  kClipPlanes = 1U << 13,
  kKeepsShades = 1U << 14,
  kOverFinish = 1U << 15,
  kOnTop = 1U << 16,
};

// Has to agree with the number in the name "LAMPS 2", as SetLamps sends this many slots to that
// variant.
constexpr size_t kFewLampCount = 2;
/// A software rasteriser's threads idle until they are handed work, so it is handed over in parts.
constexpr size_t kTrianglesBetweenFlushes = 8000;
/// What is on top is squeezed into these nearest depths, which the world leaves unused.
constexpr float kDepthsOnTop = 0.2F;
/// A soft light from over the viewer's left shoulder, which models whatever the key light misses.
constexpr Vec3 kFillDirection{-0.55F, 0.35F, -0.76F};
constexpr Color kDissolveEdge = Rgb(0xfff2d0);

bool DrawsInSoftware() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

bool ClipsPlanes() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)))) ==
        "GL_EXT_clip_cull_distance")
      return true;
  }
  return false;
}

// Boxes that merely touch count: 0 to 2 and 2 to 5 share the point 2. A box whose min exceeds its
// max on some axis overlaps nothing.
bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

// Slots past `lampCount` stay zero and so add no light, which lets one variant serve several
// counts. The inverse square is stored so that a squared distance times it reaches 1 at the lamp's
// range: a range of 5 gives 0.04. `slots` must not be less than `lampCount`.
void SetLamps(Program& program, const Draw& draw, size_t slots) {
  std::array<Vec4, Draw::kMostLamps> places{};
  std::array<Vec4, Draw::kMostLamps> colors{};
  for (size_t i = 0; i < draw.lampCount; ++i) {
    const Light& lamp = *draw.lamps[i];
    places[i] = {lamp.GetObject().Position(), 1 / (lamp.range * lamp.range)};
    colors[i] = {Linear(lamp.color) * lamp.intensity, 0};
  }
  program.Set("uLampPlaces", std::span(places).first(slots)).Set("uLampColors", std::span(colors).first(slots));
}

void SetJoints(Program& program, const JointedRenderer& renderer) {
  // Three rows for each joint: the fourth is always the same, and each row read costs.
  std::array<Vec4, JointedRenderer::kMostJoints * 3> rows{};
  for (size_t joint = 0; joint < renderer.JointCount(); ++joint) {
    // glm indexes a matrix by column, so the columns of the transposed one are the rows wanted.
    // Joint 2 fills entries 6 to 8.
    const Mat4 transposed = glm::transpose(renderer.JointMatrix(joint));
    for (int row = 0; row < 3; ++row) rows[joint * 3 + size_t(row)] = transposed[row];
  }
  program.Set("uJointRows", rows);
}

void SetSpheres(Program& program, const Material& material) {
  static constexpr std::array<std::array<PropertyName, 2>, 4> kNames{{
      {"_DissolveMaskPosition", "_DissolveMaskRadius"},
      {"_DissolveMask2Position", "_DissolveMask2Radius"},
      {"_DissolveMask3Position", "_DissolveMask3Radius"},
      {"_DissolveMask4Position", "_DissolveMask4Radius"},
  }};
  // Despite its name, the property is used as the index of the last sphere, not as a count. With
  // 1, the four slots take spheres 0, 1, 1, 1; with 0, the first fills them all; above 3 nothing
  // more changes. No slot is left unset.
  const auto last = size_t(std::max(material.GetFloat("_DissolveMaskCount"), 0.0F));
  std::array<Vec4, kNames.size()> spheres{};
  for (size_t i = 0; i < spheres.size(); ++i) {
    const auto [position, radius] = kNames[std::min(i, last)];
    spheres[i] = {Vec3(material.GetVector(position)), material.GetFloat(radius)};
  }
  program.Set("uSpheres", spheres).Set("uSphereSign", -material.GetFloat("_DissolveMaskInvert", -1));
}

void SetTimeShift(Program& program, const Draw& draw) {
  const Material& material = *draw.material;
  const float present = material.GetFloat("_PastPresent");
  const Bounds& bounds = draw.mesh->bounds;
  program
      .Set("uWall", glm::mix(material.GetColor("_Wall_Color_Past"), material.GetColor("_Wall_Color_Present"), present))
      .Set("uTrim", glm::mix(material.GetColor("_Trim_Color_Past"), material.GetColor("_Trim_Color_Present"), present))
      .Set("uGradient", Vec3(bounds.max.y, 1 / std::max(bounds.Size().y, 0.01F), material.GetFloat("_GradientPower")));
}

}  // namespace

// Needs a current context, since the last two members are found by asking the driver.
SurfacePass::SurfacePass(Uploads& uploads, DrawCounts& counts)
    : _uploads(uploads),
      _counts(counts),
      _programs(
          "surface", "surface",
          {"LIT", "SHADOWED", "LAMPS 2", "LAMPS 4", "TEXTURED", "JOINTED", "CUT", "SPHERES", "ALPHA_TEST", "TIME_SHIFT",
           "SKY", "SILHOUETTE", "BOTH_SIDES", "CLIP_PLANES", "KEEPS_SHADES", "OVER_FINISH", "ON_TOP"}),
      _software(DrawsInSoftware()),
      _clipsPlanes(ClipsPlanes()) {}

void SurfacePass::Begin(const Viewpoint& viewpoint, const StageLight& light) {
  _viewpoint = &viewpoint;
  _light = &light;
  // Programs keep their uniforms between pictures, so forgetting them here is what makes Use send
  // the new viewpoint and light. `_rehearsed` is kept, as a variant needs compiling only once.
  _prepared.clear();
  _glowed = false;
}

Program& SurfacePass::Use(unsigned features) {
  Program& program = _programs.Use(features);
  if (features & kShadowed) program.Bind("uShadowMap", _light->shadowTexture);
  if (std::ranges::find(_prepared, &program) != _prepared.end()) return program;
  _prepared.push_back(&program);
  if (features & kOverFinish) {
    const Grade& grade = *_overFinish.grade;
    const Destination& destination = *_overFinish.destination;
    program.Bind("uDepths", _overFinish.raw->DepthId())
        .Bind("uSoft", grade.glow)
        .Set("uPlace", Vec4(destination.corner, destination.size))
        .Set("uFlipRows", destination.rowsFromTop ? 1.0F : 0.0F)
        .Set("uGain", grade.gain)
        .Set("uGrading", grade.grading)
        .Set("uVignette", grade.vignette)
        .Set("uGlow", grade.glow ? 1.0F : 0.0F);
  }
  // Read for silhouettes too, so `air` has to be set even when only shapes are drawn.
  const Lighting& air = *_light->air;
  return program.Set("uViewProjection", _viewpoint->viewProjection)
      .Set("uEye", _viewpoint->eye)
      .Set("uTowardsFill", _viewpoint->rotation * kFillDirection)
      .Set("uTowardsKey", _light->towardsKey)
      .Set("uKeyColor", _light->keyColor)
      .Set("uWorldToShadow", _light->worldToShadow)
      .Set("uShadowPixel", _light->shadowPixel)
      .Set("uSkyAmbient", Linear(air.skyAmbient))
      .Set("uGroundAmbient", Linear(air.groundAmbient))
      .Set("uHazeColor", Vec3(air.hazeColor))
      .Set("uDrainTint", Vec3(air.drainTint));
}

unsigned SurfacePass::CutFeatures() const { return kCut | (_clipsPlanes ? kClipPlanes : 0U); }

// Shared by Shade and Silhouette, so that a thing's shadow or outline is bent and cut just as the
// thing itself is.
unsigned SurfacePass::ShapeFeatures(const Draw& draw) const {
  // A plane that cuts is better met before the pixels: a shader that may discard has its depths tested only after it
  // has run, so that it shades even what lies hidden.
  return (FollowsJoints(draw.renderer) ? kJointed : 0U) | (draw.cut != Cut{} ? CutFeatures() : 0U) |
         (draw.material->HasKeyword("_DISSOLVEMASK_SPHERE") ? kSpheres : 0U);
}

unsigned SurfacePass::ShadingFeatures(const Draw& draw) const {
  // Into a kept picture every draw leaves its shades, or those of what it hides would show through.
  const unsigned keeps = (_keepsShades ? kKeepsShades : 0U) | (_overFinish.raw ? kOverFinish : 0U);
  const Material& material = *draw.material;
  // The sky takes no part in joints, cuts, lamps or shadows, whatever its draw says.
  if (material.shading == Shading::SkyGradient) return kSky | keeps;
  unsigned features = ShapeFeatures(draw) | keeps | (draw.onTop ? kOnTop : 0U);
  if (material.GetTexture()) features |= kTextured | (material.HasKeyword("_ALPHATEST_ON") ? kAlphaTest : 0U);
  if (material.shading == Shading::Unlit) return features;

  features |= kLit;
  if (material.shading == Shading::TimeShift) features |= kTimeShift;
  // One or two lamps take the small variant, three or more the large one, and none leaves the lamp
  // code out. The two bits are never set together.
  if (draw.lampCount > 0) features |= draw.lampCount <= kFewLampCount ? kFewLamps : kManyLamps;
  const bool apart = draw.onTop || material.HasKeyword("_NO_SHADOWS");
  // All three conditions matter: a map exists, the draw accepts shadows, and it reaches into the
  // part of the world where they fall. Outside it the draw is shaded by the cheaper variant.
  if (_light->shadowTexture && !apart && Overlap(draw.bounds, _light->air->shadowBounds)) {
    features |= kShadowed | (material.twoSided ? kBothSides : 0U);
  }
  return features;
}

// Asks the same function that picks the variant, so the answer cannot drift from what is drawn. It
// is false for the sky and for unlit materials, which return before shadows are considered.
bool SurfacePass::Shadowed(const Draw& draw) const { return (ShadingFeatures(draw) & kShadowed) != 0; }

// An empty `areas` means the whole destination, as in CoverWithin, so a caller with nothing to
// redo must not call this. `changed` may be infinite when everything changed, and GLSL ES need not
// handle infinities, hence the clamping to a large finite number.
void SurfacePass::Reshade(const KeptShades& shades, const Destination& destination, std::span<const glm::ivec4> areas,
                          const Bounds& changed) {
  constexpr float kFar = 1e9F;
  BeginFlatDrawing();
  // Alpha holds the glow, which shadows do not alter. The mask has to be opened again afterwards,
  // or later draws and clears would leave alpha untouched.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  _reshade.Use(1)
      .Bind("uShadowMap", _light->shadowTexture)
      .Bind("uShaded", shades.Shaded())
      .Bind("uSunlit", shades.Sunlit())
      .Bind("uShadowPlaces", shades.Places())
      .Set("uChangedPlaces", glm::clamp(Vec4(changed.min.x, changed.min.y, changed.max.x, changed.max.y), -kFar, kFar))
      .Set("uChangedFrom", std::clamp(changed.min.z, -kFar, kFar))
      .Set("uFlip", 0.0F);
  CoverWithin(destination, areas);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SurfacePass::ShadeOverFinish(std::span<const Draw> draws, const Surface& raw, const Grade& grade,
                                  const Destination& destination) {
  // Turned over as the destination wants it, as the finish turned the picture.
  Viewpoint seen = *_viewpoint;
  // Scaling after the projection negates y on the screen. That also reverses the winding of every
  // triangle, which is why Submit does not cull while `kOverFinish` is set.
  if (destination.rowsFromTop) seen.viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * seen.viewProjection;
  const Viewpoint* own = std::exchange(_viewpoint, &seen);
  // Programs used earlier still hold the unturned matrix, and those used here hold the turned one,
  // so the list is cleared both before and after. `_overFinish` has to be set before Shade,
  // because the choice of variant reads it.
  _prepared.clear();
  _overFinish = {&raw, &grade, &destination};
  destination.Bind();
  Shade(draws);
  _overFinish = {};
  // `seen` dies with this call, so the pointer must not be left on it.
  _viewpoint = own;
  _prepared.clear();
}

void SurfacePass::Shade(std::span<const Draw> draws) {
  Shade(draws, [](const Draw&) { return true; });
}

void SurfacePass::Shade(std::span<const Draw> draws, const std::function<bool(const Draw&)>& which) {
  // Over a finished picture the raw picture's depths are read instead.
  (_overFinish.raw ? glDisable : glEnable)(GL_DEPTH_TEST);
  // A later draw at an equal depth still shows, so the order of the draws decides between surfaces
  // that coincide.
  glDepthFunc(GL_LEQUAL);
  for (const Draw& draw : draws) {
    if (!which(draw)) continue;
    Shade(draw);
    if (draw.side != 0) RehearseCut(draw);
  }
}

void SurfacePass::RehearseCut(const Draw& draw) {
  // The blend is part of the key because a driver may compile a program again for another blend
  // state.
  if (!_rehearsed.emplace(ShadingFeatures(draw) | CutFeatures(), draw.material->blend).second) return;
  Draw unseen = draw;
  // The negated plane keeps nothing, so the draw leaves no pixels but still takes the full path
  // through the driver. It is counted in `_counts` like any other.
  unseen.cut.halfSpace = -Cut::kKeepsAll;
  Shade(unseen);
}

void SurfacePass::Shade(const Draw& draw) {
  const Material& material = *draw.material;
  const Lighting& air = *_light->air;
  const unsigned features = ShadingFeatures(draw);
  Program& program = Use(features);

  const bool solid = material.blend == Blend::Opaque;
  const bool emits = material.HasKeyword("_EMISSION");
  const bool hazy = !draw.onTop && !material.HasKeyword("_NO_HAZE");
  const bool drained = !draw.onTop && !material.HasKeyword("_KEEPS_COLOR");
  // Only opaque draws count, because SetBlend keeps blended ones from writing glow into alpha.
  _glowed |= emits && solid;
  // The haze is sent as a start and an inverse length: from 20 to 70 gives 0.02. A length of 0 or
  // less is taken as 0.01, and 0 in its place turns the haze off.
  program.Set("uColor", material.GetColor())
      .Set("uEmission", emits ? 1.0F : 0.0F)
      .Set("uBlend", Vec2(solid, material.blend == Blend::Additive))
      .Set("uHaze", Vec2(air.hazeStart, hazy ? 1 / std::max(air.hazeEnd - air.hazeStart, 0.01F) : 0))
      .Set("uDrain", Vec2(drained ? air.drain : 0, draw.side));
  if (features & kTextured) {
    program.Bind("uTexture", _uploads.TextureId(material.GetTexture()))
        .Set("uTextureOffset", material.GetTextureOffset("_MainTex"));
  }
  if (features & (kFewLamps | kManyLamps))
    SetLamps(program, draw, features & kFewLamps ? kFewLampCount : Draw::kMostLamps);
  if (features & (kCut | kSpheres)) program.Set("uEdgeColor", material.GetVector("_DissolveEdgeColor", kDissolveEdge));
  if (features & kTimeShift) SetTimeShift(program, draw);
  if (features & kSky) {
    program.Set("uSkyTop", material.GetColor("_ColorTop")).Set("uSkyBottom", material.GetColor("_ColorBottom"));
  }

  SetBlend(material.blend);
  // Blended draws and the sky must not hide what is drawn after them. The mask stays as the last
  // draw left it, and clearing the depth obeys it.
  glDepthMask(solid && !(features & kSky));
  Submit(program, draw, features);
}

// Sets neither blending, depth mask nor depth test; these are the caller's to choose beforehand.
void SurfacePass::Silhouette(const Draw& draw, Color color) {
  const unsigned features = ShapeFeatures(draw) | kSilhouette;
  Submit(Use(features).Set("uColor", color), draw, features);
}

void SurfacePass::Submit(Program& program, const Draw& draw, unsigned features) {
  const Mat4& model = *draw.pose;
  const glm::mat3 axes(model);
  // A mirroring pose reverses the winding, so the front face is swapped below to match. Otherwise
  // the inside would be drawn and the outside culled.
  const bool mirrored = glm::determinant(axes) < 0;
  if (features & kJointed) {
    // The cast rests on `kJointed`, which is set only when FollowsJoints accepts the renderer. The
    // joints take the place of `uModel` here.
    SetJoints(program, static_cast<const JointedRenderer&>(*draw.renderer));
  } else {
    // Unlike the inverse, these cofactors exist even for a thing that is squashed flat.
    const glm::mat3 normals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors are the inverse transpose times the determinant, so a mirrored pose needs the sign
    // turned back. Stretching x by 2 scales normals by (1, 2, 2), the right direction but not unit
    // length.
    program.Set("uModel", model).Set("uNormalMatrix", Mat4(normals * (mirrored ? -1.0F : 1.0F)));
  }
  if (features & kCut) program.Set("uHalfSpace", draw.cut.halfSpace).Set("uMask", draw.cut.mask);
  if (features & kSpheres) SetSpheres(program, *draw.material);

  // A caster's back faces count too: a wall of one sheet must stop the light from either side.
  const bool bothSides = draw.material->twoSided || (features & (kSky | kSilhouette | kOverFinish));
  (bothSides ? glDisable : glEnable)(GL_CULL_FACE);
  // Set for every draw, so that one on top does not squeeze the next. A depth of 0.5 on top lands
  // at 0.1.
  glDepthRangef(0, draw.onTop ? kDepthsOnTop : 1);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  // Enabled around this draw alone, since the result is undefined if a shader without clip
  // distances runs while they are on.
  if (features & kClipPlanes) {
    glEnable(GL_CLIP_DISTANCE0_EXT);
    glEnable(GL_CLIP_DISTANCE1_EXT);
  }
  _uploads.DrawMesh(draw.mesh);
  if (features & kClipPlanes) {
    glDisable(GL_CLIP_DISTANCE0_EXT);
    glDisable(GL_CLIP_DISTANCE1_EXT);
  }
  ++_counts.draws;
  _counts.triangles += draw.mesh->TriangleCount();
  _unflushed += draw.mesh->TriangleCount();
  // Meshes are never split: 5000 triangles and then 4000 flush after the second mesh. The count
  // runs on from one picture to the next.
  if (_software && _unflushed > kTrianglesBetweenFlushes) {
    glFlush();
    _unflushed = 0;
  }
}

}  // namespace ondrevo::gl
