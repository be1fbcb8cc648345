#pragma once

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Carrie's puzzle: an old painter drinks alone in the bar downstairs, until a painting of her youth drifts down to her
/// from the window where she made it.
namespace ondrevo {

class QVWindowFanTapped;
class Renderer;

inline constexpr int kCarriesFloor = 3;
/// Jim's workshop, whose window fan hangs below Carrie's window.
inline constexpr int kFanFloor = 4;
inline constexpr int kBarFloor = 5;

/// The states in which her past window, the fan and the present bar share one face, on the plane between the times.
inline constexpr int kCarrieAligned = 1;
inline constexpr int kFanAligned = 3;
inline constexpr int kBarAligned = 2;

struct CarrieStep {
  enum : int {
    Window,
    InBar,
    LeavesBar,
    Outside,
    Done,
    DinnerInvited,
  };
};

class QVStory7OnStart final : public StepStartScript {
 public:
  QVStory7OnStart() : StepStartScript(StoryId::Carrie) {}

  /// The painting in her past window, and the copy that is seen once the wind has carried it into the present.
  Link<Object> carrieWindowArt;
  Link<Object> carrieWindowArtPresent;
  Link<Renderer> carrieWindowArtRendererPast;
  Link<Renderer> carrieWindowArtRendererPresent;
  Link<QVWindowFanTapped> windowFanTapped;
  Link<Object> carrieDressingPresent0123;
  Link<Object> carrieDressingPresent4;
  Link<Object> carrieBarDressingPresent0123;
  Link<Object> carrieBarDressingPresent4;
  Link<Object> carrieCellLightPast;
  Link<Object> carrieCellLightPresent;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;

  void HangThePainting(int step);
};

struct QVStory7OnEnd final : StepEndScript {};
struct QVStory7Depends final : StepRule {};

struct QVCarrieStoryFinished final : SectionPuzzleFinish {
  QVCarrieStoryFinished()
      : SectionPuzzleFinish(Section::Morning,
                            {StoryId::Carrie, &FinishedPuzzles::carrieFinished, "CARRIE_FINISHED", "Carrie_Finished"}) {
  }
};

}  // namespace ondrevo
