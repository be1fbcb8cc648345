/*
 * Controls the scene's weather, lights, sky, painting effects and antialiasing. The three ways to
 * set the time of day share SetLights, which switches the lamps at once, fades the key light and
 * returns the length of that fade. The sky then gets the same length, so that the two change
 * together. Rain and snow exclude each other, as turning one on turns the other off.
 */
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/light.h"
#include "engine/render/precipitation.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "scenery/sky_dome_manager.h"

namespace ondrevo {
namespace {

constexpr const char* kRainSound = "Rain-sound-loop";
constexpr float kDayLight = 0.9F;
constexpr float kNightLight = 0.7F;
constexpr int kKeepAALevel = 99;

void SetGlowing(const std::vector<Renderer*>& renderers, bool glowing) {
  for (Renderer* renderer : renderers) renderer->material.SetKeyword("_EMISSION", glowing);
}

void SetOilPaint(const QVGameManager& game, float strength, OilPaintEffect::Level level) {
  for (OilPaintEffect* effect : {&*game.oilPaintEffectMainCamera, &*game.oilPaintEffectMainCameraSecurityCameraRoof,
                                 &*game.oilPaintEffectMainCameraSecurityCameraFloor1}) {
    effect->strength = strength;
    effect->level = level;
  }
}

}  // namespace

void QVGameManager::ToggleRain(bool turnOn) {
  rainOn = turnOn;
  rainManager->intensity = turnOn ? 1 : 0;
  rainManager->wind = turnOn;
  if (turnOn) {
    Audio::Get().PlayEffect(kRainSound, kInfinity);
    // The two toggles call each other only when turning on, so this call with false cannot come
    // back here.
    ToggleSnow(false);
  } else {
    Audio::Get().StopEffect(kRainSound);
  }
}

void QVGameManager::ToggleSnow(bool turnOn) {
  snowOn = turnOn;
  snowManager->intensity = turnOn ? 1 : 0;
  if (turnOn) ToggleRain(false);
}

float QVGameManager::SetLights(bool isday, bool animated) {
  isDayTime = isday;
  const float duration = animated ? secondsForTransition : 0;
  SetGlowing(streetLights, !isday);
  for (Light* light : cellLights) {
    light->enabled = !isday;
    light->intensity = cellLightIntensity;
  }
  for (Object* cone : streetLightsCones) cone->SetActive(!isday);
  Light& key = *controllableLight1;
  // Starts from the present intensity, so turning to night while the light has reached 0.8 fades
  // from 0.8 to 0.7 without a jump to 0.9 first.
  tween::Value(key.GetObject(), key.intensity, isday ? kDayLight : kNightLight, duration, [&key](float intensity) {
    key.intensity = intensity;
  }).With(Ease::InOutSine);
  return duration;
}

void QVGameManager::SetTimeOfDayToDay(bool isday, bool animated) {
  const float duration = SetLights(isday, animated);
  // Only this variant touches the skyline; those for the main menu and the trailer leave its glow
  // as it was.
  SetGlowing(skyLineObjects, !isday);
  auto& sky = *skyDome->Get<QVSkyDomeManager>();
  // The intro and the splash screen force the night sky whatever the section flags say, though the
  // lights still follow `isday`. Otherwise morning is tested before afternoon and night, and with
  // no section set the sky stays as it is.
  const bool firstNight = gameSectionIntro || gameState == State::Splash;
  if (!firstNight && gameSectionMorning) {
    sky.SetToDay(duration);
  } else if (!firstNight && gameSectionAfternoon) {
    sky.SetToAfternoon(duration);
  } else if (firstNight || gameSectionNight) {
    sky.SetToNight(duration);
  }
}

void QVGameManager::SetTimeOfDayToDayMainMenu(bool isday, bool animated) {
  const float duration = SetLights(isday, animated);
  auto& sky = *skyDome->Get<QVSkyDomeManager>();
  isday ? sky.SetToDay(duration) : sky.SetToNight(duration);
}

void QVGameManager::SetTimeOfDayToDayForTrailer(bool isday, bool animated) {
  const float duration = SetLights(isday, animated);
  auto& sky = *skyDome->Get<QVSkyDomeManager>();
  isday ? sky.SetToAfternoon(duration) : sky.SetToNight(duration);
}

void QVGameManager::UpdatePP() {
  for (OilPaintEffect* effect :
       {&*oilPaintEffectMainCameraSecurityCameraRoof, &*oilPaintEffectMainCameraSecurityCameraFloor1,
        &*oilPaintEffectMainCameraKimPC, &*oilPaintEffectMainCameraJuliePC}) {
    effect->enabled = ppOn;
  }
  postProcessingVolume->enabled = ppOn;
  // These two stay on whatever ppOn says, so the main camera keeps its painted look.
  waterColorPaintingImageEffect->enabled = true;
  oilPaintEffectMainCamera->enabled = true;
}

// Differs from the low setting only in strength, 0.5 against 1. None of the three presets changes
// the effects of the computers' cameras.
void QVGameManager::UpdateOilPaintToSuperLow() { SetOilPaint(*this, 0.5F, OilPaintEffect::Level::Low); }

void QVGameManager::UpdateOilPaintToLow() { SetOilPaint(*this, 1, OilPaintEffect::Level::Low); }

void QVGameManager::UpdateOilPaintToMedium() { SetOilPaint(*this, 1, OilPaintEffect::Level::Medium); }

void QVGameManager::UpdateAALevel(int forceLevelOr99) {
  // 99 keeps the stored quality and merely applies it to the layers again. Any other number is
  // stored first: 2 and 1 choose a mode, and the rest turn antialiasing off.
  if (forceLevelOr99 != kKeepAALevel) aaQuality = forceLevelOr99;
  const AntiAliasing mode = aaQuality == 2   ? AntiAliasing::SubpixelMorphological
                            : aaQuality == 1 ? AntiAliasing::FastApproximate
                                             : AntiAliasing::None;
  for (PostProcessLayer* layer : Scene::Get().All<PostProcessLayer>()) layer->antiAliasing = mode;
}

}  // namespace ondrevo
