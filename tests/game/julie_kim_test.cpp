#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "stories/afternoon/computers.h"
#include "stories/afternoon/julie_kim_story.h"

namespace ondrevo {
namespace {

class JulieAndKim : public GameTest {
 protected:
  void Begin() { StartFrom(&QVGameLoadSaveDebug::CreateJulieAndKimSave); }
  static bool Unlocked(const std::string& photo) {
    return The<QVPhotoWallManager>().Photo(photo).photoIsUnlocked;
  }
};

TEST_F(JulieAndKim, IsPlayedToItsFinish) {
  Begin();
  Solve("julie");
  EXPECT_TRUE(Stories().julieKimFinished);
  EXPECT_EQ(StepOf(StoryId::Julie), JulieStep::Done);
  EXPECT_EQ(StepOf(StoryId::Kim), KimStep::Done);
  for (const std::string name : {"3-0-0", "3-0-1", "3-1-0", "3-1-1", "4-0-0", "4-0-1", "4-1-0", "4-1-1"})
    EXPECT_TRUE(Unlocked(name)) << name;
}

}  // namespace
}  // namespace ondrevo
