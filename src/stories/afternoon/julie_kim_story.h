#pragma once

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Julie's and Kim's puzzle: two girls who played outside the bar fell out, and Kim's family moved up the building.
/// Years later Kim posts a photograph from the roof, Julie sees it, and the two meet again across the years.
namespace ondrevo {

class QVHelperIconController;
class QVHideObjectWithEffect;

/// Counted from the roof, as `QVBlockManager::floors` is.
inline constexpr int kKimsRoof = 0;
inline constexpr int kKimsFloor = 1;
inline constexpr int kJuliesFloor = 3;
inline constexpr int kStreetFloor = 5;

struct JulieStep {
  enum : int { Playing, AfterFight, Home, Computer, Passing, Outside, Done };
};

struct KimStep {
  enum : int { Playing, Fight, Roof, Passing, Outside, Done };
};

/// Whether young Julie, outside the bar, can be seen from where Kim stands in the present.
bool CanWeSeeYoungJulie();
/// Kim's flat stands right under the roof's access, in the present.
bool AreKimAndRoofAligned();

/// The girls' quarrel: Kim walks off and is gone, and young Julie is left to be found alone.
class QVKimKidFightScript final : public Component {
 public:
  float durationBeforeWalkAway = 1;
  float walkAwayDuration = 2.5F;
  float durationBeforeHideEffect = 2.5F;
  Link<QVHideObjectWithEffect> kimHideWithEffect;
  Vec3 walkAwayTarget{0};
  Link<Object> kimObject;
  Link<QVHelperIconController> juliePhotoIconForAfterFight;

  void StartKimKidFight();
  void StartKimKidFightFromSave();
};

class QVStory3OnStart final : public StepStartScript {
 public:
  QVStory3OnStart() : StepStartScript(StoryId::Julie) {}

  Link<Object> julieDressingPresent2345;
  Link<Object> julieDressingPresent6;

 private:
  void Enter(int step) override;
  void UpdateDressing(int step) override;
};

struct QVStory3OnEnd final : StepEndScript {};
struct QVStory3Depends final : StepRule {};

class QVStory4OnStart final : public StepStartScript {
 public:
  QVStory4OnStart() : StepStartScript(StoryId::Kim) {}

  Link<QVKimKidFightScript> kimKidFightScript;
  /// The sash of her present window, which she opens once she has somewhere to go.
  Link<Object> kimPresentWindowFrame;
  Vec3 kimPresentWindowFrameClosed{0};
  Vec3 kimPresentWindowFrameOpen{0};

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void Refresh(int step) override;
};

struct QVStory4OnEnd final : StepEndScript {};
struct QVStory4Depends final : StepRule {};

class QVJulieKimStoryFinished final : public SectionPuzzleFinish {
 public:
  QVJulieKimStoryFinished()
      : SectionPuzzleFinish(Section::Afternoon,
                            {StoryId::Julie, &FinishedPuzzles::julieKimFinished, "JULIE_FINISHED", "Julie_Finished"}) {}
};

}  // namespace ondrevo
