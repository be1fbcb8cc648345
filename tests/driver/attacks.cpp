#include "driver/attacks.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "core/game.h"
#include "core/load_save_debug.h"
#include "core/save_data.h"
#include "driver/fidget.h"
#include "driver/observations.h"
#include "driver/referee.h"
#include "driver/solver.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo::attack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A game with its solver and its referee.
struct Match {
  explicit Match(const DriverOptions& options) : driver(options), solver(driver, options.seed), referee(driver) {
    driver.afterFrame = [this] { referee.Watch(); };
  }

  Outcome PlayOut() {
    const Outcome played = solver.PlayOut();
    return played ? referee.Verdict() : played;
  }

  Driver driver;
  Solver solver;
  Referee referee;
};

/// Keeps a copy of the data folder whenever it holds a saved game that it has not held before.
class Harvest {
 public:
  explicit Harvest(fs::path into) : _into(std::move(into)) {
    // Asked at the first step of every write, when the file of the write before is still in place.
    DataFolder::Get().mayProceed = [this](DataFolder::WriteStep step) {
      if (step == DataFolder::WriteStep::Open) Keep();
      return true;
    };
  }
  ~Harvest() {
    Keep();
    DataFolder::Get().mayProceed = nullptr;
  }
  Harvest(const Harvest&) = delete;
  Harvest& operator=(const Harvest&) = delete;

  /// Saves as Quit does, if it could be reached now and the game has moved on.
  void QuitIfItCould() {
    if (Game().gameState != State::InGame || PhotoWall().ShouldPausePlayersControl) return;
    auto progress = std::tuple(observe::Steps(), observe::Floors(), observe::Photos().size(), Game().dontSaveRightNow,
                               Game().numberOfInvitesFound, Game().powerBoxYellowOpened, Game().powerBoxGreenOpened);
    if (std::exchange(_progress, progress) != progress) Game().SaveGameJSON();
  }

 private:
  void Keep() {
    const std::optional<std::string> text = DataFolder::Get().Read(kSaveFile);
    if (!text) return;
    Json save = Json::parse(*text);
    for (const char* view : {"cameraPosition", "cameraRotation"}) save.erase(view);
    if (!_seen.insert(save.dump()).second) return;
    // The game only ever replaces whole files, so a link is as good as a copy.
    const fs::path copy = _into / fmt::format("{:03}", _seen.size());
    fs::create_directories(copy);
    fs::copy(DataFolder::Get().Path(), copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  }

  fs::path _into;
  std::set<std::string> _seen;
  std::tuple<std::vector<int>, std::vector<int>, size_t, bool, int, bool, bool> _progress;
};

std::string Damage(const std::string& save, std::mt19937& chance) {
  const auto below = [&chance](size_t end) { return chance() % end; };
  if (below(3) == 0) {
    std::string text = save;
    for (size_t cuts = 1 + below(3); cuts > 0 && !text.empty(); --cuts) {
      text.replace(below(text.size()), below(8) == 0 ? below(text.size()) : below(3), below(3), char(below(256)));
    }
    return text;
  }
  static const Json kOddValues = Json::parse(
      R"([0, 1, 2, 3, 5, 8, 11, 17, -1, 2147483647, 1e38, 0.5, true, false, null, "", "0-0-0", "../x", [], {}])");
  Json flat = Json::parse(save).flatten();
  for (size_t changes = 1 + below(6); changes > 0; --changes) {
    Json& value = *std::next(flat.begin(), long(below(flat.size())));
    // Mostly values of the right type, which get past the reader and into the game.
    const Json& odd = kOddValues[value.is_boolean() ? 12 + below(3) : below(below(2) == 0 ? 8 : kOddValues.size())];
    value = odd.is_structured() ? Json(odd.dump()) : odd;
  }
  return flat.unflatten().dump();
}

}  // namespace

Outcome PlayInAnyOrder(const DriverOptions& options) { return Match(options).PlayOut(); }

Outcome PlayRestlessly(const DriverOptions& options) {
  // The solver may have to make a move again that the fidgeting has undone, such as an alignment.
  constexpr int kMostMoves = 1000;
  Match match(options);
  Fidget fidget(match.driver, options.seed);
  for (int moves = 0; moves < kMostMoves && match.solver.Settle() && match.solver.HasMove(); ++moves) {
    if (!match.solver.BeginMove()) break;
    fidget.Burst(25);
    if (match.solver.Settle()) fidget.Burst(3);
  }
  return match.PlayOut();
}

Outcome HarvestSaves(const DriverOptions& options, const std::string& into) {
  Match match(options);
  Harvest harvest(into);
  match.driver.afterFrame = [&] {
    match.referee.Watch();
    harvest.QuitIfItCould();
  };
  return match.PlayOut();
}

Outcome FuzzSaves(const DriverOptions& options, int rounds) {
  using Presets = QVGameLoadSaveDebug;
  Driver driver(options);
  std::mt19937 chance(options.seed);
  std::vector<std::string> sound;
  for (const auto preset :
       {&Presets::CreateJimSave, &Presets::CreateCarrieSave, &Presets::CreateMaySave, &Presets::CreateVeraSave}) {
    (Scene::Get().Single<Presets>().*preset)();
    sound.push_back(DataFolder::Get().Read(kSaveFile).value());
  }
  if (Outcome continued = driver.Continue(); !continued) return continued;

  for (int round = 0; round < rounds; ++round) {
    const std::string damaged = Damage(sound[chance() % sound.size()], chance);
    DataFolder::Get().Write(kSaveFile, damaged);
    const log::Recorder logged;
    if (!Game().LoadGameJSON()) {
      if (logged.Count("error") == 0) return {fmt::format("round {}: a save was refused without a word", round)};
      if (DataFolder::Get().Read(kSaveFile) != damaged)
        return {fmt::format("round {}: a refused save was changed", round)};
    }
    driver.Wait(1);
  }
  return {};
}

}  // namespace ondrevo::attack
