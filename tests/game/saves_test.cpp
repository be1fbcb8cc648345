/*
 * Brings a running game to a known state, lets it write its save into the data folder, and then
 * compares, edits or breaks that JSON before the game loads it again. What a load did is judged
 * mostly by saving once more, so a value that was lost or wrongly applied shows up as a difference
 * between two files. The log recorder in the fixture tells a reported failure from a silent one.
 */
#include <nlohmann/json.hpp>

#include "controls/block_manager.h"
#include "core/save_data.h"
#include "engine/platform/log.h"
#include "game/game_test.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_wall_manager.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

using Json = nlohmann::ordered_json;

class Saves : public GameTest {
 protected:
  static Json Saved() { return Json::parse(DataFolder::Get().Read(kSaveFile).value()); }
  static bool Load(const Json& save) {
    // A failed write gives false as well, and then the load is not tried.
    return DataFolder::Get().Write(kSaveFile, save.dump()) && Game().LoadGameJSON();
  }
  static Json Resaved() {
    Game().SaveGameJSON();
    return Saved();
  }
  static std::string KeysOf(const Json& object) {
    std::string keys;
    // A space follows each key, the last one too, so expected strings end in a space. The ordered
    // JSON type keeps keys as written, which makes this a check of their order.
    for (const auto& member : object.items()) keys += member.key() + " ";
    return keys;
  }

  log::Recorder logged;
};

TEST_F(Saves, HaveTheirKeysInOrderAndComeBackUnchanged) {
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  Turn(2, 3);
  Look(7, 40);
  Game().photoBookManager->currentPage = 7;
  Game().kimsPCController->photoPosted = true;
  const Json save = Resaved();
  EXPECT_EQ(KeysOf(save),
            "isDayTime numberOfInvitesFound hasPowerBoxYellowKey hasPowerBoxGreenKey powerBoxYellowOpened "
            "powerBoxGreenOpened canRotateCamera canRotateFloor haveMovedCamera haveMovedFloor gameSectionIntro "
            "gameSectionMorning gameSectionAfternoon gameSectionNight jimFinished leroyDennisFinished julieKimFinished "
            "johnFatherFinished carrieFinished jackFinished mayFinished tomJessFinished veraFinished juliePhotoSeen "
            "juliePhotoSeen2 juliePhotoSeenAnimationSeen KimPhotoPosted juliePhoto1Seen juliePhoto2Seen "
            "juliePhoto3Seen kimPhoto1Seen kimPhoto2Seen cameraPosition cameraRotation numberOfActivePages currentPage "
            "blocks stories photos ");
  EXPECT_EQ(KeysOf(save["blocks"][5]), "floorRotation floorState ");
  EXPECT_EQ(KeysOf(save["stories"][11]), "storyIsActive storyIsInPlay storyId storyName storyIndex ");
  EXPECT_EQ(KeysOf(save["photos"][67]), "photoIsUnlocked photoHasBeenRevealed photoName ");

  Restart();
  // Ordered JSON compares the order of keys along with the values, so one comparison covers the
  // whole file.
  EXPECT_EQ(Resaved(), save);
}

TEST_F(Saves, AFailedWriteIsReportedAndASkippedOneIsNot) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  const Json before = Resaved();
  Game().numberOfInvitesFound = 3;
  // Refuses the writing step alone and stays in place to the end of the test. The second save can
  // therefore succeed only by not trying to write.
  DataFolder::Get().mayProceed = [](auto step) { return step != DataFolder::WriteStep::Write; };
  EXPECT_FALSE(Game().SaveGameJSON());
  EXPECT_EQ(logged.Count("error: Could not write"), 1);
  Game().dontSaveRightNow = true;
  EXPECT_TRUE(Game().SaveGameJSON());
  // The copy was taken before the count became 3, so equality shows that neither call touched the
  // file.
  EXPECT_EQ(Saved(), before);
}

TEST_F(Saves, OneBadValueFailsTheWholeLoadAndChangesNothing) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  const Json sound = Resaved();
  // Each entry breaks one value. For example, page 9 lies outside the 8 pages that this preset has
  // active, floor state 4 is past the last state 3, and 1e300 does not fit into a float.
  const std::pair<const char*, Json> damages[] = {
      {"/currentPage", 9},         {"/currentPage", -1},          {"/numberOfActivePages", 19},
      {"/stories/11/storyId", 12}, {"/stories/11/storyIndex", 3}, {"/stories/0/storyIndex", -1},
      {"/blocks/5/floorState", 4}, {"/cameraPosition/y", 1e300},  {"/blocks/0/floorRotation/y", nullptr},
      {"/isDayTime", "yes"},       {"/photos", Json::object()},   {"/photos/67/photoName", "../../secret"},
  };
  for (const auto& [where, value] : damages) {
    Json damaged = sound;
    // This edit is sound by itself and stands near the front of the file. A load that applied
    // values while still reading would leave the 2 behind, and the save below would show it.
    damaged["numberOfInvitesFound"] = 2;
    damaged[Json::json_pointer(where)] = value;
    EXPECT_FALSE(Load(damaged)) << where;
    EXPECT_EQ(Resaved(), sound) << where;
  }
  EXPECT_EQ(logged.Count("The saved game is damaged"), std::size(damages));
}

TEST_F(Saves, ListsApplyByPositionHoweverLongTheyAre) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  Json save = Resaved();
  save.erase("jimFinished");
  save["fromALaterVersion"] = 1;
  // One block where the game has more: floor 0 is set and the others keep their state. State 3
  // means 3 * 90 = 270 degrees, so the saved 281.5 must not survive the load.
  save["blocks"] = Json::array({{{"floorState", 3}, {"floorRotation", {{"y", 281.5}}}}});
  // No story stands at this extra position, so its index of 500 must be passed over and not fail
  // the load.
  save["stories"].push_back({{"storyIndex", 500}});
  std::swap(save["photos"][0], save["photos"][1]);
  const int groundFloor = Blocks().FloorState(5);

  ASSERT_TRUE(Load(save));
  EXPECT_EQ(Blocks().floors[0]->LocalEuler().y, 270);
  EXPECT_EQ(Blocks().FloorState(5), groundFloor);
  EXPECT_EQ(The<QVPhotoWallManager>().photos[0]->photoName, "0-0-1");
}

TEST_F(Saves, AFailedContinueSaysSoKeepsTheFileAndReturnsToTheTitle) {
  Launch();
  // The text breaks off inside an array, so it cannot be parsed at all. It must still be there
  // byte for byte at the end.
  DataFolder::Get().Write(kSaveFile, "{\"stories\": [");
  Until(State::Splash);
  Press("startButton");
  Until(State::SplashWaitingToPlay);
  Press("continueGameButton");
  Wait(2);
  EXPECT_EQ(The<QVMessagingManager>().Text(), "The saved game could not be read.");
  Until(State::Splash);
  EXPECT_EQ(logged.Count("error: Game data failed to load!"), 1);
  EXPECT_EQ(DataFolder::Get().Read(kSaveFile), "{\"stories\": [");
}

TEST_F(Saves, EachPresetWritesTheStartOfItsSection) {
  using Debug = QVGameLoadSaveDebug;
  struct Case {
    Preset preset;
    const char* who;
    int pages, activeStories, photos;
  };
  const Case cases[] = {
      {&Debug::CreateJimSave, "Jim", 1, 1, 1},
      {&Debug::CreateDennisLeroySave, "Leroy and Dennis", 8, 6, 17},
      {&Debug::CreateCarrieSave, "Carrie", 8, 6, 17},
      {&Debug::CreateJohnAndFatherSave, "John and Father", 8, 6, 17},
      {&Debug::CreateMaySave, "May", 16, 11, 37},
      {&Debug::CreateJackSave, "Jack", 16, 11, 37},
      {&Debug::CreateJulieAndKimSave, "Julie and Kim", 16, 11, 37},
      {&Debug::CreateTomAndJessSave, "Tom and Jess", 16, 11, 37},
      {&Debug::CreateVeraSave, "Vera", 18, 12, 60},
  };
  Launch();
  // The presets run one after another in the same game, so each must also reset what the one
  // before it left, such as the step from Leroy and Dennis to Carrie.
  for (const Case& expected : cases) {
    (The<Debug>().*expected.preset)();
    const Json save = Saved();
    const auto count = [&save](const char* list, const char* flag) {
      return std::count_if(save[list].begin(), save[list].end(),
                           [flag](const Json& entry) { return entry[flag] == true; });
    };
    EXPECT_EQ(save["numberOfActivePages"], expected.pages) << expected.who;
    EXPECT_EQ(count("stories", "storyIsActive"), expected.activeStories) << expected.who;
    EXPECT_EQ(count("photos", "photoIsUnlocked"), expected.photos) << expected.who;
    EXPECT_EQ(logged.lines.back(), fmt::format("DEBUG {} Game data saved!", expected.who));
  }
}

TEST_F(Saves, TheConsoleReadsItsSettingsFileButAlwaysKeepsThePad) {
  PlayOn("switch");
  // The first launch has to leave a settings file behind, which is then edited; the second launch
  // reads it.
  Launch();
  Json settings = Json::parse(DataFolder::Get().Read("/MySwitchSaveData.json").value());
  settings["padSensitivity"] = 150;
  settings["isPadControlSelected"] = 0;
  DataFolder::Get().Write("/MySwitchSaveData.json", settings.dump());
  Launch();
  EXPECT_EQ(Game().padSensitivity, 150);
  EXPECT_TRUE(IsPadSelected());
}

}  // namespace
}  // namespace ondrevo
