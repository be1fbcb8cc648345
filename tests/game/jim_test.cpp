/*
 * Plays Jim's story from a new game to the morning on each kind of device, and checks its saves
 * and its refusals. PlayToTheMorning is the shared ending: it stops at the balcony, sets Jim's
 * floor, lets the solver finish and then checks the section, the story's flag and the photographs.
 * One test relaunches after each step before handing over to it; another stays at the balcony and
 * taps Jim while the way is broken.
 */
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "screens/messaging_manager.h"
#include "stories/morning/jim_motions.h"
#include "stories/morning/jim_story.h"

namespace ondrevo {
namespace {

class Jim : public GameTest {
 protected:
  void PlayUntil(int step) {
    Solve("jim", [step] { return StepOf(StoryId::Jim) >= step; });
  }

  /// `state` is where the fire escapes will join.
  void PlayToTheMorning(int state) {
    PlayUntil(JimStep::Balcony);
    // Turned before the solver goes on, so that the last part is played from the alignment under
    // test.
    Turn(kJimsFloor, state);
    Solve("jim");
    EXPECT_TRUE(Game().gameSectionMorning);
    EXPECT_TRUE(Stories().jimFinished);
    for (const std::string name : {"0-0-0", "0-0-1", "0-1-0", "0-1-1", "0-2-0", "0-2-1", "0-3-0", "0-3-1"}) {
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
      // 0-3-0 is unlocked like the rest but has no picture file in the data folder.
      EXPECT_EQ(DataFolder::Get().Contains(name + ".png"), name != "0-3-0") << name;
    }
  }
};

struct Playthrough {
  const char* name;
  const char* platform;
  Device device;
  int state;
};

class JimOnEveryDevice : public Jim, public testing::WithParamInterface<Playthrough> {};

TEST_P(JimOnEveryDevice, IsPlayedFromTheTitleToTheMorning) {
  PlayOn(GetParam().platform);
  // Replaces the device that PlayOn chose, so that a platform can also be played with another one,
  // such as Windows with a pad.
  options.device = GetParam().device;
  StartNewGame();
  PlayToTheMorning(GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(, JimOnEveryDevice,
                         testing::Values(Playthrough{"WindowsMouse", "windows", Device::Mouse, 0},
                                         Playthrough{"MacMouse", "macos", Device::Mouse, 1},
                                         Playthrough{"WindowsPad", "windows", Device::Pad, 1},
                                         Playthrough{"ConsolePad", "switch", Device::Pad, 0},
                                         Playthrough{"AndroidTouch", "android", Device::Touch, 1},
                                         Playthrough{"PhoneTouch", "iphone", Device::Touch, 0},
                                         Playthrough{"TabletTouch", "ipad", Device::Touch, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Jim, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartNewGame();
  // Ends at the balcony, the step from which PlayToTheMorning carries on in the same, many times
  // continued game.
  for (int step = JimStep::WindowPast; step <= JimStep::Balcony; ++step) {
    PlayUntil(step);
    Restart();
    ASSERT_EQ(StepOf(StoryId::Jim), step);
  }
  PlayToTheMorning(0);
}

TEST_F(Jim, ShakesHisHeadAtABrokenStairAndSaysHowCloseItIs) {
  StartFrom(&QVGameLoadSaveDebug::CreateJimSave);
  PlayUntil(JimStep::Balcony);
  Turn(kJimsFloor, 0);
  const Object& neck = *The<QVJimShakeHeadAnimation>().neckObject;
  // Taps Jim, checks that his head has turned and that the story has not moved, and returns the
  // message shown.
  const auto refusal = [&] {
    Select("Collider - 0 - Jim - 5");
    Wait(1.2F);
    EXPECT_GT(std::abs(AngleBetween(neck.LocalEuler().x, 0)), 10);
    EXPECT_EQ(StepOf(StoryId::Jim), JimStep::Balcony);
    // Read before the long wait, which gives the message and the shake time to end, so that the
    // second call does not see what the first one left.
    std::string hint = The<QVMessagingManager>().Text();
    Wait(3);
    return hint;
  };
  EXPECT_EQ(refusal(), "照片有线索（右上角的图标）");
  // Brings the floors from 1 up to the one below Jim's to his state, 0. Floor 0 is left alone, so
  // the way is still broken but nearer, and the hint changes from pointing at the photograph to
  // saying that it is almost right.
  for (int floor = 1; floor < kJimsFloor; ++floor) Turn(floor, 0);
  EXPECT_EQ(refusal(), "差一点...");
}

}  // namespace
}  // namespace ondrevo
