/*
 * Turns a camera's raw picture into the finished one. Settings on the camera and in the scene's
 * volumes are gathered into one set of effects, whose feature bits choose a variant of the
 * finishing program. A run first prepares what that program reads: the grain, a shrunk and blurred
 * copy and the dabbed picture, each only if asked for. These stay in the caller's surfaces, so
 * that grain can be reused and softening kept to the changed areas. The same gathering also tells,
 * without drawing, how far a change spreads and how colours are graded.
 */
#include "engine/render/gl/finish_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/brushwork.h"
#include "engine/scene/scene.h"

namespace ondrevo::gl {
namespace {

/// In the order of the names given to the program family below.
enum Feature : unsigned {
  kSmoothEdges = 1U << 0,
  kSmoothFarther = 1U << 1,
  kGrain = 1U << 2,
  kEdges = 1U << 3,
  kGlow = 1U << 4,
  kBlur = 1U << 5,
  kTube = 1U << 6,
  kPlainCopy = 1U << 7,
};
enum SoftenFeature : unsigned { kShrink = 1U << 0, kOnlyGlow = 1U << 1 };
enum GrainFeature : unsigned { kBrush = 1U << 0, kPaper = 1U << 1, kSecondPaper = 1U << 2 };

/// Sizes in pixels are meant for a picture this high, and grow with a higher one.
constexpr float kUsualHeight = 720;
/// The soft picture is this many times narrower and lower than the sharp one.
constexpr int kShrinkage = 4;
constexpr float kGlowSpread = 2.1F;
constexpr float kBlurSpread = 1.3F;
// Indexed by `OilPaintEffect::Level`, so it needs one entry for each level, in the same order.
constexpr std::array kBrushScales{1.0F, 1.5F, 2.2F};

// Null if the component is missing or switched off. Only its own flag is asked, not whether its
// object is active.
template <class T>
T* Enabled(const Object& object) {
  T* component = object.Get<T>();
  return component && component->enabled ? component : nullptr;
}

/// How often a tiling sheet repeats over a canvas of that many pixels, then the sheet's size.
Vec4 Lay(const Texture& sheet, Vec2 canvas) {
  const Vec2 size(sheet.GetImage().width, sheet.GetImage().height);
  // A canvas of 1280 by 720 under a sheet of 256 by 256 gives (5, 2.8125, 256, 256).
  return {canvas / size, size};
}

/// Runs the current program over the destination, or only within the areas (corner and size, in pixels) if any.
/// The areas of the shrunk picture that a finish of those areas of the sharp one reads, with the pixel around them
/// that a blended look takes in too.
std::vector<glm::ivec4> Shrunk(std::span<const glm::ivec4> areas, Size small) {
  std::vector<glm::ivec4> shrunk;
  for (const glm::ivec4 area : areas) {
    // The low corner rounds down and the high one up, then each moves out by a pixel. The area
    // (10, 20, 30, 40) runs from (1, 4) to (11, 16) and becomes (1, 4, 10, 12).
    const Size low = glm::max(glm::ivec2(area) / kShrinkage - 1, 0);
    const Size high =
        glm::min((glm::ivec2(area) + glm::ivec2(area.z, area.w) + kShrinkage - 1) / kShrinkage + 1, small);
    if (glm::all(glm::lessThan(low, high))) shrunk.emplace_back(low, high - low);
  }
  return shrunk;
}

}  // namespace

struct FinishPass::Effects {
  AntiAliasing antiAliasing = AntiAliasing::FastApproximate;
  float brushStrength = 0;
  float brushScale = 1;
  Wash wash;
  float vignette = 0;
  float blur = 0;
  float tube = 0;
  float dabRadius = 0;
  PostProcessVolume::ColorGrading grading;

  // An inactive effect leaves what an earlier volume set, and an active one replaces it. Volumes
  // are not blended: the last one to set an effect wins.
  void TakeFrom(const PostProcessVolume& volume) {
    if (volume.vignette.active) vignette = volume.vignette.intensity;
    if (volume.blur.active) blur = volume.blur.amount;
    if (volume.tubeDistortion.active) tube = volume.tubeDistortion.intensity;
    if (volume.kuwahara.active) dabRadius = volume.kuwahara.radius;
    if (volume.colorGrading.active) grading = volume.colorGrading;
  }

  unsigned GrainFeatures() const {
    unsigned features = brushStrength > 0 ? kBrush : 0U;
    if (!wash.papers.empty()) features |= kPaper;
    if (wash.papers.size() > 1) features |= kSecondPaper;
    return features;
  }

  unsigned Features(bool glows) const {
    unsigned features = 0;
    if (antiAliasing != AntiAliasing::None) features |= kSmoothEdges;
    if (antiAliasing == AntiAliasing::SubpixelMorphological) features |= kSmoothFarther;
    if (GrainFeatures() != 0) features |= kGrain;
    if (wash.edgePower > 0) features |= kEdges;
    // Blur takes the place of glow, because both are made in the same soft surfaces. At most one
    // of the two bits is set.
    if (blur > 0 || glows) features |= blur > 0 ? kBlur : kGlow;
    if (tube > 0) features |= kTube;
    return features;
  }
};

// The sum changes with the settings added to it, and papers count by their texture's pointer. Tube
// strength and dab radius are not added; the last value is false while either is in use.
FinishPass::Outlook FinishPass::OutlookOf(const Object& camera, bool glows, Size size) const {
  const Effects effects = EffectsOn(camera);
  const unsigned features = effects.Features(glows);
  Fingerprint print;
  print.Add(features).Add(size).Add(effects.brushStrength).Add(effects.brushScale).Add(effects.vignette);
  print.Add(effects.blur).Add(effects.wash.edgeSize).Add(effects.wash.edgePower);
  const PostProcessVolume::ColorGrading& grading = effects.grading;
  print.Add(grading.postExposure).Add(grading.saturation).Add(grading.contrast).Add(grading.colorFilter);
  for (const Wash::Paper& paper : effects.wash.papers) print.Add(paper.texture.get()).Add(paper.scale).Add(paper.power);

  const float zoom = float(size.y) / kUsualHeight;
  // The neighbours that tell an edge, the blend along it, and the brush's drag.
  float reach = std::max(effects.wash.edgeSize, 1.0F) + 3 + effects.brushScale * zoom * effects.brushStrength;
  if (features & (kGlow | kBlur)) {
    // The soft picture's widest look, in its own pixels, and the shrinking before it.
    const float spread = features & kGlow ? kGlowSpread * zoom : kBlurSpread * zoom * effects.blur;
    // With glow alone at 720 high, this adds (3.6 * 2.1 + 2) * 4 + 2 = 40.24 to the 4 from above,
    // and rounding up gives a reach of 45 pixels.
    reach += (3.6F * spread + 2) * kShrinkage + 2;
  }
  return {print.Value(), int(std::ceil(reach)), effects.tube == 0 && effects.dabRadius == 0};
}

FinishPass::FinishPass(Uploads& uploads)
    : _uploads(uploads),
      _finish("cover", "finish",
              {"SMOOTH_EDGES", "SMOOTH_FARTHER", "GRAIN", "EDGES", "GLOW", "BLUR", "TUBE", "PLAIN_COPY"}),
      _brushwork(BrushworkTexture()) {}

FinishPass::Effects FinishPass::EffectsOn(const Object& camera) {
  Effects effects;
  // Volumes count only through an enabled layer. Without one their effects stay off, but edges are
  // still smoothed in the default way.
  if (const auto* layer = Enabled<PostProcessLayer>(camera)) {
    effects.antiAliasing = layer->antiAliasing;
    for (const PostProcessVolume* volume : Scene::Get().All<PostProcessVolume>()) {
      if (volume->IsActiveAndEnabled()) effects.TakeFrom(*volume);
    }
  }
  if (const auto* oilPaint = Enabled<OilPaintEffect>(camera)) {
    effects.brushStrength = oilPaint->strength;
    effects.brushScale = kBrushScales[size_t(oilPaint->level)];
  }
  // The effect is asked anew, with an empty wash, at every gathering. That can be several times a
  // frame, so its answer should not depend on how often it is called.
  if (auto* imageEffect = Enabled<ImageEffect>(camera)) imageEffect->RenderImage(effects.wash);
  // `Grain` dereferences each paper's texture, so papers without one must go before they are
  // counted or laid.
  std::erase_if(effects.wash.papers, [](const Wash::Paper& paper) { return !paper.texture; });
  return effects;
}

// Shrinks the picture, then blurs it across and then up and down, each step reading the surface
// that the one before it filled. The result stays in the third surface, where `GradeOf` looks for
// the glow.
unsigned FinishPass::Soften(unsigned picture, Size size, bool onlyGlow, float spread, FinishSurfaces& room,
                            std::span<const glm::ivec4> areas) {
  auto& [shrunk, across, soft] = room.soft;
  const Size small = shrunk.Resize(size / kShrinkage).size;
  across.Resize(small);
  soft.Resize(small);
  // Outside the areas nothing has changed, so neither has any of the three: each blur reaches no farther than the
  // areas' margin does.
  const std::vector<glm::ivec4> within = Shrunk(areas, small);
  // Areas were given, but none is left within the small picture, so the old result stands. An
  // empty list must not go on from here, since it would mean the whole picture.
  if (!areas.empty() && within.empty()) return soft.TextureId();
  // Only this step reads the sharp picture, so its step is one sharp pixel. The two blurs step in
  // small pixels, widened by `spread`.
  _soften.Use(kShrink | (onlyGlow ? kOnlyGlow : 0U)).Bind("uPicture", picture).Set("uStep", 1.0F / Vec2(size));
  CoverWithin(shrunk.Whole(), within);
  _soften.Use().Bind("uPicture", shrunk.TextureId()).Set("uStep", Vec2(spread / float(small.x), 0));
  CoverWithin(across.Whole(), within);
  _soften.Use().Bind("uPicture", across.TextureId()).Set("uStep", Vec2(0, spread / float(small.y)));
  CoverWithin(soft.Whole(), within);
  return soft.TextureId();
}

// Draws brush and paper into one surface, and only when their lay differs from the one kept in
// `room`. At 1440 high the canvas is halved, so a sheet's pixel covers two by two; at 1080 it
// still covers one.
unsigned FinishPass::Grain(const Effects& effects, Size size, FinishSurfaces& room) {
  // Brush and paper are never shrunk, which would only make them noise, and grow only by whole pixels.
  const Vec2 canvas = Vec2(size) / std::max(std::floor(float(size.y) / kUsualHeight), 1.0F);
  GrainLay lay{.size = size, .features = effects.GrainFeatures(), .brushStrength = effects.brushStrength};
  if (lay.features & kBrush) lay.brushwork = Lay(*_brushwork, canvas / effects.brushScale);
  for (size_t i = 0; i < std::min(effects.wash.papers.size(), Wash::kMostPapers); ++i) {
    const Wash::Paper& paper = effects.wash.papers[i];
    // A larger paper scale repeats the sheet more often and so makes it finer, while a larger
    // brush scale makes strokes bigger. The texture's id is part of the lay, so another texture
    // draws the grain again.
    lay.papers[i] = {_uploads.TextureId(paper.texture), Lay(*paper.texture, canvas * paper.scale), paper.power};
  }
  if (lay == room.grainLay) return room.grain.TextureId();

  room.grainLay = lay;
  const Destination grain = room.grain.Resize(size);
  Program& program = _grain.Use(lay.features);
  program.Bind("uBrushwork", _uploads.TextureId(_brushwork))
      .Set("uBrushworkLay", lay.brushwork)
      .Set("uBrushStrength", lay.brushStrength)
      .Set("uFlip", 0.0F)
      .Set("uPaperPowers", Vec2(lay.papers[0].power, lay.papers[1].power));
  static constexpr std::array<std::array<PropertyName, 2>, Wash::kMostPapers> kPaperNames{
      {{"uPaper", "uPaperLay"}, {"uSecondPaper", "uSecondPaperLay"}}};
  for (size_t i = 0; i < lay.papers.size(); ++i) {
    program.Bind(kPaperNames[i][0], lay.papers[i].texture).Set(kPaperNames[i][1], lay.papers[i].lay);
  }
  Cover(grain);
  return room.grain.TextureId();
}

void FinishPass::Run(const Object& camera, const Surface& raw, bool glows, FinishSurfaces& room,
                     const Destination& destination, std::span<const glm::ivec4> areas) {
  const Effects effects = EffectsOn(camera);
  const unsigned features = effects.Features(glows);
  const Size size = raw.Whole().size;
  const float zoom = float(size.y) / kUsualHeight;
  const Vec2 pixel = 1.0F / Vec2(size);
  BeginFlatDrawing();

  unsigned picture = raw.TextureId();
  const unsigned grain = features & kGrain ? Grain(effects, size, room) : 0;
  unsigned soft = 0;
  // The soft picture is made from the raw one, before the dabs take its place as `picture`.
  if (features & kGlow) soft = Soften(picture, size, true, kGlowSpread * zoom, room, areas);
  if (features & kBlur) soft = Soften(picture, size, false, kBlurSpread * zoom * effects.blur, room, areas);
  // Dabs are painted over the whole picture, whatever areas are given. The radius grows with the
  // height: 2 at 720 becomes 4 at 1440.
  if (effects.dabRadius > 0) {
    const Destination dabbed = room.dabbed.Resize(size);
    _dabs.Use().Bind("uPicture", picture).Set("uReach", pixel * effects.dabRadius * zoom);
    Cover(dabbed);
    picture = room.dabbed.TextureId();
  }

  const Grade grade = GradeOf(effects, features, room);
  Program& program = _finish.Use(features);
  program.Bind("uPicture", picture)
      .Bind("uSoft", soft)
      .Set("uFlip", destination.rowsFromTop ? 1.0F : 0.0F)
      .Set("uSize", Vec2(size))
      .Set("uPixel", pixel)
      .Set("uEdges", Vec2(effects.wash.edgeSize, effects.wash.edgePower))
      .Set("uBlur", effects.blur)
      .Set("uTube", effects.tube)
      .Set("uVignette", grade.vignette)
      .Set("uGain", grade.gain)
      .Set("uGrading", grade.grading);
  if (features & kGrain) {
    program.Bind("uGrain", grain).Set("uDrag", effects.brushScale * zoom * effects.brushStrength);
  }
  if (!destination.rowsFromTop) return CoverWithin(destination, areas);
  // The areas are in the raw picture's rows, which the destination has the other way up.
  std::vector<glm::ivec4> turned(areas.begin(), areas.end());
  // In a picture 720 high, an area 50 high that starts at row 100 starts at row 570 once turned.
  for (glm::ivec4& area : turned) area.y = size.y - area.y - area.w;
  CoverWithin(destination, turned);
}

Grade FinishPass::GradeOf(const Effects& effects, unsigned features, const FinishSurfaces& room) {
  // Two stops make linear light four times as bright, which is a gain of exp2(1) = 2 on its square
  // root. Saturation and contrast go from -100, 0 and 100 to factors of 0, 1 and 2.
  const PostProcessVolume::ColorGrading& grading = effects.grading;
  // Exposure is counted in linear light, and the picture holds its square root.
  return {.gain = Vec3(grading.colorFilter) * std::exp2(grading.postExposure / 2),
          .grading = Vec2(grading.saturation, grading.contrast) / 100.0F + 1.0F,
          .vignette = effects.vignette,
          .glow = features & kGlow ? room.soft[2].TextureId() : 0};
}

// Draws nothing. The glow it names is whatever was last softened into `room`, so a run with glow
// has to come first.
Grade FinishPass::GradeOf(const Object& camera, bool glows, const FinishSurfaces& room) const {
  const Effects effects = EffectsOn(camera);
  return GradeOf(effects, effects.Features(glows), room);
}

// Only blur, tube and dabs count here. Edge smoothing, glow and the brush's drag do not, though
// they read neighbouring pixels too.
bool FinishPass::LeavesPixelsInPlace(const Object& camera) const {
  const Effects effects = EffectsOn(camera);
  return effects.blur == 0 && effects.tube == 0 && effects.dabRadius == 0;
}

// Uses the one feature bit that `Effects::Features` never gives, so no setting of a camera leads
// to this variant.
void FinishPass::CopyPlain(const Surface& picture, const Destination& destination) {
  BeginFlatDrawing();
  _finish.Use(kPlainCopy).Bind("uPicture", picture.TextureId()).Set("uSize", Vec2(picture.Whole().size));
  Cover(destination);
}

void FinishPass::Copy(const Surface& picture, const Destination& destination) {
  BeginFlatDrawing();
  // A program keeps its uniforms between uses, and a run without any features shares this variant.
  // The neutral vignette, gain and grading must therefore be set again, or that run's colours
  // would show in the copy.
  _finish.Use()
      .Bind("uPicture", picture.TextureId())
      .Set("uFlip", destination.rowsFromTop ? 1.0F : 0.0F)
      .Set("uVignette", 0.0F)
      .Set("uGain", Vec3(1))
      .Set("uGrading", Vec2(1));
  Cover(destination);
}

}  // namespace ondrevo::gl
