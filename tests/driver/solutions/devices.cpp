/*
 * Opens the two power boxes and enters the street camera, doing only what is still to be done. Key
 * and box are checked separately, so a call with the key in hand goes straight to the box.
 */
#include "world/devices/devices.h"

#include "driver/solutions/solutions.h"

namespace ondrevo {
namespace {

void FetchKey(Solver& player, std::string_view key, GameState heldUp) {
  // The workshop is looked into in whichever era its floor now shows, so no floor has to be turned
  // for a key.
  const bool inPast = EraOf(Quarter::JimWorkshop, FloorState(FloorOf(Quarter::JimWorkshop))) == Era::Past;
  player.LookIn(inPast ? "Look In Jim Workshop Past" : "Look In Jim Workshop Present");
  player.Select(key);
  player.Until(heldUp);
  player.Do([&] { return player.Settle(); });
}

void Unlock(Solver& player, std::string_view box) {
  player.Select(box);
  player.Do([&] { return player.Settle(); });
}

}  // namespace

void solutions::OpenYellowBox(Solver& player) {
  if (!Game().hasPowerBoxYellowKey) FetchKey(player, "Yellow Key", State::DismissYellowKey);
  if (!Game().powerBoxYellowOpened) Unlock(player, "Floor 1 Power Box");
}

void solutions::OpenGreenBox(Solver& player) {
  if (!Game().hasPowerBoxGreenKey) FetchKey(player, "Green Key", State::DismissGreenKey);
  if (!Game().powerBoxGreenOpened) Unlock(player, "Roof Power Box");
}

void solutions::EnterStreetCamera(Solver& player) {
  // Already being at the camera ends the call. Otherwise the yellow box comes first, then the
  // floor, then the camera.
  if (Game().gameState == State::InSecurityCameraFloor2) return;
  OpenYellowBox(player);
  player.Turn(FloorOf(kStreetCameraCorner), kStreetCameraOverKennel);
  player.Select("Security Camera Floor 2");
  player.Until(State::InSecurityCameraFloor2);
}

}  // namespace ondrevo
