#include <fmt/core.h>

#include "core/game.h"
#include "gallery.h"

namespace ondrevo {
namespace {

enum class Hour { Night, Morning, Afternoon, Snow };

void SetHour(Gallery& gallery, Hour hour) {
  const bool day = hour == Hour::Morning || hour == Hour::Afternoon;
  Game().gameState = State::IgnoreMe;
  Game().gameSectionIntro = hour == Hour::Night;
  Game().gameSectionMorning = hour == Hour::Morning;
  Game().gameSectionAfternoon = hour == Hour::Afternoon;
  Game().gameSectionNight = hour == Hour::Snow;
  Game().SetTimeOfDayToDay(day, false);
  Game().ToggleRain(false);
  Game().ToggleSnow(hour == Hour::Snow);
  gallery.Run(4);
}

void Shoot(Gallery& gallery, float height, float yaw) {
  Game().mainCameraObject->SetPosition({0, height, 0}).SetEuler({0, yaw, 0});
  gallery.Run(0.05F);
  gallery.Shoot(fmt::format("Height {}, bearing {}", height, yaw), View::FromRig(height, yaw));
}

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
    Shoot(gallery, 3, 55);
    Shoot(gallery, 9, 270);
    Shoot(gallery, hour == Hour::Night ? 26 : 15, hour == Hour::Night ? 0 : 170);
  }
});

const Sheet kStreet("street-round", [](Gallery& gallery) {
  gallery.Layout(3, 640, 360);
  gallery.World();
  gallery.Run(2);
  SetHour(gallery, Hour::Morning);
  gallery.Run(45);
  for (int yaw = 0; yaw < 360; yaw += 45) Shoot(gallery, 0.5F, float(yaw));
  gallery.Shoot("From above", View::Around({0, 0, 0}, 75, 250, 38));
});

}  // namespace
}  // namespace ondrevo
