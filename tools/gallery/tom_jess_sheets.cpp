/*
 * Plays one story from a save made for it and photographs it in two ways. While the two cut scenes
 * run, the solver's watcher adds frames by itself; between them a loop stops at each step, brings
 * the right room into view and takes deliberate glances. Both share the solver, so the watcher
 * also fires while the loop plays on. The solver must be played out at the end, or frames of a
 * late cut scene could be lost.
 */
#include <fmt/core.h>

#include "core/load_save_debug.h"
#include "driver/observations.h"
#include "driver/solutions/solutions.h"
#include "driver/solver.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "stories/afternoon/tom_jess_story.h"
#include "world/building/plan.h"

/// Tom and Jess's puzzle at the size a player sees it: each step as it waits for the player, looked at from in front
/// of the flat, and the two cut scenes second by second.
namespace ondrevo {
namespace {

constexpr int kFlatFloor = 3;

void ShowScenes(Gallery& gallery) {
  gallery.Layout(2, 960, 540);
  Driver& driver = gallery.Play();
  Outcome outcome = driver.Until(GameState::Splash);
  Scene::Get().Single<QVGameLoadSaveDebug>().CreateTomAndJessSave();
  if (outcome) outcome = driver.Continue();
  if (!outcome) return;
  Solver solver(driver, 1);
  int second = 0;
  solver.watcher = [&](const std::string& label) {
    const int step = StepOf(StoryId::TomJess);
    if (step != TomJessStep::Growing && step != TomJessStep::Falling) return;
    // Labelled calls are always shown, unlabelled ones every second time. The count moves on
    // unlabelled calls alone, because && stops at a label.
    if (label.empty() && ++second % 2 != 0) return;
    gallery.Add(fmt::format("step {} {}", step, label), gallery.GetEngine().ReadFrame());
  };
  // The bearing is worked out anew on each call, since the floor may have been turned since the
  // last one.
  const auto glance = [&](const std::string& label, Quarter quarter, float height, float turn) {
    solver.Look(height, float(Bearing(quarter, Face::Right, FloorState(kFlatFloor))) + turn);
    solver.Wait(1);
    gallery.Add(fmt::format("step {} {}", StepOf(StoryId::TomJess), label), gallery.GetEngine().ReadFrame());
  };
  for (int step = TomJessStep::Window; step <= TomJessStep::Done; ++step) {
    // Play can run past a step, hence >= here and the test for equality below, which passes over a
    // step that was jumped.
    if (!solver.PlayUntil([step] { return StepOf(StoryId::TomJess) >= step; }, "tom")) return;
    if (StepOf(StoryId::TomJess) != step || Game().gameState != GameState::InGame) continue;
    const bool livingRoom = step <= TomJessStep::Inside;
    const Quarter room = livingRoom ? Quarter::TomJessLivingRoom : Quarter::TomJessBedroom;
    // The living room is shown in the present; the bedroom in the past until GoInPresent.
    const bool now = livingRoom || step >= TomJessStep::GoInPresent;
    // During these two steps the floors stay as they are.
    if (step != TomJessStep::Drip && step != TomJessStep::Rain)
      solutions::BringInto(solver, room, now ? Era::Present : Era::Past);
    glance("the flat", room, BaseHeight(room) + 1, 0);
    if (step == TomJessStep::Drip || step == TomJessStep::Rain) glance("above", room, BaseHeight(room) + 4, 10);
    if (step == TomJessStep::Rain) glance("the air conditioner", room, BaseHeight(room) + 6.5F, 0);
  }
  if (const Outcome end = solver.PlayOut("tom"); !end) log::Error("Could not play Tom and Jess: {}", end.why);
}

// Writes straight into the table of sheets, where the others construct a Sheet.
const bool kSheet = [] {
  Sheet::All()["scenes-tom"] = ShowScenes;
  return true;
}();

}  // namespace
}  // namespace ondrevo
