/*
 * Keeps the scenery of May's story in line with its step. Entering a step and restoring it set the
 * same sways and street figures, but a restored step shows the figures at once instead of
 * dissolving them in. Dressing, lights, the window and the dog are worked out from step ranges, so
 * they come out the same however the step was reached.
 */
#include "stories/afternoon/may_story.h"

#include "engine/render/renderer.h"
#include "scenery/dissolve.h"

namespace ondrevo {

void QVStory9OnStart::Enter(int step) {
  UpdateSways(step);
  if (step == MayStep::Busking) ShowStreetFigures(false);
  if (step == MayStep::Done) FinishStory(2);
}

void QVStory9OnStart::Restore(int step) {
  UpdateSways(step);
  if (step == MayStep::Busking) ShowStreetFigures(true);
}

void QVStory9OnStart::UpdateSways(int step) {
  swayBastard->SetSwaying(step == MayStep::Couple);
  swayHussy->SetSwaying(step == MayStep::Couple);
  bastardSwayWithHeadInHands->SetSwaying(step == MayStep::ThrownOut);
}

void QVStory9OnStart::ShowStreetFigures(bool atOnce) {
  constexpr float kDissolveSeconds = 3;
  const auto show = [atOnce](bool inView, std::initializer_list<QVShowObjectWithEffect*> figures) {
    for (auto* figure : figures)
      inView && !atOnce ? figure->ShowObject(kDissolveSeconds) : figure->ShowObjectFromSave();
  };
  // In state 0 both groups dissolve in. In state 3 just May and her dog do, and in state 1 just
  // the busker and his things. Figures out of view are still shown, without the effect.
  show(FloorIsAt(kPavementFloor, {0, 3}), {mayOutsidePresentShow, dogOutsidePresentShow});
  show(FloorIsAt(kPavementFloor, {0, 1}),
       {bastardOutsidePresentShow, bastardGuitarPt1OutsidePresentShow, bastardRadioOutsidePresentShow});
}

void QVStory9OnStart::sneakyUpdateWindowMesh() { mayWindowMeshFilter->mesh = mayWindowMesh; }

void QVStory9OnStart::UpdateDressing(int step) {
  // The dinner steps count as later than Busking, so they keep the dressing of the thrown-out past
  // and the busking present.
  if (step < MayStep::Goodbye || step > MayStep::DinnerOver) return;
  mayDressingPast01234->SetActive(step < MayStep::ThrownOut);
  mayDressingPast56->SetActive(step >= MayStep::ThrownOut);
  mayDressingPresent012345->SetActive(step < MayStep::Busking);
  mayDressingPresent6->SetActive(step >= MayStep::Busking);
}

void QVStory9OnStart::Refresh(int step) {
  if (step >= MayStep::ThrownOut) sneakyUpdateWindowMesh();
  mayCellLightPast->SetActive(step < MayStep::DinnerInvited);
  mayCellLightPresent->SetActive(step < MayStep::DinnerWaiting);
  // This follows the story's own step and not the argument, so a refresh for another step leaves
  // the dog where the story has it.
  dogByDogHouseObject->SetActive(StepOf(StoryId::May) < MayStep::Busking);
}

}  // namespace ondrevo
