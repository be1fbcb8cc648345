#pragma once

#include "core/story_interfaces.h"
#include "stories/afternoon/tom_jess_cut_scenes.h"

namespace ondrevo {

class Collider;

/// The air conditioner outside Vera's dining room, which rattles and drips on whatever sill is under it.
class QVLeakyAirconTapped final : public Component, public TapHandler {
 public:
  bool shouldShake = true;
  Link<Object> leakyAirconObject;
  Link<Collider> leakyAirconCollider;
  Water splashDennis;
  Water splashJack;
  Water splashJess;
  /// The drops themselves, whose lifetime says how far they fall.
  Water waterAircon;
  /// For a drop that falls to the plant, and for one that a neighbour's sill stops.
  float longFall = 1;
  float shortFall = 0.6F;
  float shakeOffset = 0.01F;
  float shakeDuration = 0.3F;

  void Tapped() override;
  /// Not called by the game.
  void StartShaking();
  void Shake();
  void ShakeNow();
  static bool IsBedroomAligned();

 private:
  void Started() override;
  void TurnOffThisParticleObjectAfterDelay(const Water& water, float delay);

  bool _hasDrippedOnPlant = false;
};

/// The lowest length of the drain pipe, which in the rain, with the three lengths in line, shakes, and tips its flood
/// into the plant's pot when it is tapped.
class QVDrainPipesController final : public Component, public TapHandler, public FloorTurnWatcher {
 public:
  Link<Object> drainpipeHolder;
  Water waterPipe;

  void Tapped() override;
  void FloorsTurned() override { CheckIfDrainPipesAreAligned(); }
  void CheckIfDrainPipesAreAligned();
  void ShakePipeNow();
  void ShakeOver();
  static bool IsBedroomAligned();

 private:
  void Started() override { waterPipe.Stop(); }
  void ProgressStoryAfterDelay(float delay);

  bool _hasTappedDrainpipe = false;
  bool _pipeShouldShake = false;
};

}  // namespace ondrevo
