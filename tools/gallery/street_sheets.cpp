/*
 * Registers five sheets of the street, each a namespace-scope constant that joins a name to a
 * callback. Four of them build the world and let it run before the first picture; the fifth sets
 * single models in a studio. An hour, once set, holds for the shots after it, so the order of
 * SetHour and the shots matters.
 */
#include "core/game.h"
#include "gallery.h"
#include "outdoors.h"
#include "world/street/furniture.h"
#include "world/street/vehicles.h"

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
  // Four hours with three shots each make twelve pictures, in the same order for each hour so that
  // they can be compared.
  for (const Hour hour : {Hour::Night, Hour::Morning, Hour::Afternoon, Hour::Snow}) {
    SetHour(gallery, hour);
    ShootFromRig(gallery, 3, 55);
    ShootFromRig(gallery, 9, 270);
    // The third view differs at night: 26 with a yaw of 0, against 15 with a yaw of 170 at the
    // other hours.
    ShootFromRig(gallery, hour == Hour::Night ? 26 : 15, hour == Hour::Night ? 0 : 170);
  }
});

const Sheet kSky("street-sky", [](Gallery& gallery) {
  gallery.Layout(2, 960, 540);
  gallery.World();
  gallery.Run(2);
  SetHour(gallery, Hour::Night);
  ShootFromRig(gallery, 38, 280);
  ShootFromRig(gallery, 16, 0);
  SetHour(gallery, Hour::Afternoon);
  ShootFromRig(gallery, 16, 300);
  SetHour(gallery, Hour::Snow);
  ShootFromRig(gallery, 14, 250);
});

const Sheet kThings("street-things", [](Gallery& gallery) {
  using namespace street;
  gallery.Layout(4, 400, 400);
  // The models are built once, here, and live until the callback ends.
  const std::pair<const char*, Model> things[] = {{"Bus", Bus()},
                                                  {"Car, past", ParkedCar(Era::Past, palette::Denim)},
                                                  {"Car, present", ParkedCar(Era::Present, palette::Red)},
                                                  {"Dog house", DogHouse()},
                                                  {"Newspapers, past", NewspaperStand(Era::Past)},
                                                  {"Newspapers, present", NewspaperStand(Era::Present)},
                                                  {"Twin lamp", TwinLamp().Turned(90)},
                                                  {"Tree", Tree(6, palette::Leaf, 1)}};
  for (const auto& thing : things) {
    // Captures by reference, which holds because the scene is furnished before Studio returns: the
    // next line already looks for "Thing" in it.
    Scene& scene = gallery.Studio([&thing](Scene& scene) { Place(scene.Root(), "Thing", thing.second); });
    gallery.Shoot(thing.first, View::Of(*scene.Find("Thing"), 220));
  }
});

const Sheet kStreet("street-round", [](Gallery& gallery) {
  gallery.Layout(3, 640, 360);
  gallery.World();
  gallery.Run(2);
  SetHour(gallery, Hour::Morning);
  gallery.Run(45);
  // Eight yaws from 0 to 315; 360 would repeat the first. With the view from above they make nine
  // pictures, three full rows of three.
  for (int yaw = 0; yaw < 360; yaw += 45) ShootFromRig(gallery, 0.5F, float(yaw));
  gallery.Shoot("From above", View::Around({0, 0, 0}, 75, 250, 38));
});

}  // namespace
}  // namespace ondrevo
