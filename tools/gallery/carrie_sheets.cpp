#include "gallery.h"
#include "morning_sheets.h"
#include "stories/morning/carrie_story.h"

/// Carrie's puzzle at the moment before its last tap, as the player sees the building then.
namespace ondrevo {
namespace {

const Sheet kTheFan("morning-alignments-carrie", [](Gallery& gallery) {
  Solver player(gallery.Play(), 1);
  BeginMorning(gallery, player, &QVGameLoadSaveDebug::CreateCarrieSave);
  player.Do([&] { return player.PlayUntil([] { return StepOf(StoryId::Carrie) == CarrieStep::Outside; }, "carrie"); });
  ShootAlignments(gallery, player,
                  {{"Carrie's window, the fan and the bar", {{3, 1}, {4, 3}, {kGroundFloor, 2}}, 4, 60},
                   {"the same, from the seam", {}, 4, 95}});
});

}  // namespace
}  // namespace ondrevo
