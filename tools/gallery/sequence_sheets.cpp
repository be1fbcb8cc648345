/*
 * Plays the game through a driver and reads frames at chosen moments of its camera sequences. One
 * sheet lets a solver play and takes its pictures from the solver's watcher, timed from the moment
 * a certain label comes by. The other starts a game for each sequence from a save made on the
 * spot, and waits for listed times. A failed outcome is logged, and the frames that follow are
 * still taken.
 */
#include <array>

#include "core/load_save_debug.h"
#include "driver/solver.h"
#include "engine/platform/log.h"
#include "gallery.h"

/// The camera sequences as they are seen: "sequence-flythrough" ends the one-level demo after Jim's puzzle;
/// "sequence-shots" films each of the others over a game in play.
namespace ondrevo {
namespace {

void Frame(Gallery& gallery, const std::string& label) { gallery.Add(label, gallery.GetEngine().ReadFrame()); }

void ShowFlythrough(Gallery& gallery) {
  constexpr int kSecondsBetweenFrames = 4;
  gallery.Layout(4, 480, 270);
  GameFlavour demo;
  demo.edition = GameFlavour::Edition::OneLevelDemo;
  Driver& driver = gallery.Play(demo);
  Outcome outcome = driver.Until(GameState::Splash);
  if (outcome) outcome = driver.NewGame();
  // Dennis's door glass shatters 38.5 s in, and its shards are gone a second and a half later.
  constexpr std::array kShatter{38.7F, 39.1F, 39.6F};
  Solver solver(driver, 1);
  // Negative until the puzzle's label has been seen; from then on it is the zero of the times
  // below.
  double confirmed = -1;
  int shown = 0;
  bool shattered = false;
  // Labelled calls only set the clock. Pictures are taken on the calls with an empty label.
  solver.watcher = [&](const std::string& label) {
    if (label == "IgnoreMePuzzleComplete") confirmed = driver.Time();
    if (confirmed < 0 || !label.empty()) return;
    // Takes over one second early, at 37.7 s, and steps the driver itself, so that the three close
    // moments are not missed between two calls. The flag keeps this to one time.
    if (!shattered && driver.Time() - confirmed > kShatter.front() - 1) {
      shattered = true;
      for (const float at : kShatter) {
        while (driver.Time() - confirmed < at) driver.Step();
        Frame(gallery, fmt::format("{} s, the glass", at));
      }
    }
    // The half second lets a picture settle: "4 s" is taken from 4.5 s on. The first comes at
    // once, as int(-0.5) is 0.
    const int seconds = int(driver.Time() - confirmed - 0.5);
    if (seconds < shown * kSecondsBetweenFrames) return;
    ++shown;
    Frame(gallery, fmt::format("{} s", seconds));
  };
  if (outcome) outcome = solver.PlayOut("jim");
  if (!outcome) log::Error("Could not play the demo: {}", outcome.why);
  Frame(gallery, "the demo's end");
}

// Times count from the start of play and must ascend, since each wait covers just the distance
// from the one before.
struct Shot {
  std::string sequence;
  std::vector<float> times;
};

void ShowShots(Gallery& gallery) {
  gallery.Layout(4, 480, 270);
  const Shot shots[] = {
      {"1", {4, 7.5F, 12}}, {"2", {4, 12}},          {"3", {4, 13, 20}},
      {"4", {4, 12}},       {"5", {3.5F, 8, 11.5F}}, {"6", {4, 20}},
      {"7", {4, 15}},       {"8", {3, 9, 13.5F}},    {"end-of-demo", {3.5F, 6, 9, 12, 16, 19, 22}},
  };
  for (const Shot& shot : shots) {
    GameFlavour flavour;
    flavour.developer = true;
    flavour.sequence = shot.sequence;
    Driver& driver = gallery.Play(flavour);
    Outcome outcome = driver.Until(GameState::Splash);
    // The save has to exist before Continue, which picks the game up from it.
    Scene::Get().Single<QVGameLoadSaveDebug>().CreateJimSave();
    if (outcome) outcome = driver.Continue();
    if (!outcome) log::Error("Could not start shot {}: {}", shot.sequence, outcome.why);
    const double start = driver.Time();
    for (const float at : shot.times) {
      // Waits for what is left until an absolute time, so that errors do not add up: 4, 7.5 and 12
      // give waits of about 4, 3.5 and 4.5 s.
      driver.Wait(float(start + at - driver.Time()));
      Frame(gallery, fmt::format("shot {} at {} s", shot.sequence, at));
    }
  }
}

const Sheet kFlythrough("sequence-flythrough", ShowFlythrough);
const Sheet kShots("sequence-shots", ShowShots);

}  // namespace
}  // namespace ondrevo
