#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Renderer;

/// Glazes a group of windows with one material of their time, picked by chance, and may leave some of them out.
class QVWindowManager final : public Component {
 public:
  bool setRandomState = true;
  std::vector<Object*> windows;
  /// Which windows chance has left active.
  std::vector<bool> windowStates;
  /// Pairs: the same glass in the two times.
  std::vector<Material> materialsPast;
  std::vector<Material> materialsPresent;
  bool isInPast = false;

  void AnimateWindowBlinds(bool openWindows, float duration);
  void UpdateWindowBlindsValue(float value);

 private:
  void Started() override;
};

/// Hangs one of two kinds of curtain: type 0 is a blind that moves up and down, type 1 is drawn sideways.
class QVWindowDrapesController final : public Component {
 public:
  int windowType = 0;
  bool setOnBoot = false;
  bool randomWindowType = false;
  std::vector<Renderer*> windowRenderers;
  TextureRef windowTexture0;
  TextureRef windowTexture1;
  TextureRef windowNormal0;
  TextureRef windowNormal1;

 private:
  void Started() override;
};

/// A window that belongs to no story. A tap only twitches its curtains, and those of the windows beside it.
class QVUselessWindowTapped final : public Component {
 public:
  Link<QVWindowDrapesController> windowDrapesController;
  std::vector<QVUselessWindowTapped*> sisterWindowTaps;
  Link<Object> objectWithDrapes;
  float duration = 0.5F;

  void Tapped();
  /// Twitches this window alone, without a sound.
  void SisterTapped();
  void UpdateWindowBlindsType0Value(float value) { ShiftDrapes({0, value}); }
  void UpdateWindowBlindsType1Value(float value) { ShiftDrapes({value, 0}); }
  void TappedAnimationDone() { _animating = false; }

 private:
  void ShiftDrapes(Vec2 offset);

  bool _animating = false;
};

}  // namespace ondrevo
