#include <fmt/core.h>

#include "core/load_save_debug.h"
#include "driver/observations.h"
#include "driver/solutions/solutions.h"
#include "driver/solver.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "stories/afternoon/jack_story.h"
#include "stories/afternoon/julie_kim_story.h"
#include "stories/afternoon/may_story.h"
#include "stories/afternoon/tom_jess_story.h"
#include "world/building/plan.h"
#include "world/devices/devices.h"

/// The afternoon's clues as the player comes upon them, at the distance of play: the way from Kim's keypad to the
/// phone on the roof, Jack's broken radio over Leroy's flat, the street camera over the kennel, and Tom and Jess's
/// drip and drain pipe, each lined up and out of line.
namespace ondrevo {
namespace {

using Presets = QVGameLoadSaveDebug;

class Clues {
 public:
  Clues(Gallery& gallery, void (Presets::*preset)()) : _gallery(gallery), _driver(gallery.Play()), _solver(_driver, 1) {
    Outcome outcome = _driver.Until(GameState::Splash);
    (Scene::Get().Single<Presets>().*preset)();
    if (outcome) outcome = _driver.Continue();
    if (!outcome) log::Error("Could not continue: {}", outcome.why);
    if (outcome) outcome = _solver.Settle();
  }

  Solver& Player() { return _solver; }
  Driver& Drive() { return _driver; }

  void Shot(const std::string& label, float settle = 0.6F) {
    _solver.Wait(settle);
    _gallery.Add(label, _gallery.GetEngine().ReadFrame());
  }
  /// From in front of the quarter's right face, as a player who has just turned to it.
  void Glance(const std::string& label, Quarter quarter, float height, float turn = 0) {
    _solver.Look(height, float(Bearing(quarter, Face::Right, FloorState(FloorOf(quarter)))) + turn);
    Shot(label);
  }
  /// Square on to the quarter's own front, from this height.
  void LookSquareOn(Quarter quarter, float height) {
    _solver.Look(height, float(Bearing(quarter, FloorState(FloorOf(quarter)))));
  }
  bool PlayTo(int story, int step, std::string_view strand) {
    const bool reached =
        bool(_solver.PlayUntil([story, step] { return StepOf(story) >= step; }, strand)) && StepOf(story) == step;
    if (!reached) log::Error("Did not reach {} step {}", strand, step);
    return reached && bool(_solver.Settle());
  }

 private:
  Gallery& _gallery;
  Driver& _driver;
  Solver _solver;
};

void KimsPhone(Gallery& gallery) {
  Clues clues(gallery, &Presets::CreateJulieAndKimSave);
  Solver& player = clues.Player();
  solutions::OpenGreenBox(player);
  solutions::BringInto(player, Quarter::RoofGarden, Era::Present);
  clues.Glance("Kim: the roof camera and the garden", Quarter::RoofGarden, 16, 30);
  player.Select("Security Camera Roof");
  player.Until(GameState::InSecurityCameraRoof);
  clues.Shot("Kim: through the roof camera");
  player.Select("Mobile Phone On Roof");
  player.Until(GameState::InSmartPhoneCamera);
  clues.Shot("Kim: the phone, close");
  clues.Drive().Confirm();
  clues.Shot("Kim: the phone's screen");
  // Back in the roof camera, which the player has turned to the phone.
  player.Press("closeSecurityCameraButton");
  player.Until(GameState::InSecurityCameraRoof);
  clues.Shot("Kim: the roof camera, turned to the phone");
  if (const Outcome end = player.Settle(); !end) log::Error("{}", end.why);
}

void JacksRadio(Gallery& gallery) {
  Clues clues(gallery, &Presets::CreateJackSave);
  if (!clues.PlayTo(StoryId::Jack, JackStep::BrokenRadio, "jack")) return;
  Solver& player = clues.Player();
  // Their radio, which only rattles.
  solutions::BringInto(player, Quarter::Jack, Era::Past);
  player.LookIn("Look In Jack Past");
  player.Select("Collider - 8 - Radio Past - 3");
  clues.LookSquareOn(Quarter::Jack, BaseHeight(Quarter::Jack));
  clues.Shot("Jack 4: the radio is broken");
  player.Select("Look In Jack Past");
  // Both flats in the past, but Leroy's a quarter away from under Jack's.
  player.Turn(kLeroysFloor, 2);
  player.Turn(FloorOf(Quarter::Jack), 0);
  clues.Glance("Jack 4: out of line", Quarter::Jack, BaseHeight(Quarter::Jack) - 2);
  clues.Glance("Jack 4: out of line, where the music goes", Quarter::Leroy, BaseHeight(Quarter::Leroy) + 2);
  player.Turn(kLeroysFloor, 1);
  clues.Glance("Jack 4: over Leroy's flat", Quarter::Jack, BaseHeight(Quarter::Jack) - 2);
  player.Select("Collider - 8 - Window Past - 3");
  player.Wait(2);
  clues.Glance("Jack 4: the music rises", Quarter::Jack, BaseHeight(Quarter::Jack) - 2);
  if (!clues.PlayTo(StoryId::Jack, JackStep::Dance, "jack")) return;
  // Open, with nothing of the outside left standing in the room.
  player.LookIn("Look In Jack Past");
  clues.LookSquareOn(Quarter::Jack, BaseHeight(Quarter::Jack));
  clues.Shot("Jack 5: his flat open");
  if (const Outcome end = player.Settle(); !end) log::Error("{}", end.why);
}

void MaysDog(Gallery& gallery) {
  Clues clues(gallery, &Presets::CreateMaySave);
  if (!clues.PlayTo(StoryId::May, MayStep::Dog, "may")) return;
  Solver& player = clues.Player();
  solutions::OpenYellowBox(player);
  player.Turn(FloorOf(kStreetCameraCorner), kStreetCameraOverKennel);
  // From the street corner below it, where the kennel is.
  clues.LookSquareOn(kStreetCameraCorner, 1);
  clues.Shot("May 3: the camera over the kennel");
  player.Select("Security Camera Floor 2");
  player.Until(GameState::InSecurityCameraFloor2);
  clues.Shot("May 3: through the street camera");
  if (!clues.PlayTo(StoryId::May, MayStep::Startled, "may")) return;
  // Her flat open, without the camera that hangs outside its corner.
  player.LookIn("Look In May Past");
  clues.LookSquareOn(kStreetCameraCorner, 3);
  clues.Shot("May 4: her flat open");
  if (const Outcome end = player.Settle(); !end) log::Error("{}", end.why);
}

void TomAndJess(Gallery& gallery) {
  Clues clues(gallery, &Presets::CreateTomAndJessSave);
  if (!clues.PlayTo(StoryId::TomJess, TomJessStep::Drip, "tom")) return;
  Solver& player = clues.Player();
  const Quarter bedroom = Quarter::TomJessBedroom;
  const float height = BaseHeight(bedroom) + 4.5F;
  player.Turn(3, 0);
  player.Turn(1, 3);
  for (const auto& [f2, what] :
       {std::pair{0, "Jack's sill in the way"}, {3, "Dennis's sill in the way"}, {1, "in line"}}) {
    player.Turn(2, f2);
    player.Look(height, float(Bearing(bedroom, Face::Right, FloorState(FloorOf(bedroom)))));
    player.Select("Leaky Aircon");
    clues.Shot(fmt::format("Tom 4: {}", what), 0.4F);
  }
  if (!clues.PlayTo(StoryId::TomJess, TomJessStep::Rain, "tom")) return;
  player.Turn(1, 0);
  player.Turn(2, 0);
  player.Turn(3, 0);
  clues.Glance("Tom 5: the pipe out of line", bedroom, height);
  player.Turn(1, 1);
  player.Turn(2, 2);
  clues.Glance("Tom 5: the pipe in line", bedroom, height);
  if (const Outcome end = player.Settle(); !end) log::Error("{}", end.why);
}

const bool kSheets = [] {
  Sheet::All()["clues-kim"] = [](Gallery& gallery) {
    gallery.Layout(2, 960, 540);
    KimsPhone(gallery);
  };
  Sheet::All()["clues-jack"] = [](Gallery& gallery) {
    gallery.Layout(2, 960, 540);
    JacksRadio(gallery);
  };
  Sheet::All()["clues-may"] = [](Gallery& gallery) {
    gallery.Layout(2, 960, 540);
    MaysDog(gallery);
  };
  Sheet::All()["clues-tom"] = [](Gallery& gallery) {
    gallery.Layout(2, 960, 540);
    TomAndJess(gallery);
  };
  return true;
}();

}  // namespace
}  // namespace ondrevo
