/*
 * Picks the glass and curtains of windows at start and later moves the curtains by shifting
 * texture offsets, not geometry. Colour and bump textures are both shifted. A tapped window reads
 * its type from its drapes controller, which decides whether the twitch runs up and down or
 * sideways.
 */
#include "scenery/window_dressing.h"

#include "core/game.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr int kBlind = 0;
constexpr int kCurtain = 1;

Material& MaterialOf(const Object& object) { return object.Get<Renderer>()->material; }

}  // namespace

void QVWindowManager::Started() {
  // Drawn once, so the whole group shares one material. The draw is from the past list in either
  // time, hence the check below: a shorter present list leaves the windows as they are.
  const auto index = size_t(random::Int(0, int(materialsPast.size())));
  const std::vector<Material>& materials = isInPast ? materialsPast : materialsPresent;
  for (Object* window : windows) {
    if (index < materials.size()) MaterialOf(*window) = materials[index];
    if (!setRandomState) continue;
    windowStates.push_back(random::Coin());
    window->SetActive(windowStates.back());
  }
}

void QVWindowManager::AnimateWindowBlinds(bool openWindows, float duration) {
  tween::Value(GetObject(), openWindows ? 0 : -1, openWindows ? -1 : 0, duration,
               [this](float value) { UpdateWindowBlindsValue(value); });
}

void QVWindowManager::UpdateWindowBlindsValue(float value) {
  for (const Object* window : windows) {
    // The value is a limit, not a position: at -0.4, each offset falls somewhere between -0.4 and
    // 0.
    MaterialOf(*window).SetTextureOffset("_MainTex", {0, random::Float(value, 0)});
    MaterialOf(*window).SetTextureOffset("_BumpMap", {0, random::Float(value, 0)});
  }
}

void QVWindowDrapesController::Started() {
  if (!setOnBoot) return;
  // The pick is stored in `windowType`, where `QVUselessWindowTapped` reads it to choose its
  // movement.
  if (randomWindowType) windowType = random::Coin() ? kCurtain : kBlind;
  if (windowType != kBlind && windowType != kCurtain) return;
  for (Renderer* renderer : windowRenderers) {
    renderer->material.SetTexture("_MainTex", windowType == kCurtain ? windowTexture1 : windowTexture0);
    renderer->material.SetTexture("_BumpMap", windowType == kCurtain ? windowNormal1 : windowNormal0);
  }
}

void QVUselessWindowTapped::Tapped() {
  if (_animating) return;
  PlaySound(kFailSound);
  SisterTapped();
  // Calls `SisterTapped`, not `Tapped`, so windows that list each other neither loop nor repeat
  // the sound.
  for (QVUselessWindowTapped* sister : sisterWindowTaps) sister->SisterTapped();
}

void QVUselessWindowTapped::SisterTapped() {
  constexpr float kTwitch = 0.15F;
  const int type = windowDrapesController->windowType;
  if (_animating || (type != kBlind && type != kCurtain)) return;
  _animating = true;
  const float end = type == kBlind ? -kTwitch : kTwitch;
  const auto shift = [this, type](float value) {
    type == kBlind ? UpdateWindowBlindsType0Value(value) : UpdateWindowBlindsType1Value(value);
  };
  tween::Value(GetObject(), 0, end, duration / 2, shift).With(Ease::OutSine);
  // Waits for the outward half. With a duration of 0.5, a blind reaches -0.15 at 0.25 s and is
  // back at 0.5 s; only then can the window twitch again.
  tween::Value(GetObject(), end, 0, duration / 2, shift).With(Ease::InSine).Delay(duration / 2).Then([this] {
    TappedAnimationDone();
  });
}

void QVUselessWindowTapped::ShiftDrapes(Vec2 offset) {
  MaterialOf(*objectWithDrapes).SetTextureOffset("_MainTex", offset).SetTextureOffset("_BumpMap", offset);
}

}  // namespace ondrevo
