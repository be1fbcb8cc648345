/*
 * Plays a real game through the driver and photographs the devices as they are tapped. It
 * continues from a preset save, plays Jim's story out, and then walks round the building in one
 * unbroken session, so each picture depends on the steps before it. The pictures are the game's
 * own frames, scaled down to the tiles only when the sheet is composed.
 */
#include "core/load_save_debug.h"
#include "driver/solutions/solutions.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "stories/morning/leroy_dennis_story.h"

/// The keys, the power boxes, the cameras, the phone, the newspapers, the billboard and Leroy's ladder, as a player
/// comes upon them.
namespace ondrevo {
namespace {

const Sheet kDevices("devices", [](Gallery& gallery) {
  gallery.Layout(3, 640, 360);
  Driver& driver = gallery.Play();
  Solver player(driver, 1);
  player.Until(State::Splash);
  Scene::Get().Single<QVGameLoadSaveDebug>().CreateJimSave();
  player.Do([&] { return driver.Continue(); });
  player.Do([&] { return player.PlayOut("jim"); });
  // Waits first and then reads the frame already drawn, leaving the game's resolution alone,
  // unlike ShootScreen.
  const auto shoot = [&](const std::string& label, float after = 0.6F) {
    player.Wait(after);
    gallery.Add(label, gallery.GetEngine().ReadFrame());
  };
  // The collider's name is also the tile's label.
  const auto showTap = [&](const std::string& collider, float after = 1) {
    player.Select(collider);
    shoot(collider, after);
  };

  player.Turn(kGroundFloor, 2);
  player.Look(0.5F, 350);
  showTap("Floor 1 Power Box", 0.5F);
  player.Turn(4, 1);
  player.Look(3, 220);
  showTap("Security Camera Floor 2");
  player.Look(3, 315);
  player.LookIn("Look In Jim Workshop Present");
  shoot("The workshop");
  showTap("Yellow Key");
  // Settles after the close view before the player looks elsewhere.
  player.Do([&] { return player.Settle(); });
  player.Look(0.5F, 350);
  // The same box as at the start, now that the Yellow Key has been tapped, with 1.6 s to show the
  // result against 0.5 s before.
  showTap("Floor 1 Power Box", 1.6F);
  solutions::EnterStreetCamera(player);
  shoot("The street camera");
  player.Do([&] { return player.Settle(); });

  solutions::OpenGreenBox(player);
  player.Turn(kRoofFloor, 3);
  player.Look(15, 0);
  shoot("The roof");
  showTap("Security Camera Roof");
  showTap("Mobile Phone On Roof");
  driver.TapAt({640, 360});
  shoot("Its screen");
  for (const char* stand : {"News Paper Stand Past", "News Paper Stand Present"}) {
    player.Do([&] { return player.Settle(); });
    showTap(stand);
  }
  player.Do([&] { return player.Settle(); });
  showTap("KTW Billboard");
  player.Turn(kLeroysFloor, 3);
  showTap("Leroy Ladder", 1.3F);
  // The one outcome that the sheet itself reports. On failure the tiles already taken stay in the
  // gallery.
  if (const Outcome outcome = player.Settle(); !outcome) log::Error("Could not show the devices: {}", outcome.why);
});

}  // namespace
}  // namespace ondrevo
