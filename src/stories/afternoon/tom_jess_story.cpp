/*
 * Carries out what each step of the Tom and Jess story sets off. Enter plays a step live, with
 * dissolves, delays and cut scenes, while Restore puts a saved step back without the waiting.
 * UpdateDressing and Refresh work from the step number alone, so they give the same flat on either
 * path. The alignment tests serve the air conditioner and the drain pipe.
 */
#include "stories/afternoon/tom_jess_story.h"

#include <algorithm>

#include "controls/block_manager.h"
#include "engine/animation/animator.h"
#include "scenery/dissolve.h"

namespace ondrevo {
namespace {

constexpr int kFlatFloor = 3;
/// Vera's dining room, where the dinner is.
constexpr int kVerasFloor = 1;
/// The dissolve of the figures who come in.
constexpr float kShowSeconds = 3;

// Leaves out element 0 and compares the next three exactly, in order. States of {2, 3, 1, 0}
// become {3, 1, 0}, which suits the drip but not the pipe.
bool FloorsUnderRoofAre(std::initializer_list<std::array<int, 3>> alignments) {
  const auto states = Blocks().ReturnFloorStates();
  const std::array<int, 3> now{states[1], states[2], states[3]};
  return std::ranges::find(alignments, now) != alignments.end();
}

}  // namespace

bool IsBedroomAlignedForDrip() { return FloorsUnderRoofAre({{3, 1, 0}, {3, 2, 0}, {0, 2, 1}, {0, 3, 1}}); }

bool IsBedroomAlignedForPipe() { return FloorsUnderRoofAre({{1, 2, 0}, {2, 3, 1}}); }

void ShownFigures::Show(bool dissolve) const {
  for (QVShowObjectWithEffect* show : shows) dissolve ? show->ShowObject(kShowSeconds) : show->ShowObjectFromSave();
}

void QVStory10OnStart::PauseAnimatorAfter(Animator& animator, float delay) {
  animator.enabled = true;
  // Holds the animator by reference, so it must outlive the delay. It runs briefly first, so that
  // she freezes in a pose of her animation.
  After(delay, [&animator] { animator.enabled = false; });
}

void QVStory10OnStart::Enter(int step) {
  switch (step) {
    case TomJessStep::Window:
      PauseAnimatorAfter(*idleAnimator0, 0.25F);
      break;
    case TomJessStep::Inside:
      // This step has no scene of its own and passes straight on to the next.
      Advance(StoryId::TomJess);
      break;
    case TomJessStep::Planting:
      // The figures dissolve in if the flat's floor stands at 0, and at 2 for the mended pot. At
      // another turn they are simply there.
      figuresAtPlanting.Show(FloorState(kFlatFloor) == 0);
      break;
    case TomJessStep::Growing:
      SetState(State::IgnoreMe);
      plantCutScene1->ShowPlantCutScene1();
      break;
    case TomJessStep::Falling:
      SetState(State::IgnoreMe);
      plantCutScene2->ShowPlantCutScene2();
      break;
    case TomJessStep::GoInPresent:
      After(3, [] { Game().ToggleRain(false); });
      break;
    case TomJessStep::Mended:
      figuresAtMended.Show(FloorState(kFlatFloor) == 2);
      PauseAnimatorAfter(*idleAnimator9, 0.5F);
      break;
    case TomJessStep::Done:
      FinishStory(2);
      break;
    case TomJessStep::DinnerSeated:
      if (jessPastShow)
        FloorIsAt(kVerasFloor, {3, 0}) ? jessPastShow->ShowObject(kShowSeconds) : jessPastShow->ShowObjectFromSave();
      break;
    default:
      break;
  }
}

// Steps without a case here need nothing put back: the cut scenes are not replayed, and Inside
// does not advance again. The rain stops at once instead of after three seconds.
void QVStory10OnStart::Restore(int step) {
  switch (step) {
    case TomJessStep::Window:
      PauseAnimatorAfter(*idleAnimator0, 0.25F);
      break;
    case TomJessStep::Planting:
      figuresAtPlanting.Show(false);
      break;
    case TomJessStep::GoInPresent:
      Game().ToggleRain(false);
      break;
    case TomJessStep::Mended:
      figuresAtMended.Show(false);
      PauseAnimatorAfter(*idleAnimator9, 0.5F);
      break;
    case TomJessStep::DinnerSeated:
      if (jessPastShow) jessPastShow->ShowObjectFromSave();
      break;
    default:
      break;
  }
}

void QVStory10OnStart::UpdateDressing(int step) {
  // Outside this range the dressing stays as it was last set.
  if (step < TomJessStep::Window || step > TomJessStep::DinnerOver) return;
  // Planting (3) gives phase 0, Drip (4) and Growing (5) give 1, and Rain (6) onwards gives 2.
  // Exactly one of the three dressings is then active.
  const size_t phase = step <= TomJessStep::Planting ? 0 : step <= TomJessStep::Growing ? 1 : 2;
  for (size_t i = 0; i < bedroomDressingPast.size(); ++i) bedroomDressingPast[i]->SetActive(i == phase);
}

void QVStory10OnStart::Refresh(int step) {
  // Both sets are on up to step 10, only the present one at 11, and neither from 12 on.
  SetActive(cellLightsPast, step <= TomJessStep::Done);
  SetActive(cellLightsPresent, step < TomJessStep::DinnerSeated);
}

}  // namespace ondrevo
