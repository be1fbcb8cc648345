/*
 * Runs the game's scripted camera sequences against the clock and checks floors, dress, camera,
 * state and the player's files at set moments. The flythrough is reached once by playing the demo
 * and once by calling it in a full game; the developer shots are chosen by a launch option and
 * start when a Jim save is continued. Shared helpers compare the camera with a pose, keep it out
 * of the building and match each quarter's dress to its floor. File snapshots are taken before a
 * sequence and compared after it.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "controls/block_manager.h"
#include "driver/solver.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/breakable_glass.h"
#include "engine/render/particles.h"
#include "game/game_test.h"
#include "sequences/end_of_demo_shot.h"
#include "sequences/trailer_shot_10.h"
#include "world/building/building.h"
#include "world/camera_rig.h"

namespace ondrevo {
namespace {

namespace fs = std::filesystem;

/// The files right in a folder, with their bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  // Subfolders are skipped, so a demo folder inside the full game's folder does not show up. A
  // missing folder gives an empty map. Comparing two such maps finds files added, removed or
  // changed, since names and bytes both count.
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

const Object& Rig() { return *Game().mainCameraObject; }

void ExpectCameraAt(Vec3 position, float yaw, const std::string& when) {
  // Height and yaw are what is compared; the x and z of the position passed in are not looked at.
  // Yaw goes through AngleBetween because the same direction can be written as -135 or 225.
  EXPECT_NEAR(Rig().Position().y, position.y, 0.01F) << when;
  EXPECT_NEAR(AngleBetween(Rig().LocalEuler().y, yaw), 0, 0.5F) << when;
}

/// Outside the building and its balconies, or above all that stands on its roof.
void ExpectCameraInTheOpen(const std::string& when) {
  constexpr float kOutside = 5.1F;
  constexpr float kAboveEverything = 20;
  const Vec3 eye = Game().mainCamera->Position();
  // High above the roof no side distance is needed. Lower down, the larger of the two side
  // distances decides, as the footprint is square: at height 10 an eye at x 4, z -6 gives 6 and
  // passes, while x 4, z 4 gives 4 and fails.
  if (eye.y > kAboveEverything) return;
  EXPECT_GT(std::max(std::abs(eye.x), std::abs(eye.z)), kOutside)
      << when << ": the camera is at " << eye.x << ", " << eye.y << ", " << eye.z;
}

/// Each floor stands in the state that its angle gives, and each of its quarters shows the dress of that state.
void ExpectDressedAsTheyStand(const std::string& when) {
  auto& building = Scene::Get().Single<Building>();
  for (int floor = 0; floor < kFloorCount; ++floor) {
    // The state that the block manager reports and the angle of the floor's object are separate
    // facts, and a shot that moves one without the other is caught here.
    const float angle = Blocks().floors[size_t(floor)]->LocalEuler().y;
    EXPECT_EQ(Blocks().FloorState(floor), QVBlockManager::FloorStateFromRotation(angle)) << when << ", floor " << floor;
  }
  for (const Quarter quarter : kQuarters) {
    for (const Era era : kEras) {
      const auto states = StatesIn(quarter, era);
      // Both outcomes are checked for each era: a cell must be active when its floor's state
      // belongs to that era in that quarter, and inactive when it does not. A missing dress fails,
      // and so does a second one left showing.
      const bool shown = std::ranges::find(states, Blocks().FloorState(FloorOf(quarter))) != states.end();
      EXPECT_EQ(building.CellOf(quarter, era).object->ActiveSelf(), shown) << when << ", quarter " << int(quarter);
    }
  }
}

class Sequences : public GameTest {
 protected:
  std::string Folder() const { return options.launch.EditionDataDir(); }
};

TEST_F(Sequences, TheDemoEndsInTheFlythroughAndItsLastScreenWithoutTouchingAnyFiles) {
  // The full game's files lie beside the demo's folder.
  fs::create_directories(options.launch.dataDir);
  for (const char* name : {"MySaveData.json", "0-0-0.png", "preferences.json"})
    std::ofstream(fs::path(options.launch.dataDir) / name) << "the full game's " << name;
  // The snapshot is taken before the demo starts, so the comparison at the end covers the launch,
  // the puzzle, the flythrough, the replay and the quit.
  const auto fullGame = FilesIn(options.launch.dataDir);
  options.launch.flavour.edition = GameFlavour::Edition::OneLevelDemo;
  StartNewGame();

  // A negative time means that the event has not happened yet; the watcher uses both as switches.
  double confirmed = -1;
  double ended = -1;
  Solver solver(driver(), options.seed);
  // The solver passes a label with its moves and an empty one when it merely looks. The confirming
  // move starts the measurement, and from then on each plain look checks the camera and the state,
  // until the first look that finds DemoEnd closes it.
  solver.watcher = [&](const std::string& label) {
    if (label == "IgnoreMePuzzleComplete") confirmed = driver().Time();
    if (confirmed < 0 || ended >= 0 || !label.empty()) return;
    ExpectCameraInTheOpen(fmt::format("{:.0f} s into the flythrough", driver().Time() - confirmed));
    if (Game().gameState == State::DemoEnd) {
      ended = driver().Time();
    } else {
      EXPECT_EQ(Game().gameState, State::IgnoreMe) << "at " << driver().Time() - confirmed << " s";
    }
  };
  const Outcome played = solver.PlayOut("jim");
  ASSERT_TRUE(played) << played.why;
  ASSERT_EQ(observe::State(), State::DemoEnd);
  // The watcher looks once a second.
  EXPECT_GE(ended - confirmed, 58 - 0.1);
  EXPECT_LE(ended - confirmed, 59 + 0.1);

  EXPECT_EQ(observe::Floors(), std::vector<int>({3, 3, 3, 2, 1, 2}));
  ExpectDressedAsTheyStand("after the flythrough");
  ExpectCameraAt({0, 25, 0}, 270, "after the flythrough");
  EXPECT_NEAR(Scene::Get().Single<CameraRig>().cameraObject->LocalPosition().z, -19, 0.01F);
  EXPECT_TRUE(Game().snowOn);
  EXPECT_FALSE(Game().isDayTime);
  EXPECT_FALSE(Game().showHintIcons);
  EXPECT_FALSE(DataFolder::Get().Contains("MySaveData.json"));

  EXPECT_THAT(observe::Widgets(),
              testing::IsSupersetOf({"demoEndReplayButton", "demoEndWishListButton", "demoEndQuitButton"}));
  {
    // The recorder lives just for this block, so the count belongs to this one press.
    const log::Recorder recorder;
    Press("demoEndWishListButton");
    EXPECT_EQ(recorder.Count("http"), 1);
  }
  Press("demoEndReplayButton");
  Until(State::Splash);
  EXPECT_FALSE(Application::Get().quitRequested);
  // The replayed demo ends on the same screen, where Quit ends the program.
  SetState(State::DemoEnd);
  // Quit needs a moment before it takes effect, hence the wait of 1.1 s before the request is
  // looked for.
  Press("demoEndQuitButton");
  Wait(1.1F);
  EXPECT_TRUE(Application::Get().quitRequested);
  EXPECT_FALSE(DataFolder::Get().Contains("MySaveData.json"));
  EXPECT_EQ(FilesIn(options.launch.dataDir), fullGame);
}

TEST_F(Sequences, TheFlythroughOfAFullGameLeavesTheGameParked) {
  StartFrom(&QVGameLoadSaveDebug::CreateJimSave);
  const std::vector<int> floorsBefore = observe::Floors();
  // If the save already stood in the shot's opening floors, the checks below could not tell
  // whether the set-up had run.
  ASSERT_NE(floorsBefore, std::vector<int>({1, 0, 0, 1, 1, 1}));
  Scene::Get().Single<QVTrailerShot10>().PerformShot();
  // The state changes within the call itself, so the player is locked out at once, while the
  // floors follow one frame later.
  EXPECT_EQ(observe::State(), State::IgnoreMe);
  EXPECT_EQ(observe::Floors(), floorsBefore) << "the set-up waits for the next frame";
  driver().Step();
  EXPECT_EQ(observe::Floors(), std::vector<int>({1, 0, 0, 1, 1, 1}));
  Wait(1.5F);
  EXPECT_EQ(observe::Floors(), std::vector<int>({1, 0, 0, 1, 1, 1}));
  ExpectDressedAsTheyStand("after the set-up");
  ExpectCameraAt({0, 20, 0}, -135, "after the set-up");

  // Dennis's window scene plays from 21 s, and his father's blow breaks the door's glass at 38.5 s.
  const auto& shot = Scene::Get().Single<QVTrailerShot10>();
  // These links are followed below, so an empty one has to end the test here.
  ASSERT_TRUE(shot.dennisStartAnimation && shot.breakableWindowObject && shot.leroyMusicParticles);
  const auto& glass = *shot.breakableWindowObject->Get<BreakableGlass>();
  EXPECT_FALSE(glass.IsBroken());
  EXPECT_TRUE(shot.doorGlassObject->ActiveSelf());
  // The waits add up from the start of the shot: 1.5 + 20 gives about 21.5 s, just after the
  // window scene begins. The next 18 lead to 39.5 s, after the blow at 38.5 s, and the last 22 to
  // 61.5 s, when the flythrough is over.
  Wait(20);
  EXPECT_TRUE(shot.dennisStartAnimation->enabled);
  EXPECT_TRUE(shot.leroyMusicParticles->IsPlaying());
  Wait(18);
  EXPECT_TRUE(glass.IsBroken());
  // The breakable pane takes the place of the door's plain glass: one becomes active as the other
  // is switched off.
  EXPECT_TRUE(shot.breakableWindowObject->ActiveSelf());
  EXPECT_FALSE(shot.doorGlassObject->ActiveSelf());
  Wait(22);
  EXPECT_FALSE(shot.breakableWindowObject->ActiveSelf()) << "the shards are swept away";
  EXPECT_NEAR(AngleBetween(shot.doorObject->LocalEuler().z, -45), 0, 0.5F);
  EXPECT_FALSE(shot.leroyMusicParticles->IsPlaying()) << "Leroy's music stops as the camera turns to Jim";
  // In the demo the same flythrough ends in DemoEnd. Here the game stays in IgnoreMe, although the
  // floors end up the same.
  EXPECT_EQ(observe::State(), State::IgnoreMe);
  EXPECT_EQ(observe::Floors(), std::vector<int>({3, 3, 3, 2, 1, 2}));
  ExpectDressedAsTheyStand("after the flythrough");
}

TEST_F(Sequences, TheSlowEndingStretchesItsTimelineButNotItsStaging) {
  options.launch.flavour.developer = true;
  options.launch.flavour.sequence = "end-of-demo";
  Launch();
  Until(State::Splash);
  // The save is made by hand at the title, because the shot's multiplier has to be set after the
  // launch and before Continue starts the sequence.
  The<QVGameLoadSaveDebug>().CreateJimSave();
  auto& shot = The<QVEndOfDemoShot>();
  shot.slowMoMultiplier = 2;
  // Its extra figures are unseen in play; Kim's family is on the roof, and so not at home.
  ASSERT_FALSE(shot.hiddenUntilShown.empty());
  ASSERT_FALSE(shot.hackObjectsShown.empty());
  ASSERT_FALSE(shot.hackObjectsHidden.empty());
  ASSERT_EQ(shot.hackRenderersShown.size(), 3);
  ASSERT_TRUE(shot.dennisStartAnimation && shot.leroyMomAnimation && shot.johnFatherHackParticleSystem);
  for (const Object* figure : shot.hiddenUntilShown) EXPECT_FALSE(figure->ActiveSelf()) << figure->name;
  ASSERT_TRUE(bool(driver().Continue()));
  const double start = driver().Time();
  // Waits until a moment counted from the start, not from the last check, so frame rounding does
  // not add up over a minute. Moments have to be asked for in rising order.
  const auto at = [&](float seconds) { Wait(float(start + seconds - driver().Time())); };

  // The staging is looked at after 2.5 s, the same moment as at normal speed: the multiplier must
  // not delay it.
  at(2.5F);
  ExpectCameraAt({0, 0.5F, 0}, 180, "after the staging");
  EXPECT_TRUE(StoryOf(StoryId::Vera).storyIsActive);
  for (const Object* figure : shot.hiddenUntilShown) EXPECT_TRUE(figure->ActiveSelf()) << figure->name;
  for (const Object* shown : shot.hackObjectsShown) EXPECT_TRUE(shown->ActiveSelf()) << shown->name;
  for (const Object* hidden : shot.hackObjectsHidden) EXPECT_FALSE(hidden->ActiveSelf()) << hidden->name;
  // The times are twice those of the end-of-demo case further down. A turn at 4 s there comes at 8
  // s here and is looked at half a second later, at 8.5 s; the one at 14 s comes at 28 s. The rows
  // at 7.5 and 27.5 s show that the turn after them has not come early.
  const std::vector<std::pair<float, std::vector<int>>> turns{{7.5F, {3, 1, 1, 2, 3, 3}},  {8.5F, {3, 1, 1, 2, 3, 0}},
                                                              {12.5F, {3, 1, 1, 2, 2, 0}}, {16.5F, {3, 1, 1, 3, 2, 0}},
                                                              {20.5F, {3, 1, 0, 3, 2, 0}}, {24.5F, {3, 0, 0, 3, 2, 0}},
                                                              {27.5F, {3, 0, 0, 3, 2, 0}}, {28.5F, {0, 0, 0, 3, 2, 0}}};
  for (const auto& [seconds, floors] : turns) {
    at(seconds);
    EXPECT_EQ(observe::Floors(), floors) << "at " << seconds << " s";
    // Comparing floats for equality works here because 8.5 has an exact binary form and the value
    // comes unchanged from the table.
    if (seconds == 8.5F) {
      EXPECT_TRUE(shot.dennisStartAnimation->enabled) << "his father's rage plays from 4 s";
      EXPECT_TRUE(shot.leroyMomAnimation->IsPlaying()) << "Leroy's mother turns to scold him at 8 s";
    }
  }
  EXPECT_FALSE(Game().isDayTime);
  at(43.5F);
  ExpectCameraAt({0, 21, 0}, -20, "after the climb");
  // The end doubles as well, from 30 to 60 s, and is pinned between a look half a second before it
  // and one half a second after.
  at(59.5F);
  EXPECT_EQ(observe::State(), State::IgnoreMe);
  at(60.5F);
  EXPECT_EQ(observe::State(), State::DemoEnd);
}

// One row of the table below. The rows are filled in by position, so the order of the fields
// matters, and a new field belongs at the end with a default, as the last two have.
struct ShotCase {
  const char* sequence;
  /// When the set-up's camera pose and floors are looked at, in seconds from the start.
  float poseAt;
  // Empty where the pose is not checked; the yaw is then ignored too.
  std::optional<Vec3> position;
  float yaw;
  /// Empty where the shot leaves them as they were.
  std::optional<std::vector<int>> floors;
  /// Jim's step at the end, where the shot forces one.
  std::optional<int> jimStep;
  // The second at which the shot is over. The test looks half a second before and half a second
  // after it.
  float end;
  // True where the program quits at the end, false where the shot leads to the DemoEnd screen.
  bool quits;
  /// The floors half a second after each turn of the timeline.
  std::vector<std::pair<float, std::vector<int>>> turns = {};
  /// States that a step of the timeline sets itself.
  std::vector<std::pair<float, GameState>> states = {};
};

// GoogleTest finds this by its name and uses it to print the parameter in messages, which then
// show the sequence instead of raw bytes.
void PrintTo(const ShotCase& shot, std::ostream* out) { *out << shot.sequence; }

class EveryShot : public Sequences, public testing::WithParamInterface<ShotCase> {};

TEST_P(EveryShot, RunsItsTimelineAndEndsWithThePlayersFilesAsTheyWere) {
  const ShotCase& shot = GetParam();
  options.launch.flavour.developer = true;
  options.launch.flavour.sequence = shot.sequence;
  StartFrom(&QVGameLoadSaveDebug::CreateJimSave);
  const double start = driver().Time();
  const std::vector<int> floorsBefore = observe::Floors();
  // Taken once the save exists, since starting from it writes MySaveData.json. The check that the
  // file is there keeps the final comparison from passing on an empty folder.
  const auto files = FilesIn(Folder());
  ASSERT_TRUE(files.contains("MySaveData.json"));

  Wait(shot.poseAt);
  EXPECT_NE(observe::State(), State::InGame);
  if (shot.position) ExpectCameraAt(*shot.position, shot.yaw, "after the set-up");
  EXPECT_EQ(observe::Floors(), shot.floors.value_or(floorsBefore));
  ExpectDressedAsTheyStand("after the set-up");

  constexpr float kGlance = 0.25F;
  // Looks four times a second from the set-up until half a second before the end. For shot 3
  // glance 44 falls at 1.5 + 11 = 12.5 s and meets its turn. Shot 8 gets no glance, as 13.75 is
  // not below 13.5.
  for (int glance = 1; shot.poseAt + kGlance * float(glance) < shot.end - 0.5F; ++glance) {
    Wait(kGlance);
    const float at = shot.poseAt + kGlance * float(glance);
    ExpectCameraInTheOpen(fmt::format("{} s into shot {}", at, shot.sequence));
    for (const auto& [seconds, state] : shot.states) {
      // A time in the table is taken by the glance less than an eighth of a second away. It has to
      // lie after the pose check and before the last half second, or no glance compares it.
      if (std::abs(seconds - at) < kGlance / 2) {
        EXPECT_EQ(observe::State(), state) << "at " << seconds << " s";
      }
    }
    for (const auto& [seconds, floors] : shot.turns) {
      if (std::abs(seconds - at) < kGlance / 2) {
        EXPECT_EQ(observe::Floors(), floors) << "at " << seconds << " s";
      }
    }
  }
  // The remainder is worked out from the driver's clock, so whatever the many short waits ran over
  // is taken back here.
  Wait(shot.end - 0.5F - float(driver().Time() - start));
  EXPECT_FALSE(Application::Get().quitRequested);
  EXPECT_NE(observe::State(), State::DemoEnd);
  // Jim's step is read before the end, while the program is still running in the shots that quit.
  if (shot.jimStep) {
    EXPECT_EQ(StepOf(StoryId::Jim), *shot.jimStep);
  }
  Wait(1);
  if (shot.quits) {
    EXPECT_TRUE(Application::Get().quitRequested);
  } else {
    EXPECT_EQ(observe::State(), State::DemoEnd);
    // Saving must be allowed again once the shot hands over, and the stories must stand at the
    // steps that the shot has shown.
    EXPECT_FALSE(Game().dontSaveRightNow);
    for (const QVStoryStatesController* story : Stories().stories) {
      EXPECT_TRUE(story->storyIsActive && story->storyIsInPlay) << story->storyName;
      EXPECT_EQ(story->storyIndex, QVEndOfDemoShot::kShownSteps.at(size_t(story->storyId))) << story->storyName;
    }
  }
  // Comes last, after the quit or the final screen, so a save written at the very end would be
  // noticed too.
  EXPECT_EQ(FilesIn(Folder()), files);
}

// Floors are listed from floor 0 up. In shot 5 floor 4 goes from 3 to 2 at 6 s, then floor 3 from
// 0 to 1, floor 2 from 1 to 0 and floor 0 from 3 to 0, one second apart. Empty braces mean that
// nothing is asked of that field, or for the floors that they stay as the save left them.
INSTANTIATE_TEST_SUITE_P(
    , EveryShot,
    testing::Values(ShotCase{"1",
                             1.5F,
                             Vec3(0, 17.5F, 0),
                             150,
                             {{2, 0, 0, 0, 1, 0}},
                             {},
                             60,
                             true,
                             {},
                             {{7.5F, State::IgnoreMe}, {9.5F, State::TakeAPhoto}, {15, State::DismissAPhoto}}},
                    ShotCase{"2", 2.5F, Vec3(0, 3, 0), 75, {{0, 0, 0, 0, 1, 0}}, 4, 30, true},
                    ShotCase{
                        "3", 1.5F, Vec3(0, 3, 0), 90, {{0, 0, 0, 0, 1, 3}}, 4, 60, true, {{12.5F, {0, 0, 0, 0, 2, 3}}}},
                    ShotCase{"4", 2.5F, Vec3(0, 3, 0), 162, {{0, 0, 0, 0, 2, 0}}, 3, 30, true},
                    ShotCase{"5",
                             2.5F,
                             Vec3(0, 1.5F, 0),
                             220,
                             {{3, 0, 1, 0, 3, 0}},
                             3,
                             60,
                             true,
                             {{6.5F, {3, 0, 1, 0, 2, 0}},
                              {7.5F, {3, 0, 1, 1, 2, 0}},
                              {8.5F, {3, 0, 0, 1, 2, 0}},
                              {9.5F, {0, 0, 0, 1, 2, 0}}}},
                    ShotCase{"6", 2.5F, {}, 0, {}, {}, 60, true},
                    ShotCase{"7", 2.5F, Vec3(0, 0.5F, 0), 270, {{0, 0, 0, 0, 1, 3}}, {}, 30, true},
                    ShotCase{"8", 13.5F, Vec3(0, 0, 0), 90, {}, {}, 14, true},
                    ShotCase{"end-of-demo",
                             2.5F,
                             Vec3(0, 0.5F, 0),
                             180,
                             {{3, 1, 1, 2, 3, 3}},
                             8,
                             30,
                             false,
                             {{4.5F, {3, 1, 1, 2, 3, 0}},
                              {6.5F, {3, 1, 1, 2, 2, 0}},
                              {8.5F, {3, 1, 1, 3, 2, 0}},
                              {10.5F, {3, 1, 0, 3, 2, 0}},
                              {12.5F, {3, 0, 0, 3, 2, 0}},
                              {14.5F, {0, 0, 0, 3, 2, 0}}}}),
    [](const auto& info) {
      // Test names may hold just letters, digits and underscores, so the sequence with hyphens
      // gets a name of its own and the numbers become Trailer1 to Trailer8.
      const std::string name = info.param.sequence;
      return name == "end-of-demo" ? std::string("EndOfDemo") : "Trailer" + name;
    });

}  // namespace
}  // namespace ondrevo
