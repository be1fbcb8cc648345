#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class Material;
class Renderer;
class SoundSource;

/// Fades an object in and out. Faded out, the component's own object is switched off.
class QVFadeObject final : public Component {
 public:
  Link<Object> objectWithRenderer;

  void FadeThisObjectInWithDuration(float duration);
  void FadeThisObjectOutWithDuration(float duration);
  void UpdateMaterialAlphaValue(float value);

 private:
  void Created() override;
  /// Finds the materials and makes them blend, once. An object that starts switched off is faded before `Created`.
  void Prepare();

  std::vector<Material*> _objectMaterials;
};

/// Pulses a renderer from white to clear, over and over.
class QVFlashObject final : public Component {
 public:
  Link<Renderer> objectRenderer;

  void FlashObject();
  void UnflashObject();
  void UpdateMaterialAlphaValue(float value);

 private:
  bool _isFlashing = false;
};

/// Blinks the glow of a screen, and leaves it on afterwards.
class QVFlashPCScreen final : public Component {
 public:
  Link<Renderer> objectRenderer;
  float flashDuration = 1;

  void FlashObject();
  void UnflashObject();

 private:
  void FlashScreen(float delay);
  void SetEmission(bool on);

  bool _isFlashing = false;
  bool _emmisionOn = true;
  /// Counts the starts, so that a blink left waiting by an earlier one comes to nothing.
  int _run = 0;
};

/// Grows its object from nothing, or shrinks it away and switches it off.
class QVScaleObject final : public Component {
 public:
  void ScaleThisObjectInWithDuration(float duration);
  void ScaleThisObjectOutWithDuration(float duration);

 private:
  void Created() override { _objectStartingScale = GetObject().LocalScale(); }

  Vec3 _objectStartingScale{1};
};

/// Plays a sound while its volume runs from one level to another.
class QVAudioFadeInOut final : public Component {
 public:
  Link<SoundSource> audioSource;

  void FadeInOut(float startValue, float endValue, float duration);
  /// Sets the volume.
  void UpdateMaterialAlpha(float value);
};

}  // namespace ondrevo
