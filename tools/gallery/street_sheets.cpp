#include "core/game.h"
#include "gallery.h"
#include "outdoors.h"

namespace ondrevo {
namespace {

const Sheet kTitle("street-title", [](Gallery& gallery) {
  gallery.Layout(1, 1280, 720);
  gallery.World();
  gallery.Run(3);
  gallery.ShootScreen("The title screen");
});

const Sheet kLights("street-lights", [](Gallery& gallery) {
  gallery.Layout(3, 640, 360);
  gallery.World();
  gallery.Run(2);
  for (const Hour hour : {Hour::Night, Hour::Morning, Hour::Afternoon, Hour::Snow}) {
    SetHour(gallery, hour);
    ShootFromRig(gallery, 3, 55);
    ShootFromRig(gallery, 9, 270);
    ShootFromRig(gallery, hour == Hour::Night ? 26 : 15, hour == Hour::Night ? 0 : 170);
  }
});

const Sheet kStreet("street-round", [](Gallery& gallery) {
  gallery.Layout(3, 640, 360);
  gallery.World();
  gallery.Run(2);
  SetHour(gallery, Hour::Morning);
  gallery.Run(45);
  for (int yaw = 0; yaw < 360; yaw += 45) ShootFromRig(gallery, 0.5F, float(yaw));
  gallery.Shoot("From above", View::Around({0, 0, 0}, 75, 250, 38));
});

}  // namespace
}  // namespace ondrevo
