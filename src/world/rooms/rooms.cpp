/*
 * Furnishes the indoor quarters of the building in every era. BuildRooms walks over quarters and
 * eras, hides each cell's bare room and has Furnish pick the function that fills a Room. The
 * result goes into the Rooms directory and its lamp into the game manager's list, so both singles
 * and the building's cells must exist beforehand.
 */
#include "world/rooms/rooms.h"

#include "core/game_manager.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "world/building/building.h"
#include "world/rooms/carrie.h"
#include "world/rooms/dennis.h"
#include "world/rooms/ground_floor.h"
#include "world/rooms/jack.h"
#include "world/rooms/jim.h"
#include "world/rooms/john.h"
#include "world/rooms/julie.h"
#include "world/rooms/kim.h"
#include "world/rooms/leroy.h"
#include "world/rooms/may.h"
#include "world/rooms/neighbour.h"
#include "world/rooms/tom_and_jess.h"
#include "world/rooms/vera.h"

namespace ondrevo {
namespace {

/// In the order of `Quarter`, from the floor below the roof.
constexpr void (*kFurnishers[kQuarterCount - kQuartersPerFloor])(Room&, Era) = {
    // clang-format off
    FurnishKimsFlat,     FurnishNeighboursFlat, FurnishVerasLivingRoom,    FurnishVerasDiningRoom,
    FurnishJohnsBedroom, FurnishJohnsFlat,      FurnishJacksFlat,          FurnishDennisFlat,
    FurnishJuliesFlat,   FurnishCarriesFlat,    FurnishTomAndJessBedroom, FurnishTomAndJessLivingRoom,
    FurnishJimsFlat,     FurnishLeroysFlat,     FurnishMaysFlat,           FurnishJimsWorkshop,
    FurnishEntrance,     FurnishStore,          FurnishLaundry,            FurnishBar,
    // clang-format on
};

}  // namespace

Furnishing Furnish(Object& cell, Quarter quarter, Era era) {
  Room room(cell);
  // The table leaves out the roof, whose quarters come first in `Quarter`, hence the subtraction.
  // A roof quarter would give a negative index, so callers have to skip it as BuildRooms does. A
  // new quarter needs its entry at the matching place, as a missing one leaves a null pointer at
  // the end.
  kFurnishers[int(quarter) - kQuartersPerFloor](room, era);
  return room.Finish();
}

void BuildRooms(Scene& scene) {
  scene.Single<QVGameManager>().cellLightIntensity = 1.5F;
  for (const Quarter quarter : kQuarters) {
    if (FloorOf(quarter) == kRoofFloor) continue;
    for (const Era era : kEras) {
      Cell& cell = scene.Single<Building>().CellOf(quarter, era);
      cell.bareRoom->enabled = false;
      const Furnishing furnishing = Furnish(*cell.object, quarter, era);
      scene.Single<Rooms>().Of(quarter, era) = furnishing;
      scene.Single<QVGameManager>().cellLights.push_back(furnishing.lamp->Get<Light>());
    }
  }
}

}  // namespace ondrevo
