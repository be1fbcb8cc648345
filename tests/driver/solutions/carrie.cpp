/*
 * Plays the current step of one story: it brings the right quarter into the right era and selects
 * that step's collider. One call makes one step's moves, so the caller calls again as the story
 * moves on.
 */
#include "driver/solutions/solutions.h"
#include "engine/scene/scene.h"
#include "stories/morning/carrie_painting.h"
#include "stories/morning/carrie_story.h"

namespace ondrevo {

void solutions::Carrie(Solver& player) {
  switch (StepOf(StoryId::Carrie)) {
    case CarrieStep::Window:
      BringInto(player, Quarter::Carrie, Era::Past);
      player.Select("Collider - 7 - Carrie - 0");
      break;
    case CarrieStep::InBar:
      BringInto(player, Quarter::Bar, Era::Present);
      player.Select("Collider - 7 - Carrie Inside Present - 1");
      break;
    case CarrieStep::LeavesBar:
      BringInto(player, Quarter::Bar, Era::Present);
      player.Select("Collider - 7 - Carrie Inside Present - 2");
      player.Select("Path Arrow - 7 - Carrie - 2");
      break;
    default:
      // The three floors are turned only while the painting is not yet ready. Once it is, a
      // further call goes straight to the last collider.
      if (!Scene::Get().Single<QVCarrieArtWindowTapped>().artIsReadyForCarrie) {
        // Her past window over the fan, and both over the present bar: the wind carries the painting across.
        player.Turn(kCarriesFloor, kCarrieAligned);
        player.Turn(kFanFloor, kFanAligned);
        player.Turn(kBarFloor, kBarAligned);
        player.Select("Collider - 7 - Carrie Art Window - 3");
        player.Wait(1);
      }
      player.Select("Collider - 7 - Carrie Outside Present - 3");
  }
}

}  // namespace ondrevo
