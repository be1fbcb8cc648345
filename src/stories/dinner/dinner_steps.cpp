#include "stories/dinner/dinner_steps.h"

#include <fmt/core.h>

#include <algorithm>

#include "scenery/dissolve.h"
#include "screens/game_finished.h"

namespace ondrevo {
namespace {

constexpr int kVerasFloor = 1;
constexpr float kSeatingSeconds = 3;
constexpr float kFinishDelay = 2;

int Role(const DinnerHousehold& household, int step) { return step - household.firstStep; }

bool IsWaiting(const DinnerHousehold& household) {
  return StepOf(household.head) == household.firstStep + DinnerRole::Wait;
}

}  // namespace

std::string DinnerPhoto(const DinnerHousehold& household, int half) {
  return fmt::format("11-{}-{}", household.pair, half);
}

void SeatAtTheTable(const std::vector<QVShowObjectWithEffect*>& people, bool atOnce) {
  // The past side of her dining room faces the camera in these states, and there the guests are seen to arrive.
  const bool tableInView = FloorIsAt(kVerasFloor, {0, 3});
  for (QVShowObjectWithEffect* person : people) {
    tableInView && !atOnce ? person->ShowObject(kSeatingSeconds) : person->ShowObjectFromSave();
  }
}

void HouseholdDinnerSteps::Enter(int step) {
  const int role = Role(household, step);
  if (role < DinnerRole::Move || role > DinnerRole::Done) return;
  switch (role) {
    case DinnerRole::Seated:
      // The followers first, so that their members are in the scene to be faded in with the rest.
      SetFollowers(step);
      SeatAtTheTable(seated, false);
      if (StepOf(StoryId::Vera) == VeraStep::Waiting) SetStep(StoryId::Vera, VeraStep::Seated);
      return;
    case DinnerRole::SecondHalf:
      // So that the step's own start does not hand control back under the photograph.
      Stories().anAnimationIsPlaying = true;
      SetFollowers(step);
      RevealSecondHalf();
      return;
    case DinnerRole::Wait:
      SetFollowers(step);
      TryTheFinale();
      return;
    default:
      SetFollowers(step);
  }
}

void HouseholdDinnerSteps::Restore(int step) {
  if (Role(household, step) == DinnerRole::Seated) SeatAtTheTable(seated, true);
}

void HouseholdDinnerSteps::SetFollowers(int step) const {
  for (const Follower& follower : followers) SetStep(follower.story, step + follower.offset);
}

void HouseholdDinnerSteps::RevealSecondHalf() const {
  SetState(State::IgnoreMe);
  UpdateHUD();
  PlaySound(kAcceptSound);
  ondrevo::RevealSecondHalf(DinnerPhoto(household, 1), household.head, QuestionMark::Yes);
}

void GuestSeatStep::Enter(int step) {
  if (step == seatStep) SeatAtTheTable(seated, false);
}

void GuestSeatStep::Restore(int step) {
  if (step == seatStep) SeatAtTheTable(seated, true);
}

void TryTheFinale() {
  if (!std::ranges::all_of(kHouseholds, IsWaiting)) return;
  for (const DinnerHousehold& household : kHouseholds) SetStep(household.head, household.firstStep + DinnerRole::Done);
  SetStep(StoryId::Vera, VeraStep::Laid);
}

void QVStory11OnStart::Enter(int step) {
  switch (step) {
    case VeraStep::Waiting:
      for (const DinnerHousehold& household : kHouseholds) SetStep(household.head, household.firstStep);
      break;
    case VeraStep::Seated:
      SeatAtTheTable({veraPastShow}, false);
      break;
    case VeraStep::Laid:
      // Nothing is saved from here until the finish is confirmed: a game left during the finish resumes at the last
      // invitation, and so still reaches the ending.
      Game().dontSaveRightNow = true;
      FinishStory(kFinishDelay);
      break;
    default:
      break;
  }
}

void QVStory11OnStart::Restore(int step) {
  if (step == VeraStep::Seated) SeatAtTheTable({veraPastShow}, true);
}

void QVStory11OnStart::UpdateDressing(int step) {
  veraTableEmptyPresent->SetActive(step < VeraStep::Laid);
  veraTableFullPresent->SetActive(step == VeraStep::Laid);
}

void QVStory11OnStart::Refresh(int /*step*/) { Game().ToggleSnow(true); }

void QVVeraStoryFinished::GoOn() {
  Stories().anAnimationIsPlaying = false;
  After(1, [this] {
    // The one save of the finish, so that a game left during the ending continues at the laid table.
    Game().dontSaveRightNow = false;
    Game().SaveGameJSON();
    Game().dontSaveRightNow = true;
    gameFinished->GameFinished();
  });
}

}  // namespace ondrevo
