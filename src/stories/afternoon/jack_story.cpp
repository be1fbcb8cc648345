#include "stories/afternoon/jack_story.h"

#include "stories/afternoon/jack_handlers.h"
#include "stories/afternoon/jack_window.h"

namespace ondrevo {

void QVStory8OnStart::Enter(int step) {
  switch (step) {
    case JackStep::BrokenRadio:
      jackWindowPastController->ShouldTheWindowBounce();
      break;
    case JackStep::Dance:
      jackWindowPastController->LockWindowInOpenPosition();
      break;
    case JackStep::Done:
      jackGirlfriendSway->shouldSway = false;
      jackGirlfriendSway->StopSwayingJackGirlfriend();
      FinishStory(2);
      break;
    default:
      break;
  }
}

void QVStory8OnStart::Restore(int step) {
  if (step == JackStep::BrokenRadio) jackWindowPastController->ShouldTheWindowBounce();
  // It was opened for good at the dance, so a game continued later finds it open too.
  if (step >= JackStep::Dance) jackWindowPastController->LockWindowInOpenPositionFromSave();
}

void QVStory8OnStart::UpdateDressing(int step) {
  // The last step has nothing of its own: it keeps the finished puzzle's dressing, also in a continued game.
  if (step == JackStep::Over) step = JackStep::Done;
  if (step < JackStep::Window || step > JackStep::Done) return;
  const bool grownUp = step >= JackStep::ThirdPhotograph;
  jackDressingPast0123456->SetActive(!grownUp);
  jackDressingPast789->SetActive(grownUp);
  jackDressingPresent012->SetActive(step < JackStep::BrokenRadio);
  jackDressingPresent3456->SetActive(step >= JackStep::BrokenRadio && step < JackStep::ThirdPhotograph);
  jackDressingPresent7->SetActive(step == JackStep::ThirdPhotograph);
  jackDressingPresent8->SetActive(false);
  jackDressingPresent9->SetActive(step == JackStep::Done);
}

void QVStory8OnStart::Refresh(int step) {
  jackCellLightPast->SetActive(true);
  jackCellLightPresent->SetActive(step < JackStep::Done);
}

void QVStory8OnEnd::Ended(int newStep) {
  // Each stroking stops as the step after its own begins, when its figure goes.
  switch (newStep) {
    case JackStep::BrokenRadio:
      jackStrokePhoto1->StopStrokingPhoto();
      break;
    case JackStep::Girlfriend:
      jackStrokePhoto2->StopStrokingPhoto();
      break;
    case JackStep::Done:
      jackStrokePhoto3->StopStrokingPhoto();
      break;
    default:
      break;
  }
}

void QVJackStoryFinished::GoOn() {
  GetObject().Get<QVStory8OnStart>()->sneakyUpdateDressing(JackStep::Over);
  SectionPuzzleFinish::GoOn();
}

}  // namespace ondrevo
