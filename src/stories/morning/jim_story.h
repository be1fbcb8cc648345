#pragma once

#include <array>

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Jim's puzzle, the first night and the game's tutorial: a widower climbs to the roof with his wife's ashes.
namespace ondrevo {

class Collider;
class QVJimShakeHeadAnimation;
class QVJimSwayOnBalcony;
class QVJimSwayOnRoofEdge;
class QVShowObjectWithEffect;

inline constexpr int kJimsFloor = 4;

struct JimStep {
  enum : int {
    RoofTogether,
    BalconyTogether,
    WindowPast,
    WindowPresent,
    LookIn,
    Balcony,
    RoofEdge,
    BalconyAlone,
    Done,
    DinnerInvited,
    DinnerWaiting = 14,
  };
};

class QVStory0OnStart final : public StepStartScript, public LookInTutor {
 public:
  QVStory0OnStart() : StepStartScript(StoryId::Jim) {}

  Link<QVShowObjectWithEffect> jimShowAfterDelay;
  Link<QVShowObjectWithEffect> urlShowAfterDelay;
  /// Small prints of the second halves of the four pairs, which appear in the flat as they are found.
  std::array<Link<Object>, 4> smallPolaroid;
  /// The workshop's panes, in both times.
  std::vector<Renderer*> windowRenderers;
  Link<Collider> yellowKeyCollider;
  Link<Collider> greenKeyCollider;
  Link<Object> lookInIcon;
  Link<QVJimSwayOnBalcony> jimSwayOnBalcony;
  Link<QVJimSwayOnRoofEdge> jimSwayOnRoofEdge;
  /// Of the flat and of the workshop.
  std::vector<Object*> jimCellLightsPast;
  std::vector<Object*> jimCellLightsPresent;

  void FinishedLookInTutorial() override;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void Refresh(int step) override;

  void ShowLookInHint();
  void BounceLookInIcon();
};

struct QVStory0OnEnd final : StepEndScript {};

/// Jim can climb only an unbroken fire escape.
class QVStory0Depends final : public StepRule {
 public:
  Link<QVJimShakeHeadAnimation> shakeHeadAnimation;

  bool CanIChangeToIndex(int thisIndex) override;
  static bool AreFireEscapesAligned();
  /// All but the roof.
  static bool AreFireEscapesAlmostAligned();
};

/// What the one-level demo plays after Jim's puzzle.
class DemoEnding : public StoryInterface {
 public:
  virtual void PerformShot() = 0;
};

class QVJimStoryFinished final : public StoryFinish {
 public:
  QVJimStoryFinished() : StoryFinish({StoryId::Jim, &FinishedPuzzles::jimFinished, "JIM_FINISHED", "Jim_Finished"}) {}

  Link<DemoEnding> endOfDemoShot;

 private:
  void GoOn() override;
};

}  // namespace ondrevo
