#pragma once

#include "engine/render/mesh.h"
#include "stories/afternoon/afternoon_sways.h"
#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// May's puzzle: a dog's bark brings her to the window, and she sees whom her man has gone out to meet.
namespace ondrevo {

class QVShowObjectWithEffect;

inline constexpr int kMaysFloor = 4;
/// The floor that carries the pavement.
inline constexpr int kPavementFloor = 5;
/// The state of her floor in which her side window looks down on the couple.
inline constexpr int kMaySeesTheCouple = 1;
/// The state of the pavement in which the busker and May are both in the present.
inline constexpr int kBastardSeesMay = 0;

struct MayStep {
  enum : int {
    Goodbye,
    Couple,
    Dog,
    Startled,
    AtWindow,
    ThrownOut,
    Busking,
    Done,
    DinnerInvited,
    DinnerWaiting = 13,
    DinnerOver,
  };
};

class QVStory9OnStart final : public StepStartScript {
 public:
  QVStory9OnStart() : StepStartScript(StoryId::May) {}

  /// Her side window in the past, and what is left of it once his things have gone through it.
  Link<Renderer> mayWindowMeshFilter;
  MeshRef mayWindowMesh;
  Link<Object> mayDressingPast01234;
  Link<Object> mayDressingPast56;
  Link<Object> mayDressingPresent012345;
  Link<Object> mayDressingPresent6;
  Link<Object> dogByDogHouseObject;
  Link<QVShowObjectWithEffect> mayOutsidePresentShow;
  Link<QVShowObjectWithEffect> dogOutsidePresentShow;
  Link<QVShowObjectWithEffect> bastardOutsidePresentShow;
  Link<QVShowObjectWithEffect> bastardGuitarPt1OutsidePresentShow;
  Link<QVShowObjectWithEffect> bastardRadioOutsidePresentShow;
  Link<QVBastardSwayWithHeadInHands> bastardSwayWithHeadInHands;
  Link<Object> mayCellLightPast;
  Link<Object> mayCellLightPresent;
  Link<QVMaySwayBastard> swayBastard;
  Link<QVMaySwayHussy> swayHussy;

  void sneakyUpdateWindowMesh() override;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;

  void UpdateSways(int step);
  /// Those who are in the present dissolve in, unless `atOnce`.
  void ShowStreetFigures(bool atOnce);
};

struct QVStory9OnEnd final : StepEndScript {};
struct QVStory9Depends final : StepRule {};

struct QVMayStoryFinished final : SectionPuzzleFinish {
  QVMayStoryFinished()
      : SectionPuzzleFinish(Section::Afternoon,
                            {StoryId::May, &FinishedPuzzles::mayFinished, "MAY_FINISHED", "May_Finished"}) {}
};

}  // namespace ondrevo
