/*
 * Sets colours, textures or whole materials on renderers for buildings, cell walls, posters and a
 * billboard that changes when tapped. A building takes one of two paths, chosen by
 * `timeShiftAsset`: a shader value that slides between the two times, or one of a pair of
 * materials found by path. The first path needs `Created` before `Started`, since `Created`
 * fetches the renderer that the update methods write through.
 */
#include "scenery/wall_dressing.h"

#include "controls/block_manager.h"
#include "controls/floor_cell_control.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

/// A wall material is a paint, by number from 1, in a depth, by letter from "A". The old ones have weathered.
constexpr Color kPaints[] = {Rgb(0xe6d6bc), Rgb(0xd8a48a), Rgb(0xb7c4b0), Rgb(0xaab8c8)};
constexpr std::string_view kLetters[] = {"A", "B", "C"};
constexpr float kDepthStep = 0.12F;
constexpr float kWeathering = 0.1F;

// Numbers count from 1: old, 2 and "B" give "Materials/Old/Vesk_50_Mat_02_B".
std::string WallMaterialPath(bool old, int number, std::string_view letter) {
  return fmt::format("Materials/{}_Mat_0{}_{}", old ? "Old/Vesk_50" : "Modern/Vesk_90", number, letter);
}

}  // namespace

// The path is a key, not a file to open: it is compared with each name that `WallMaterialPath` can
// build, 2 × 4 × 3 = 24 in all, so the two can't drift apart.
Material LoadWallMaterial(const std::string& path) {
  for (const bool old : {false, true}) {
    for (int paint = 0; paint < std::ssize(kPaints); ++paint) {
      for (int depth = 0; depth < std::ssize(kLetters); ++depth) {
        if (path != WallMaterialPath(old, paint + 1, kLetters[depth])) continue;
        // An old wall in depth "C" is darkened by 2 × 0.12 + 0.1 = 0.34, which leaves 66% of its
        // paint.
        const float darkening = float(depth) * kDepthStep + (old ? kWeathering : 0);
        return Material().SetColor("_Color", QVSetTexture::AdjustThisColor(kPaints[paint], -darkening));
      }
    }
  }
  log::Error("There is no material \"{}\"", path);
  return {};
}

// `_rend` stays null without `timeShiftAsset`, so the update methods are for time-shift buildings
// alone.
void QVSetTexture::Created() {
  if (!timeShiftAsset) return;
  _rend = buildingObject->Get<Renderer>();
  _rend->material.shading = Shading::TimeShift;
}

void QVSetTexture::Started() {
  if (timeShiftAsset) {
    UpdateTexture(0);
    UpdatePresentColor();
    UpdateGradientPower(gradientPower);
  } else {
    _materialNumber = 1;
    _materialLetter = kLetters[0];
    LoadMaterials();
    SetObjectMaterial();
  }
}

void QVSetTexture::UpdateTexture(float duration) {
  const float era = isInPast ? 0 : 1;
  if (duration <= 0) return UpdateTextureEra(era);
  // Starts from the value the material holds now, so a change that begins halfway between the
  // times doesn't jump.
  tween::Value(GetObject(), _rend->material.GetFloat("_PastPresent"), era, duration,
               [this](float value) { UpdateTextureEra(value); });
}

void QVSetTexture::UpdateTextureEra(float value) { _rend->material.SetFloat("_PastPresent", value); }

// The past gets a grey as bright as the present colour: (1, 0.5, 0) becomes about 0.59 in each
// channel. Each trim is half as bright as its wall. With no colours listed, the material keeps its
// own.
void QVSetTexture::UpdatePresentColor() {
  constexpr float kTrimFactor = -0.5F;
  constexpr Vec3 kGreyWeights{0.299F, 0.587F, 0.114F};
  if (colors.empty()) return;
  const Color present = colors[size_t(random::Int(0, int(colors.size())))];
  const Color past(Vec3(glm::dot(Vec3(present), kGreyWeights)), 1);
  _rend->material.SetColor("_Wall_Color_Present", present)
      .SetColor("_Trim_Color_Present", AdjustThisColor(present, kTrimFactor))
      .SetColor("_Wall_Color_Past", past)
      .SetColor("_Trim_Color_Past", AdjustThisColor(past, kTrimFactor));
}

void QVSetTexture::UpdateGradientPower(float level) { _rend->material.SetFloat("_GradientPower", level); }

Color QVSetTexture::AdjustThisColor(Color color, float correctionFactor) {
  return {Vec3(color) * (1 + correctionFactor), 1};
}

// Only picks. `LoadMaterials` and then `SetObjectMaterial` must follow before the wall changes.
void QVSetTexture::SetRandomMaterial() {
  _materialNumber = 1 + random::Int(0, std::ssize(kPaints));
  _materialLetter = kLetters[random::Int(0, std::ssize(kLetters))];
}

void QVSetTexture::LoadMaterials() {
  _materialModern = LoadWallMaterial(WallMaterialPath(false, _materialNumber, _materialLetter));
  _materialOld = LoadWallMaterial(WallMaterialPath(true, _materialNumber, _materialLetter));
}

void QVSetTexture::SetObjectMaterial() {
  GetObject().Get<Renderer>()->material = isInPast ? _materialOld : _materialModern;
}

void QVWallMaterialManager::Started() {
  const auto index = size_t(floorCellControl->wallTextureIndexes.at(size_t(cellIndexOnFloor)));
  const TextureRef texture = (isInPast ? Blocks().texturesPast : Blocks().texturesPresent).at(index);
  GetObject().Get<Renderer>()->material.SetTexture("_MainTex", texture);
  for (Object* window : windows) window->Get<Renderer>()->material.SetTexture("_MainTex", texture);
}

void QVSetPosterImage::Started() { posterRenderer->material.SetTexture("_MainTex", posterTexture); }

void QVKTWBillboardTapped::Started() {
  _materialCount = 0;
  UpdateMaterial();
}

void QVKTWBillboardTapped::Tapped() {
  // Wraps after the last picture: with three, taps show 1, 2, 0. With none, the count stays at 0
  // and `UpdateMaterial` does nothing.
  if (++_materialCount >= textures.size()) _materialCount = 0;
  UpdateMaterial();
}

void QVKTWBillboardTapped::UpdateMaterial() {
  if (!textures.empty()) GetObject().Get<Renderer>()->material.SetTexture("_MainTex", textures[_materialCount]);
}

}  // namespace ondrevo
