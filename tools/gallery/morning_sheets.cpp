/*
 * Continues two saved mornings, drives the player to a chosen moment and photographs the building
 * there. Two sheets play on until both halves of a puzzle are in place and then shoot a list of
 * alignments; the third opens four rooms straight from the save. Each needs its Solver and
 * BeginMorning before any other move.
 */
#include "morning_sheets.h"
#include "core/load_save_debug.h"
#include "driver/solutions/solutions.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "stories/morning/boom_box.h"
#include "stories/morning/john_story.h"
#include "stories/morning/leroy_dennis_story.h"

/// Leroy's and John's puzzles at the moment before their last tap, in every alignment that they allow, and the
/// morning's flats opened, to look for what does not belong inside ("morning-rooms").
namespace ondrevo {
namespace {

using Presets = QVGameLoadSaveDebug;

// Dennis's step says nothing about Leroy, so kBalconies waits for this as well.
bool IsLeroyReady() {
  return OnHead<QVLeroyBoomBoxManager>(StoryId::Leroy)->leroyBoomBoxIsOn &&
         OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy)->isStandingUp;
}

const Sheet kBalconies("morning-alignments-leroy", [](Gallery& gallery) {
  Solver player(gallery.Play(), 1);
  BeginMorning(gallery, player, &Presets::CreateDennisLeroySave);
  player.Do([&] {
    return player.PlayUntil([] { return StepOf(StoryId::Dennis) == DennisStep::Balcony && IsLeroyReady(); }, "leroy");
  });
  // The ground floor is kept one state behind Leroy's: 1 gives (1 + 3) % 4 = 0, and 2 gives 1.
  // Adding 3 instead of subtracting 1 keeps state 0 from going negative.
  const auto balconies = [](int leroy, int dennis) {
    return Alignment{fmt::format("Leroy's floor at {}, Dennis's at {}", leroy, dennis),
                     {{kLeroysFloor, leroy}, {kGroundFloor, (leroy + 3) % 4}, {kDennisFloor, dennis}},
                     BaseHeight(Quarter::Leroy) + 3.8F,
                     float(Bearing(Quarter::Leroy, Face::Left, leroy))};
  };
  const auto cables = [](int leroy) {
    return Alignment{fmt::format("the cables, Leroy's floor at {}", leroy),
                     {{kLeroysFloor, leroy}, {kGroundFloor, (leroy + 3) % 4}},
                     1.5F,
                     float(Bearing(Quarter::Leroy, Face::Left, leroy))};
  };
  // Floors are not turned back between shots, so the cables, which leave Dennis's floor alone,
  // come first. In both balcony pairs Dennis is two states past Leroy, modulo 4.
  ShootAlignments(gallery, player, {cables(1), cables(2), balconies(1, 3), balconies(2, 0)});
});

// Only the first alignment turns floors. The other two have empty lists and rely on it having gone
// before, changing just the height and the bearing.
const Sheet kWindowOverTheBar("morning-alignments-john", [](Gallery& gallery) {
  Solver player(gallery.Play(), 1);
  BeginMorning(gallery, player, &Presets::CreateJohnAndFatherSave);
  player.Do([&] {
    return player.PlayUntil(
        [] {
          return StepOf(StoryId::John) == JohnStep::AtWindow && StepOf(StoryId::JohnsFather) == FatherStep::Outside;
        },
        "john");
  });
  // Both faces look towards bearing 0. A screen holds two and a half storeys, so the player sees the window, then the
  // bar below it.
  ShootAlignments(gallery, player,
                  {{"John's window over the bar: the window", {{2, 1}, {kGroundFloor, 1}}, 9, 0},
                   {"the bar below it", {}, 1.5F, 0},
                   {"the two from the corner", {}, 5, 25}});
});

// The button is both what LookIn is asked for and the caption of the tile.
struct Room {
  Quarter quarter;
  Era era;
  std::string button;
};

const Sheet kRooms("morning-rooms", [](Gallery& gallery) {
  Solver player(gallery.Play(), 1);
  BeginMorning(gallery, player, &Presets::CreateJohnAndFatherSave);
  const Room rooms[] = {
      {Quarter::John, Era::Past, "Look In John Past"},
      {Quarter::JohnBedroom, Era::Present, "Look In John Room Present"},
      {Quarter::Bar, Era::Present, "Look In John Father Present"},
      {Quarter::Carrie, Era::Past, "Look In Carrie Past"},
  };
  for (const Room& room : rooms) {
    solutions::BringInto(player, room.quarter, room.era);
    // The bearing depends on the state that the floor is in now, so it is worked out after
    // BringInto and not kept in the table.
    player.Look(BaseHeight(room.quarter) + 1.5F, float(Bearing(room.quarter, FloorState(FloorOf(room.quarter)))));
    player.LookIn(room.button);
    player.Wait(1.5F);
    gallery.Add(room.button, gallery.GetEngine().ReadFrame());
  }
  // A failure is logged rather than thrown: the tiles already added stay, and the program ends
  // with 1.
  if (const Outcome outcome = player.Settle(); !outcome) log::Error("Could not open the rooms: {}", outcome.why);
});

}  // namespace
}  // namespace ondrevo
