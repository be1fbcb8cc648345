/*
 * Plays the real game through a test driver and checks what the player meets around the puzzles:
 * the title, the intro, messages, hint icons, tutorials, the credits and the demo's last screen. A
 * test starts at the title or in play from a ready-made save, then presses buttons, taps or sets a
 * state directly, lets game time pass, and looks at the state, the banner, the widgets or the
 * scene. Launch options are filled in before the game starts, because the launch takes them up.
 */
#include "controls/block_manager.h"
#include "controls/look_inside_controller.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "game/game_test.h"
#include "screens/dynamic_resolution.h"
#include "screens/game_finished.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"
#include "screens/tutorials.h"
#include "world/ui/hint_icons.h"

namespace ondrevo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// ToTitle launches the game anew, so a test can call it after ToPlay to see how the title greets a
// player who already has a save.
class ScreensTest : public GameTest {
 protected:
  void ToTitle() {
    Launch();
    Until(State::Splash);
  }
  void ToPlay() { StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave); }
};

class IntroTest : public ScreensTest, public testing::WithParamInterface<const char*> {};

TEST_P(IntroTest, StartAndNewGameLeadFromTheRainThroughTheWholeIntro) {
  PlayOn(GetParam());
  ToTitle();
  EXPECT_TRUE(Game().rainOn);
  // Long enough for the title's camera to be on its way, which must not carry on into the game.
  Wait(10);
  Press("startButton");
  EXPECT_THAT(observe::Widgets(), Not(Contains("continueGameButton")));
  Press("newGameButton");

  std::vector<std::string> texts;
  // Stepping frame by frame keeps a short-lived banner from being missed. A text is added when it
  // differs from the last one added, so a banner seen for 100 frames counts once, as does one that
  // goes blank and returns, while A, B, A would give three entries.
  for (const double end = driver().Time() + 50.5; driver().Time() < end; driver().Step()) {
    ASSERT_EQ(observe::State(), State::IgnoreMe);
    const std::string text = observe::Banner();
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
  }
  EXPECT_THAT(texts, ElementsAre("一个有趣的游戏", "Ondrevo", "一栋楼，两段时光", "过去", "现在"));
  EXPECT_THAT(observe::Widgets(), IsEmpty());
  EXPECT_FALSE(Game().rainOn);
  EXPECT_FALSE(Game().vignetteCameraBlocker->ActiveSelf());
  EXPECT_NEAR(Game().mainCameraObject->Position().y, 16.5, 0.01);
  EXPECT_NEAR(Game().mainCameraObject->Euler().y, 170, 0.01);
  Wait(1);
  EXPECT_TRUE(Stories().updatingMoreThanOneStory) << "the stories have been started";
}
INSTANTIATE_TEST_SUITE_P(ByMousePadAndTouch, IntroTest, testing::Values("windows", "switch", "android"));

TEST_F(ScreensTest, ASaveOffersContinueAndResetStartsOverIt) {
  ToPlay();
  ToTitle();
  // The centre has to be taken before the press, since the start button is no longer among the
  // widgets afterwards.
  const Vec2 start = observe::ShownButton("startButton")->Rect().Center();
  Press("startButton");
  EXPECT_THAT(observe::Widgets(), UnorderedElementsAre("continueGameButton", "resetGameButton"));
  EXPECT_FALSE(observe::ShownButton("resetGameButton")->Rect().Contains(start)) << "a double click would reset";
  // This is the second half of a double click. It must neither continue nor reset, so the game has
  // to come to rest waiting for a choice.
  driver().TapAt(start);
  Until(State::SplashWaitingToPlay);

  Press("resetGameButton");
  // Three seconds fall within the intro's first text. Jim's step being 0 shows that the progress
  // of the save is gone, not just that the intro plays again.
  Wait(3);
  EXPECT_EQ(observe::Banner(), "一个有趣的游戏");
  EXPECT_EQ(StepOf(StoryId::Jim), 0);
}

TEST_F(ScreensTest, TheNextRefreshTakesTheContinueIconAway) {
  ToPlay();
  Stories().ShowPuzzleCompleteWaitIconFor(0);
  // The icon is put up before the state changes: entering this state has to leave it standing, and
  // entering the next one has to take it down.
  SetState(State::IgnoreMePuzzleComplete);
  EXPECT_TRUE(Stories().busyIconHolder->ActiveInHierarchy());
  SetState(State::IgnoreMe);
  EXPECT_FALSE(Stories().busyIconHolder->ActiveInHierarchy());
}

TEST_F(ScreensTest, TheBannerHoldsOneMessageAndTheOldOneCannotClearTheNew) {
  ToTitle();
  auto& banner = The<QVMessagingManager>();
  const Label& label = *banner.textLabel->Get<Label>();
  // The text is not shown as passed in: this word comes out as another one. The label changes at
  // once, without a step of the game in between.
  banner.DisplayMessage("RIRUZOR", 0.5F, 1, Alignment::TopRight);
  EXPECT_EQ(label.text, "Ondrevo");
  EXPECT_EQ(label.style.fontSize, 150);

  // The second message replaces the first before any time has passed. The first is the shorter one
  // (1 against 4), so if its ending still ran, the label would be empty by the look at 3 s. The
  // second is gone by 5.1 s.
  banner.DisplayMessage("one<newLine>two", 0.5F, 4, 7);
  Wait(3);
  EXPECT_EQ(label.text, "One\ntwo");
  EXPECT_EQ(label.style.alignment, anchors::kTopRight);
  EXPECT_EQ(label.color.a, 1);
  Wait(2.1F);
  EXPECT_EQ(label.text, "");
}

TEST_F(ScreensTest, AHintIconFacesTheCameraUprightAndObeysTheSetting) {
  ToTitle();
  QVHelperIconController& hint = AddHintIcon(Scene::Get().Root(), {0, 2, 0});
  Wait(0.5F);
  EXPECT_GT(hint.GetObject().LocalPosition().y, 2);
  // For two directions of length 1 the product is 1 when they are the same, so the icon's up axis
  // has to run along the camera's view.
  EXPECT_NEAR(glm::dot(hint.iconObject->Up(), Game().mainCamera->Forward()), 1, 0.001);

  Game().showHintIcons = false;
  // Asking for the icon after the setting is off must not bring it back: the setting outranks the
  // request.
  hint.SetIconVisibility(true);
  EXPECT_FALSE(hint.iconObject->ActiveSelf());
}

TEST_F(ScreensTest, TheWorldIsDrawnSmallerOnlyWhileThePictureMovesAnyway) {
  // Each timing is recorded before the step that may react to it, and the scale is read after the
  // last step. Counts therefore pin down the exact frame of a change: five frames of 50 ms leave
  // the scale at 1, and the sixth takes it to 0.6.
  const auto frames = [this](int count, double milliseconds) {
    for (int frame = 0; frame < count; ++frame) {
      Screen::Get().RecordFrameTiming({milliseconds});
      driver().Step();
    }
    return Screen::Get().bufferScale.x;
  };
  options.size = {1792, 828, 60};
  ToTitle();
  EXPECT_EQ(frames(2, 30), 1) << "the start scale is only where the first step is taken from";
  EXPECT_EQ(frames(5, 50), 1) << "the first slow frame is taken together with the fast one before it";
  EXPECT_FLOAT_EQ(frames(1, 50), 0.6F);
  EXPECT_FLOAT_EQ(frames(50, 50), 0.5F);
  // Going up takes longer than going down: 30 quick frames change nothing and the 31st raises 0.5
  // to 0.6.
  EXPECT_FLOAT_EQ(frames(30, 16), 0.5F);
  EXPECT_FLOAT_EQ(frames(1, 16), 0.6F);
  EXPECT_FLOAT_EQ(frames(300, 16), 1);
  const auto everyOther = [&frames](int pairs, double dear, double cheap) {
    float scale = 0;
    for (int pair = 0; pair < pairs; ++pair) {
      frames(1, dear);
      scale = frames(1, cheap);
    }
    return scale;
  };
  EXPECT_FLOAT_EQ(everyOther(3, 55, 33), 0.9F) << "a dear frame every other one is slow";
  EXPECT_FLOAT_EQ(frames(300, 16), 1);
  // The field is written directly, leaving the rest of the scene alone. In this state even 50 slow
  // frames must not shrink the picture.
  Game().gameState = State::InGame;
  EXPECT_FLOAT_EQ(frames(50, 50), 1);
}

TEST_F(ScreensTest, TheEndingRollsTheCreditsAndLeavesThemOnTheTitle) {
  ToPlay();
  auto& ending = The<QVGameFinished>();
  Object& standIn = Scene::Get().AddObject("Stand-in");
  for (Link<Object>* link :
       {&ending.newMainCameraHolder, &ending.photoAlbumObject, &ending.jimObject, &ending.leroyObject,
        &ending.johnObject, &ending.mayObject, &ending.tomJessObject, &ending.veraObject, &ending.dennisObject,
        &ending.carrieObject, &ending.tableDressingFull, &ending.tableDressingEmpty}) {
    if (!*link) *link = standIn.AddChild("Part");
  }
  ending.GameFinished();
  // The wait is derived from the ending's own duration, so it still reaches the end card if that
  // duration is changed.
  Wait(2 * ending.mainCameraMoveDuration + 3);
  EXPECT_EQ(observe::Banner(), "The End");
  EXPECT_TRUE(ending.endCard->ActiveInHierarchy()) << "the words stand in a frame of their own";
  EXPECT_LT(glm::distance(Game().mainCamera->LocalPosition(), ending.cameraFinalPosition), 0.001);
  Confirm(State::IgnoreMePuzzleComplete);
  Wait(10);
  EXPECT_EQ(observe::State(), State::CreditsIgnoreMe);
  EXPECT_FALSE(ending.endCard->ActiveInHierarchy()) << "the credits roll over the black alone";
  EXPECT_THAT(observe::Widgets(), IsEmpty());
  Press("closeCreditsButton");

  Press("creditsButton");
  Wait(1);
  // One second in, a tap must be ignored. After four more the state has become Credits, and the
  // same tap leads back to the title.
  driver().TapAt({100, 100});
  EXPECT_EQ(observe::State(), State::CreditsIgnoreMe);
  Wait(4);
  EXPECT_EQ(observe::State(), State::Credits) << "from the title they can be closed early";
  driver().TapAt({100, 100});
  Until(State::Splash);
}

TEST_F(ScreensTest, TheDemosLastScreenOpensTheStoreAndReplaysOrQuitsButNotBoth) {
  options.launch.flavour.edition = GameFlavour::Edition::OneLevelDemo;
  ToTitle();
  // The recorder has to exist before the first press: the count of 2 is one store page opened from
  // the title and one from the last screen.
  const log::Recorder recorder;
  Press("wishlistButton");
  SetState(State::DemoEnd);
  Press("demoEndWishListButton");
  EXPECT_EQ(recorder.Count("http"), 2);

  Press("demoEndReplayButton");
  // Quit is pressed straight after Replay, with no wait between them. Replay came first and must
  // win, so no quit may be requested; on the second visit Quit is pressed alone and takes effect
  // within 1.1 s.
  ASSERT_TRUE(driver().Press("demoEndQuitButton"));
  Until(State::Splash);
  EXPECT_FALSE(Application::Get().quitRequested);
  SetState(State::DemoEnd);
  Press("demoEndQuitButton");
  Wait(1.1F);
  EXPECT_TRUE(Application::Get().quitRequested);
}

// Stands in for the door or the key that a tutorial highlights. Both calls feed one counter, so
// each test uses an instance of its own and expects exactly one blink.
struct Blinker final : BlinkingDoor, BlinkingKey {
  void HighlightTheDoor() override { ++blinks; }
  void HighlightTheKey() override { ++blinks; }
  int blinks = 0;
};

TEST_F(ScreensTest, TheDoorTutorialTurnsToTheDoorAndPromptsForTheDevice) {
  options.device = Device::Pad;
  ToPlay();
  Blinker door;
  auto& tutorial = Scene::Get().AddObject("Tutorial").Add<QVOpenDoorTutorial>();
  tutorial.messagingManager = The<QVMessagingManager>();
  tutorial.highlightLeroyDoor = door;
  Blocks().PlaceFloor(4, 2);
  tutorial.ShowTutorial();
  Wait(2.1F);
  EXPECT_EQ(observe::State(), State::DoorTutorial);
  EXPECT_EQ(observe::Banner(), "PRESS A to interact with objects.");
  EXPECT_TRUE(The<QVHUDControl>().padTutorialIconA->ActiveInHierarchy());
  EXPECT_NEAR(Game().mainCameraObject->Euler().y, 230, 0.01);
  EXPECT_EQ(door.blinks, 1);
}

TEST_F(ScreensTest, TheKeyTutorialKeepsItsStateHoweverSlowlyTheWorkshopOpens) {
  ToPlay();
  Blinker key;
  QVLookInsideController& workshop = *Blocks().lookInsideControllers.front();
  workshop.canLookInPresent = true;
  // The opening is stretched so that it overlaps more of the tutorial. When it finishes, it must
  // not put back another state over KeyTutorial.
  workshop.showAnimationDuration = 1.5F;
  auto& tutorial = Scene::Get().AddObject("Tutorial").Add<QVShowKeyTutorial>();
  tutorial.messagingManager = The<QVMessagingManager>();
  tutorial.jimWorkShopLookInsideController = workshop;
  tutorial.highlightYellowKey = key;
  // The floor starts in state 1 so that state 2 at the end proves that the tutorial turned it.
  Blocks().PlaceFloor(4, 1);
  tutorial.ShowTutorial();
  Wait(7);
  EXPECT_EQ(observe::State(), State::KeyTutorial);
  EXPECT_EQ(observe::Banner(), "Find the YELLOW key. CLICK to collect it.");
  EXPECT_TRUE(workshop.IsOpen(false));
  EXPECT_EQ(Blocks().FloorState(4), 2);
  EXPECT_NEAR(Game().mainCameraObject->Euler().y, 25, 0.01);
  EXPECT_EQ(key.blinks, 1);
}

}  // namespace
}  // namespace ondrevo
