#pragma once

#include "core/game.h"
#include "core/load_save_debug.h"
#include "driver/solver.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "world/building/plan.h"

/// What the sheets of the morning's alignments share: a puzzle continued from its preset, and the building shot in
/// each alignment as the player would look at it.
namespace ondrevo {

struct Alignment {
  std::string label;
  /// Floor and state, turned in this order.
  std::vector<std::pair<int, int>> floors;
  float height, yaw;
};

inline void BeginMorning(Gallery& gallery, Solver& player, void (QVGameLoadSaveDebug::*preset)()) {
  gallery.Layout(3, 640, 360);
  player.Until(State::Splash);
  (Scene::Get().Single<QVGameLoadSaveDebug>().*preset)();
  player.Do([&] { return player.driver.Continue(); });
  player.Do([&] { return player.Settle(); });
}

inline void ShootAlignments(Gallery& gallery, Solver& player, const std::vector<Alignment>& alignments) {
  for (const Alignment& alignment : alignments) {
    for (const auto& [floor, state] : alignment.floors) player.Turn(floor, state);
    player.Look(alignment.height, alignment.yaw);
    player.Wait(2);
    gallery.Add(alignment.label, gallery.GetEngine().ReadFrame());
  }
  if (const Outcome outcome = player.Settle(); !outcome) log::Error("Could not show the morning: {}", outcome.why);
}

}  // namespace ondrevo
