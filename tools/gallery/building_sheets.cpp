// The building from outside, as the player sees it.

#include <fmt/format.h>

#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "gallery.h"
#include "world/building/building.h"
#include "world/camera_rig.h"

namespace ondrevo {
namespace {

void PlaceFloors(const FloorStates& states) {
  for (int floor = 0; floor < kFloorCount; ++floor) Blocks().PlaceFloor(floor, states[floor]);
}

Building& StartInDaylight(Gallery& gallery, bool day = true) {
  Scene& scene = gallery.World();
  gallery.Run(1);
  Game().SetTimeOfDayToDay(day, false);
  PlaceFloors({});
  gallery.Run(0.2F);
  return scene.Single<Building>();
}

/// Takes the real rig along, since the look-in buttons turn towards it.
void ShootFromRig(Gallery& gallery, const std::string& label, float height, float yaw) {
  Scene::Get().Single<CameraRig>().rig->SetPosition(kUp * height).SetEuler({0, yaw, 0});
  gallery.Run(0);
  gallery.Shoot(label, View::FromRig(height, yaw));
}

void ShootAllRound(Gallery& gallery, bool day) {
  gallery.Layout(4, 480, 360);
  StartInDaylight(gallery, day);
  for (const float height : {14.0F, 7.5F, 1.0F}) {
    for (int yaw = 0; yaw < 360; yaw += 45) {
      ShootFromRig(gallery, fmt::format("height {}, bearing {}", height, yaw), height, float(yaw));
    }
  }
}

View WholeBuilding(float yaw) { return View::Around({0, 9.2F, 0}, 42, yaw, 6); }

const Sheet kByDay("building-day", [](Gallery& gallery) { ShootAllRound(gallery, true); });
const Sheet kByNight("building-night", [](Gallery& gallery) { ShootAllRound(gallery, false); });

const Sheet kTurning("building-turning", [](Gallery& gallery) {
  Building& building = StartInDaylight(gallery);
  building.floorControls[3]->ShowAllCells();
  building.floors[3]->SetLocalEuler({0, 40, 0});
  gallery.Shoot("A floor half turned", View::FromRig(6.5F, 80));
  gallery.Shoot("From the other side", View::FromRig(7.5F, 280));
  PlaceFloors({});
  for (const Quarter quarter : {Quarter::Jim, Quarter::May}) {
    QVLookInsideController& lookIn = *building.LookIn(quarter);
    lookIn.canLookInPast = lookIn.canLookInPresent = true;
    lookIn.UpdateLookInButtons();
    lookIn.SetLookInStatusTo(quarter == Quarter::Jim);
  }
  gallery.Run(1.5F);
  ShootFromRig(gallery, "A look-in, open", 3, 325);
  ShootFromRig(gallery, "A look-in, closed", 3, 130);
});

const Sheet kAlignments("building-alignments", [](Gallery& gallery) {
  gallery.Layout(4, 500, 800);
  StartInDaylight(gallery);
  const auto shoot = [&](const char* label, const FloorStates& states, float yaw) {
    PlaceFloors(states);
    gallery.Shoot(label, WholeBuilding(yaw));
  };
  shoot("The fire escapes, joined", {0, 0, 0, 0, 0, 0}, 335);
  shoot("In the past a flight is missing", {2, 2, 2, 2, 2, 2}, 160);
  shoot("The drain pipe, joined", {0, 1, 2, 0, 0, 0}, 105);
  shoot("Dennis above Leroy", {0, 0, 0, 0, 2, 0}, 255);
});

}  // namespace
}  // namespace ondrevo
