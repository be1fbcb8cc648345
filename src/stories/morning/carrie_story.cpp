/*
 * Puts Carrie's scenery into the state that belongs to a story step: the painting, the fan, the
 * dressings and the lights. Most of it turns on whether the step is before Done.
 */
#include "stories/morning/carrie_story.h"

#include "engine/render/renderer.h"
#include "stories/morning/carrie_painting.h"

namespace ondrevo {

void QVStory7OnStart::Enter(int step) {
  Restore(step);
  // Done on entering the step and not in Restore, so restoring alone does not finish the story.
  if (step == CarrieStep::Done) FinishStory(2);
}

void QVStory7OnStart::Restore(int step) {
  if (step <= CarrieStep::Done) HangThePainting(step);
}

/// A painting that dissolved away in an earlier try is back in its window; once she has it, it is gone from there.
void QVStory7OnStart::HangThePainting(int step) {
  const bool inWindow = step < CarrieStep::Done;
  carrieWindowArt->SetActive(inWindow);
  if (!inWindow) return;
  carrieWindowArtRendererPast->enabled = true;
  if (carrieWindowArtPresent->ActiveSelf()) carrieWindowArtRendererPresent->enabled = true;
}

void QVStory7OnStart::UpdateDressing(int step) {
  // The range runs from 0 to 11, since DinnerInvited is 5; outside it the dressings stay as they
  // are.
  if (step < CarrieStep::Window || step > CarrieStep::DinnerInvited + 6) return;
  const bool before = step < CarrieStep::Done;
  carrieDressingPresent0123->SetActive(before);
  carrieBarDressingPresent0123->SetActive(before);
  carrieDressingPresent4->SetActive(!before);
  carrieBarDressingPresent4->SetActive(!before);
}

void QVStory7OnStart::Refresh(int step) {
  if (step < CarrieStep::Done) {
    windowFanTapped->MakeSureTheFanIsOnWhilePuzzleIsActive();
  } else {
    windowFanTapped->TurnOffFanAfterPuzzleIsDone();
  }
  carrieCellLightPast->SetActive(true);
  // Her present light outlasts the puzzle by one step: still on at Done, off from DinnerInvited.
  carrieCellLightPresent->SetActive(step < CarrieStep::DinnerInvited);
}

}  // namespace ondrevo
