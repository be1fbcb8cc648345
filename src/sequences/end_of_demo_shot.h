#pragma once

#include "sequences/shot.h"

namespace ondrevo {

class ParticleSystem;
class Renderer;

/// A second ending for a demo, slower than the flythrough: every story stands at a chosen step, the bus draws in, the
/// floors turn one after another while the camera climbs, night falls, the title shows and the demo's last screen
/// follows. `slowMoMultiplier` stretches most of it. Nothing in the game starts it; a developer can, from the launch.
class QVEndOfDemoShot final : public QVShot {
 public:
  /// The step that each story is shown at, by story id.
  static constexpr std::array<int, 12> kShownSteps{8, 1, 0, 0, 0, 1, 3, 1, 1, 1, 1, 1};

  Link<Object> busObject;
  Link<Object> busSteamObject1;
  Link<Object> busSteamObject2;
  Vec3 busStartPosition{0};
  Vec3 busStopPosition{0};
  float slowMoMultiplier = 1;

  // What other stories lend, which their staging sets. A step whose reference is empty does nothing, while the camera
  // keeps to the timeline.
  /// Dennis's window scene, as in play.
  Animator* dennisStartAnimation = nullptr;
  /// Leroy's mother turning from her counter to scold him, at the step that the shot shows.
  AnimationPlayer* leroyMomAnimation = nullptr;
  /// The smoke of John's father's cigarette, young and outside the bar.
  ParticleSystem* johnFatherHackParticleSystem = nullptr;
  /// Content of other steps shown over the staged ones, such as Kim's family on the roof.
  std::vector<Object*> hackObjectsShown;
  std::vector<Renderer*> hackRenderersShown;
  /// The staged steps' people whom the content above, or a figure below, shows elsewhere: nobody is seen twice.
  std::vector<Object*> hackObjectsHidden;
  /// Figures that only this shot shows, hidden from the start.
  std::vector<Object*> hiddenUntilShown;

  void PerformShot() override;

 private:
  void Created() override;
  void SetupShot() override;
  void ShotDidFinish() override;

  void SetStoryIndexAfterDelay(float delay);
  void ShowBusAfterDelay(float delay);
  void SetTimeOfDayAfterDelay(float delay);
};

}  // namespace ondrevo
