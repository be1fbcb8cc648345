/*
 * Puts the running game into a chosen hour and photographs it with the game's own camera moved to
 * the viewpoint. SetHour comes before the shots, since it frees the camera from the game's tweens.
 */
#include "outdoors.h"

#include <fmt/core.h>

#include "core/game.h"
#include "engine/time/tween.h"
#include "screens/main_menu_controller.h"

namespace ondrevo {

void SetHour(Gallery& gallery, Hour hour) {
  const bool day = hour == Hour::Morning || hour == Hour::Afternoon;
  Game().gameState = State::IgnoreMe;
  // A tween still running would go on moving the camera during the shots.
  tween::Cancel(*Game().mainCameraObject);
  // Hours and sections are not matched by name: Night sets the intro section, and Snow sets the
  // night section.
  Game().gameSectionIntro = hour == Hour::Night;
  Game().gameSectionMorning = hour == Hour::Morning;
  Game().gameSectionAfternoon = hour == Hour::Afternoon;
  Game().gameSectionNight = hour == Hour::Snow;
  Game().SetTimeOfDayToDay(day, false);
  Game().mainMenuController->menuJimObject->SetActive(false);
  Game().mainMenuController->menuJimWifeObject->SetActive(false);
  Game().ToggleRain(false);
  Game().ToggleSnow(hour == Hour::Snow);
  gallery.Run(4);
}

void ShootFromRig(Gallery& gallery, float height, float yaw, const std::string& label) {
  Game().mainCameraObject->SetPosition({0, height, 0}).SetEuler({0, yaw, 0});
  gallery.Run(0.05F);
  gallery.Shoot(label.empty() ? fmt::format("Height {}, bearing {}", height, yaw) : label, View::FromRig(height, yaw));
}

}  // namespace ondrevo
