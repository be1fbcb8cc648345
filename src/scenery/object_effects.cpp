/*
 * Drives effects on materials, scale and volume mostly through tweens owned by the component's
 * object, each tween feeding its value to a setter. The two fades share a list of materials that
 * is gathered once, whichever of creation or the first fade comes first. The flashing classes keep
 * a flag, so that starting twice or stopping twice changes nothing. The screen blinks without a
 * tween: each blink schedules the next one.
 */
#include "scenery/object_effects.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace ondrevo {

void QVFadeObject::Created() { Prepare(); }

void QVFadeObject::Prepare() {
  // Fading in activates the object, which may run `Created` in the middle of the fade. This return
  // then keeps the alpha of 0 from being put back to 1.
  if (!_objectMaterials.empty()) return;
  for (Renderer* renderer : objectWithRenderer->GetAllBelow<Renderer>())
    _objectMaterials.push_back(&renderer->material);
  // The first material's colour goes to all of them, so at least one renderer must be found.
  const Color color = WithAlpha(_objectMaterials.front()->GetColor(), 1);
  for (Material* material : _objectMaterials) material->SetColor("_Color", color).blend = Blend::Alpha;
}

void QVFadeObject::UpdateMaterialAlphaValue(float value) {
  for (Material* material : _objectMaterials) material->SetColor("_Color", WithAlpha(material->GetColor(), value));
}

void QVFadeObject::FadeThisObjectInWithDuration(float duration) {
  Prepare();
  UpdateMaterialAlphaValue(0);
  GetObject().SetActive(true);
  tween::Value(GetObject(), 0, 1, duration, [this](float alpha) { UpdateMaterialAlphaValue(alpha); });
}

void QVFadeObject::FadeThisObjectOutWithDuration(float duration) {
  Prepare();
  // Starts from the present alpha: an object at 0.4 fades from 0.4 and does not jump to 1 first.
  tween::Value(GetObject(), _objectMaterials.front()->GetColor().a, 0, duration, [this](float alpha) {
    UpdateMaterialAlphaValue(alpha);
  }).Then([this] { GetObject().SetActive(false); });
}

void QVFlashObject::FlashObject() {
  constexpr float kPulseSeconds = 2;
  constexpr int kForEver = 999999999;
  if (std::exchange(_isFlashing, true)) return;
  tween::Value(GetObject(), 1, 0, kPulseSeconds, [this](float alpha) {
    UpdateMaterialAlphaValue(alpha);
  }).Repeat(kForEver);
}

void QVFlashObject::UnflashObject() {
  if (!std::exchange(_isFlashing, false)) return;
  // The repeat has no practical end of its own, so it must be cancelled before the alpha is set,
  // or it would overwrite the 0.
  tween::Cancel(GetObject());
  UpdateMaterialAlphaValue(0);
}

void QVFlashObject::UpdateMaterialAlphaValue(float value) {
  objectRenderer->material.SetColor("_Color", {1, 1, 1, value});
}

void QVFlashPCScreen::FlashObject() {
  if (std::exchange(_isFlashing, true)) return;
  ++_run;
  FlashScreen(0);
}

void QVFlashPCScreen::UnflashObject() {
  if (std::exchange(_isFlashing, false)) SetEmission(true);
}

void QVFlashPCScreen::FlashScreen(float delay) {
  After(delay, [this, run = _run] {
    // Stopped and restarted within one `flashDuration`, the old blink holds run 1 while `_run` is
    // 2, so it ends here and only one chain goes on.
    if (!_isFlashing || run != _run) return;
    SetEmission(!_emmisionOn);
    FlashScreen(flashDuration);
  });
}

void QVFlashPCScreen::SetEmission(bool on) {
  _emmisionOn = on;
  objectRenderer->material.SetKeyword("_EMISSION", on);
}

void QVScaleObject::ScaleThisObjectInWithDuration(float duration) {
  // Activation comes first: for an object that starts switched off, it is what notes the scale.
  GetObject().SetActive(true);
  GetObject().SetLocalScale(Vec3(0));
  tween::Scale(GetObject(), _objectStartingScale, duration).With(Ease::InOutSine);
}

void QVScaleObject::ScaleThisObjectOutWithDuration(float duration) {
  tween::Scale(GetObject(), Vec3(0), duration).With(Ease::InOutSine).Then([this] {
    // The full scale comes back as the object goes off, so whoever switches it on directly finds
    // it at its proper size.
    GetObject().SetLocalScale(_objectStartingScale).SetActive(false);
  });
}

void QVAudioFadeInOut::FadeInOut(float startValue, float endValue, float duration) {
  if (!audioSource->IsActiveAndEnabled()) return;
  audioSource->SetVolume(startValue);
  audioSource->Play();
  tween::Value(GetObject(), startValue, endValue, duration, [this](float volume) { UpdateMaterialAlpha(volume); });
}

void QVAudioFadeInOut::UpdateMaterialAlpha(float value) { audioSource->SetVolume(value); }

}  // namespace ondrevo
