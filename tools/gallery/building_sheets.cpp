// The building from outside, as the player sees it.

#include "controls/look_inside_controller.h"
#include "outdoors.h"
#include "world/building/building.h"

namespace ondrevo {
namespace {

// The position in the list is the floor's number, so {0, 1, 2, 0, 0, 0} puts floor 1 in state 1
// and floor 2 in state 2.
void PlaceFloors(const FloorStates& states) {
  for (int floor = 0; floor < kFloorCount; ++floor) Blocks().PlaceFloor(floor, states[floor]);
}

// Starts a fresh world, lets it run for two seconds, and only then sets the hour and the floors,
// so each sheet begins from the same building.
Building& StartAt(Gallery& gallery, Hour hour) {
  Scene& scene = gallery.World();
  gallery.Run(2);
  SetHour(gallery, hour);
  PlaceFloors({});
  return scene.Single<Building>();
}

void ShootAllRound(Gallery& gallery, Hour hour) {
  gallery.Layout(4, 480, 360);
  StartAt(gallery, hour);
  for (const float height : {14.0F, 7.5F, 1.0F}) {
    // Eight yaws, 0 to 315, at each of three heights make 24 views. With four columns, each height
    // fills two rows.
    for (int yaw = 0; yaw < 360; yaw += 45) ShootFromRig(gallery, height, float(yaw));
  }
}

/// With a wide lens, from this side of the neighbouring houses.
View WholeBuilding(float yaw) {
  // Looking down by 4 degrees from 27 away puts the eye about 1.9 above the target, near y = 10.9.
  View view = View::Around({0, 9, 0}, 27, yaw, 4);
  view.fieldOfView = 48;
  return view;
}

const Sheet kByDay("building-day", [](Gallery& gallery) { ShootAllRound(gallery, Hour::Morning); });
const Sheet kByNight("building-night", [](Gallery& gallery) { ShootAllRound(gallery, Hour::Night); });

const Sheet kTurning("building-turning", [](Gallery& gallery) {
  Building& building = StartAt(gallery, Hour::Morning);
  building.floorControls[3]->ShowAllCells();
  // Set straight on the floor's transform, since a floor state can't be asked for a turn caught
  // halfway.
  building.floors[3]->SetLocalEuler({0, 40, 0});
  gallery.Shoot("A floor half turned", View::FromRig(6.5F, 80));
  // FlashCurrentFloor is not told which floor to light, so the selection has to come first.
  Blocks().selectedFloor = 3;
  Blocks().FlashCurrentFloor(true);
  gallery.Shoot("From the other side, highlighted", View::FromRig(7.5F, 280));
  Blocks().FlashCurrentFloor(false);
  // Places the floors again after the 40 degrees set by hand, ahead of the look-in shots.
  PlaceFloors({});
  for (const Quarter quarter : {Quarter::Jim, Quarter::May}) {
    QVLookInsideController& lookIn = *building.LookIn(quarter);
    lookIn.canLookInPast = lookIn.canLookInPresent = true;
    lookIn.UpdateLookInButtons();
    // Opens Jim's and closes May's; the wait below gives both time to get there.
    lookIn.SetLookInStatusTo(quarter == Quarter::Jim);
  }
  gallery.Run(1.5F);
  ShootFromRig(gallery, 3, 325, "A look-in, open");
  ShootFromRig(gallery, 3, 130, "A look-in, closed");
});

const Sheet kAlignments("building-alignments", [](Gallery& gallery) {
  gallery.Layout(4, 500, 800);
  StartAt(gallery, Hour::Morning);
  // Every shot places all the floors anew, so none inherits the alignment of the one before.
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
