#pragma once

#include <array>

#include "stories/afternoon/tom_jess_cut_scenes.h"
#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Tom and Jess's puzzle: a young couple's plant grows under a neighbour's leaky air conditioner, falls in a storm, and
/// is still with Jess, its pot mended, years later.
namespace ondrevo {

class QVShowObjectWithEffect;

struct TomJessStep {
  enum : int {
    Window,
    Inside,
    GoInPast,
    Planting,
    Drip,
    Growing,
    Rain,
    Falling,
    GoInPresent,
    Mended,
    Done,
    DinnerSeated = 12,
    DinnerOver = 17,
  };
};

/// The three-length rules of the building, as the floor states under the roof give them.
bool IsBedroomAlignedForDrip();
bool IsBedroomAlignedForPipe();

/// The figures that one step brings in with a dissolve while the flat is in view, and at once otherwise.
struct ShownFigures {
  std::vector<QVShowObjectWithEffect*> shows;

  void Show(bool dissolve) const;
};

class QVStory10OnStart final : public StepStartScript {
 public:
  QVStory10OnStart() : StepStartScript(StoryId::TomJess) {}

  Link<QVTomJessPlantCutScene1> plantCutScene1;
  Link<QVTomJessPlantCutScene2> plantCutScene2;
  /// Jess, Tom, the three parts of the young plant and the watering can.
  ShownFigures figuresAtPlanting;
  /// Jess, the plant and the four cracks of its pot.
  ShownFigures figuresAtMended;
  Link<Animator> idleAnimator0;
  Link<Animator> idleAnimator9;
  /// Jess at Vera's table, for the dinner to stage. She dissolves in if the dining room is in view. May stay empty.
  QVShowObjectWithEffect* jessPastShow = nullptr;
  /// The past bedroom before the plant grows, while it grows, and after the storm.
  std::array<Link<Object>, 3> bedroomDressingPast;
  std::vector<Object*> cellLightsPast;
  std::vector<Object*> cellLightsPresent;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;

  /// Jess holds still for a moment, until the window's tap restarts her.
  void PauseAnimatorAfter(Animator& animator, float delay);
};

struct QVStory10OnEnd final : StepEndScript {};
struct QVStory10Depends final : StepRule {};

struct QVTomJessStoryFinished final : SectionPuzzleFinish {
  QVTomJessStoryFinished()
      : SectionPuzzleFinish(Section::Afternoon,
                            {StoryId::TomJess, &FinishedPuzzles::tomJessFinished, "JESS_FINISHED", "Jess_Finished"}) {}
};

}  // namespace ondrevo
