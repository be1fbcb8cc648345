#pragma once

#include "core/game.h"
#include "engine/scene/component.h"

namespace ondrevo {

class Animator;
class ParticleSystem;
class QVFloorCellControl;
class QVHideObjectWithEffect;
class QVShowObjectWithEffect;
class Renderer;

/// The fan in the window of Jim's workshop. The player cannot switch it: Carrie's story keeps it on while her
/// puzzle is open.
class QVWindowFanTapped final : public Component {
 public:
  bool fanIsOn = true;
  Link<Animator> fanAnimator;
  Link<Object> windParticles;

  void MakeSureTheFanIsOnWhilePuzzleIsActive() { Switch(true); }
  void TurnOffFanAfterPuzzleIsDone() { Switch(false); }

 private:
  void Created() override { Switch(fanIsOn); }
  void Switch(bool on);
};

/// The painting in Carrie's past window. A tap drops it; only when her window, the fan and the bar share one face does
/// the wind carry it across into the present, to her feet outside the bar. Anywhere else it lies a moment and goes
/// back.
class QVCarrieArtWindowTapped final : public Component, public TapHandler {
 public:
  bool artIsReadyForCarrie = false;
  float fallDuration = 2;
  float stayDuration = 2;
  Link<Object> windowArtObject;
  Link<Object> windowArtPresentObject;
  Link<Object> windowArtPage;
  Link<Object> windowArtPresentPage;
  Link<QVWindowFanTapped> windowFanTapped;
  Link<QVFloorCellControl> carrieFloorControl;
  Link<QVFloorCellControl> floorBelowCarrieFloorControl;
  Link<QVFloorCellControl> bottomFloorControl;
  Link<QVHideObjectWithEffect> hideArtPast;
  Link<QVHideObjectWithEffect> hideArtPresent;
  Link<QVShowObjectWithEffect> showArtPast;
  Link<Renderer> carrieWindowArtRendererPast;
  Link<Renderer> carrieWindowArtRendererPresent;
  /// In the frame of her flat.
  Vec3 artNoFanTarget{0};
  Vec3 artFanTarget{0};
  float artFlutterHomeX = 0;
  float artFlutterDiff = 0.25F;
  Link<Object> ArtAtCarriesFeetObject;
  Link<Object> carrieNeckObject;
  Link<ParticleSystem> dustParticles;
  Link<Object> dustObject;

  void Tapped() override;
  bool IsTheFanBelowCarrie() const;
  bool IsTheArtAtCarriesFeet() const;

 private:
  void Created() override;
  void Fall();
  void Flutter(Object& page, float seconds);
  void Land();
  void GoBack();

  Vec3 _pageHomeRotation{0};
  Vec3 _pageHomePosition{0};
  Vec3 _artHomePosition{0};
  bool _isBusy = false;
};

}  // namespace ondrevo
