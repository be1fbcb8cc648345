/*
 * Plays Jack's story from its preset save, under several floor alignments, devices and frame
 * rates, and then looks closely at single steps. The solver carries the story to the step a test
 * needs; the test then turns floors or taps by hand and reads the scene objects directly. Several
 * tests relaunch in the middle to compare the continued game with the one that was left. Objects
 * are looked up again after each relaunch, because the scene they belonged to is gone.
 */
#include <fmt/core.h>

#include "engine/scene/collider.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "scenery/gestures.h"
#include "stories/afternoon/jack_handlers.h"
#include "stories/afternoon/jack_story.h"
#include "stories/afternoon/jack_window.h"
#include "world/people/figure.h"

namespace ondrevo {
namespace {

class Jack : public GameTest {
 protected:
  void PlayUntil(int step) {
    // At least, not exactly: the steps count upwards, and a story that is already past the wanted
    // one must stop the solver too.
    Solve("jack", [step] { return StepOf(StoryId::Jack) >= step; });
  }
  static QVJackWindowPastController& Window() { return The<QVJackWindowPastController>(); }
  static QVStory8OnStart& Script() { return *OnHead<QVStory8OnStart>(StoryId::Jack); }
};

/// Leroy's floor and Jack's, as the player lines them up for the window, and how the rest is played.
struct Alignment {
  // States of the two floors in quarters. The window works at 1 and 0, and at 2 and 1.
  int leroy, jack;
  std::uint32_t seed;
  const char* platform = "windows";
  Device device = Device::Mouse;
  int fps = 60;
};

class JackInEveryAlignment : public Jack, public testing::WithParamInterface<Alignment> {};

TEST_P(JackInEveryAlignment, IsPlayedFromItsPresetToItsLastStep) {
  PlayOn(GetParam().platform);
  options.device = GetParam().device;
  options.fps = GetParam().fps;
  options.seed = GetParam().seed;
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::BrokenRadio);
  // The floors are lined up by hand, so the solver goes on from the chosen alignment and not from
  // one that it picks itself.
  Turn(kLeroysFloor, GetParam().leroy);
  Turn(kJacksFloor, GetParam().jack);
  EXPECT_TRUE(Window().IsBouncing());
  PlayUntil(JackStep::Dance);
  // The window hands control back by its step alone.
  UntilStep(StoryId::Jack, JackStep::Dance);
  Solve("jack");
  UntilStep(StoryId::Jack, JackStep::Over);
  EXPECT_TRUE(Stories().jackFinished);
  EXPECT_FALSE(Script().jackCellLightPresent->ActiveSelf());
  for (int pair = 0; pair < 4; ++pair) {
    for (const int half : {0, 1}) {
      const std::string name = fmt::format("8-{}-{}", pair, half);
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
      // Every photograph of the story is unlocked, but 8-0-0 has no picture file of its own in the
      // data folder.
      EXPECT_EQ(DataFolder::Get().Contains(name + ".png"), name != "8-0-0") << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, JackInEveryAlignment,
                         testing::Values(Alignment{1, 0, 1}, Alignment{2, 1, 2},
                                         Alignment{1, 0, 3, "android", Device::Touch, 12},
                                         Alignment{2, 1, 4, "switch", Device::Pad, 144}),
                         [](const auto& info) {
                           // Gives names such as Leroy1Jack0Seed1Onwindows. GoogleTest wants them
                           // unique and made of letters and digits, so there are no separators.
                           return fmt::format("Leroy{}Jack{}Seed{}On{}", info.param.leroy, info.param.jack,
                                              info.param.seed, info.param.platform);
                         });

TEST_F(Jack, CanBeLeftAndContinuedAtEveryStep) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  for (int step = JackStep::RedPlane; step <= JackStep::Over; ++step) {
    PlayUntil(step);
    if (step == JackStep::Done) Until(State::InGame);
    Restart();
    // Checked straight after the relaunch, so the step comes from the save and not from further
    // play; the wait below then shows that the game returns to play at it.
    ASSERT_EQ(StepOf(StoryId::Jack), step);
    UntilStep(StoryId::Jack, step);
  }
  EXPECT_TRUE(Stories().jackFinished);
}

TEST_F(Jack, ContinuedAtTheLastStepKeepsTheFinishedFlatsDressing) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::Over);
  Restart();
  UntilStep(StoryId::Jack, JackStep::Over);
  // Taken only after the relaunch, so that it belongs to the scene now running.
  const QVStory8OnStart& script = Script();
  EXPECT_TRUE(script.jackDressingPresent9->ActiveSelf());
  EXPECT_TRUE(script.jackDressingPast789->ActiveSelf());
  for (const Object* off :
       {&*script.jackDressingPresent012, &*script.jackDressingPresent3456, &*script.jackDressingPresent7,
        &*script.jackDressingPresent8, &*script.jackDressingPast0123456})
    EXPECT_FALSE(off->ActiveSelf()) << off->name;
}

TEST_F(Jack, WindowBouncesOnlyAboveLeroysFlatAndOpensForGood) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::BrokenRadio);
  const Object& leaf = *Window().windowObject;
  const Collider& collider = *Window().windowCollider;
  // Among them the pairs of states that come nearest to the two that work.
  for (const auto& [leroy, jack, bounces] : {std::tuple{3, 2, false}, {1, 0, true}, {0, 3, false}, {2, 1, true}}) {
    // In all four pairs Leroy's floor is one quarter ahead of Jack's, counting round: 3 - 2, 1 - 0
    // and 2 - 1 are 1, and 0 - 3 is -3, which is also 1 modulo 4. So it is not enough that the two
    // floors match each other; they must also face the right way.
    Turn(kLeroysFloor, leroy);
    Turn(kJacksFloor, jack);
    Wait(1);
    EXPECT_EQ(Window().IsBouncing(), bounces) << leroy << jack;
    EXPECT_EQ(collider.enabled, bounces) << leroy << jack;
    // After a second the leaf must be clearly off its closed place when it bounces, and within the
    // margin of it when it does not.
    EXPECT_EQ(leaf.LocalPosition().z > Window().windowClosedPosition.z + 0.05F, bounces) << leroy << jack;
  }
  // Turning away at the top of a bounce shuts it at once.
  Turn(kJacksFloor, 2);
  // No wait comes before this and the comparison is exact, so a leaf that eased back into place
  // would fail.
  EXPECT_EQ(leaf.LocalPosition(), Window().windowClosedPosition);

  // A game is saved only as a story moves on, so a continued one has the floors of the step's start.
  Restart();
  // From here on the window is read through Window() again, because `leaf` and `collider` refer to
  // the scene that the relaunch ended.
  EXPECT_FALSE(Window().IsBouncing());
  Turn(kLeroysFloor, 1);
  Turn(kJacksFloor, 0);
  EXPECT_TRUE(Window().IsBouncing());
  Select("Collider - 8 - Window Past - 3");
  UntilStep(StoryId::Jack, JackStep::Dance);
  Wait(0.6F);
  // The leaf gets there by moving, hence the wait and the tolerance. After the relaunch below it
  // must stand open at once, so that comparison is exact.
  EXPECT_NEAR(Window().windowObject->LocalPosition().z, Window().windowOpenPosition.z, 1e-3F);
  EXPECT_FALSE(Window().windowCollider->enabled);
  Restart();
  EXPECT_EQ(Window().windowObject->LocalPosition().z, Window().windowOpenPosition.z);
  // A later step is tried as well, since the window must stay open for the rest of the story and
  // not only at the step that opened it.
  PlayUntil(JackStep::Girlfriend);
  Restart();
  EXPECT_EQ(Window().windowObject->LocalPosition().z, Window().windowOpenPosition.z);
}

TEST_F(Jack, BrokenRadioRattlesAndShowsItsSignUntilTwoSecondsAfterTheLastTap) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::BrokenRadio);
  Turn(kJacksFloor, 0);
  Select("Look In Jack Past");
  const Object& sign = *The<QVJackRadioInsidePastTapped>().jackRadioBrokenIcon;
  Select("Collider - 8 - Radio Past - 3");
  EXPECT_TRUE(sign.ActiveSelf());
  Wait(1);
  Select("Collider - 8 - Radio Past - 3");
  // About 2.5 seconds after the first tap but 1.5 after the second, so the sign is still on only
  // if the second tap started the two seconds again. One second later it is 2.5 after the second,
  // and the sign must be off.
  Wait(1.5F);
  EXPECT_TRUE(sign.ActiveSelf());
  Wait(1);
  EXPECT_FALSE(sign.ActiveSelf());
  EXPECT_EQ(StepOf(StoryId::Jack), JackStep::BrokenRadio);
}

TEST_F(Jack, KimShakesHerHeadWithHimAndHisMotherNodsOnceItIsDone) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::ThirdPhotograph);
  Turn(kJacksFloor, 2);
  Select("Look In Jack Present");
  const auto& jack = The<QVJackInsidePresentTapped>();
  // Reactions are kept by step, so this is the neck that moves at this step; Kim's shake is a
  // separate animation.
  const Object& hisNeck = *jack.reactions.at(JackStep::ThirdPhotograph).shakeHeadAnimation->neckGameObject;
  const Object& herNeck = *jack.shakeHeadAnimationKim7->neckGameObject;
  // A tap on the photograph itself leads nowhere.
  Select("Collider - 8 - Jack Photo 3 Present");
  Wait(0.25F);
  // The angle may swing either way and may be stored as, say, 350, so it is taken as a difference
  // from 0 without its sign.
  EXPECT_GT(std::abs(AngleBetween(hisNeck.LocalEuler().x, 0)), 5);
  EXPECT_GT(std::abs(AngleBetween(herNeck.LocalEuler().x, 0)), 5);
  EXPECT_EQ(StepOf(StoryId::Jack), JackStep::ThirdPhotograph);

  PlayUntil(JackStep::Done);
  Until(State::InGame);
  Turn(kJacksFloor, 0);
  Select("Look In Jack Past");
  const Object& hers =
      *The<QVJackMotherInsidePastTapped>().reactions.at(JackStep::Done).nodHeadAnimation->neckGameObject;
  // Her neck need not rest at zero, so the nod is measured from the pose just before the tap.
  const float atRest = hers.LocalEuler().z;
  Select("Collider - 8 - Jack Mother Past - 8");
  Wait(0.3F);
  EXPECT_GT(std::abs(AngleBetween(hers.LocalEuler().z, atRest)), 3);
  EXPECT_EQ(StepOf(StoryId::Jack), JackStep::Done);
}

/// The figures of one person that are switched on, in the present flat.
int OldJacksShown() {
  int shown = 0;
  for (const Figure* figure : Scene::Get().All<Figure>()) {
    // A figure counts if its grandparent is the present flat, and one with no parent or
    // grandparent is passed over. It must also be active through all its parents, so a figure that
    // is on inside a part that is switched off is not shown.
    const bool inFlat = figure->GetObject().Parent() && figure->GetObject().Parent()->Parent() &&
                        figure->GetObject().Parent()->Parent()->name == "Jack Present";
    if (inFlat && figure->character.who == Who::Jack && figure->GetObject().ActiveInHierarchy()) ++shown;
  }
  return shown;
}

TEST_F(Jack, IsNeverSeenTwiceAsTheLastStepTakesOverFromTheFinish) {
  StartFrom(&QVGameLoadSaveDebug::CreateJackSave);
  PlayUntil(JackStep::Done);
  Until(State::InGame);
  // The count before the change proves that the search finds him at all; otherwise a 0 later could
  // not be told from a wrong name.
  EXPECT_EQ(OldJacksShown(), 1);
  Turn(kJacksFloor, 2);
  Select("Look In Jack Present");
  Select("Collider - 8 - Jack Present - 8");
  // The finished step's laughing figure goes in the very frame in which the slumped one comes.
  EXPECT_EQ(StepOf(StoryId::Jack), JackStep::Over);
  EXPECT_EQ(OldJacksShown(), 1);
}

}  // namespace
}  // namespace ondrevo
