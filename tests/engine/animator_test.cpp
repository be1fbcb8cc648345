/*
 * Tests clips, the Animator's states and transitions, and the AnimationPlayer on a scene that is
 * stepped by hand. The fixture's door is what they move, and since Slide runs evenly for one
 * second, the door's x tells how much of the clip has been played.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

class Animation : public testing::Test {
 protected:
  void Wait(float seconds) {
    // An eighth is exact in binary, so the sums have no rounding error: 0.25 s is two frames and
    // 0.625 s is five.
    constexpr float kFrame = 0.125F;
    for (float time = 0; time < seconds; time += kFrame) scene.Step(kFrame);
  }
  /// Slides the door from one x to another in a second.
  Clip Slide(float from, float to) { return Clip().Move(door, {{0, {from, 0, 0}}, {1, {to, 0, 0}, Ease::Linear}}); }
  float X() const { return door.LocalPosition().x; }

  Scene scene;
  Object& door = scene.AddObject("door");
  Animator& animator = door.Add<Animator>();
};

TEST_F(Animation, ClipEasesHoldsAndSwitchesAndItsPartsKeepTheirOwnTime) {
  Object& fan = scene.AddObject("fan");
  Clip clip = Clip().Move(door, {{1, {2, 0, 0}}, {3, {6, 0, 0}, Ease::InQuad}}).Show(door, {{0, false}, {2, true}});
  clip.Add(Clip().Turn(fan, {{0, {0, 0, 0}}, {2, {0, 360, 0}, Ease::Linear}}).Loop(), 1.5F);
  EXPECT_EQ(clip.Length(), 3.5F);

  // At 2 s the door is halfway between its keys, and InQuad makes that a quarter of the way from 2
  // to 6, so 3. The fan starts at 1.5 s and loops every 2 s, so at 5 s it is 1.5 s into a round,
  // at 270 degrees.
  const struct {
    float time, x, yaw;
    bool shown;
  } moments[] = {{0, 2, 0, false}, {2, 3, 90, true}, {5, 6, 270, true}};
  for (const auto& moment : moments) {
    clip.Apply(moment.time);
    EXPECT_FLOAT_EQ(X(), moment.x);
    EXPECT_FLOAT_EQ(fan.LocalEuler().y, moment.yaw);
    EXPECT_EQ(door.ActiveSelf(), moment.shown);
  }
}

TEST_F(Animation, DisabledAnimatorLeavesItsObjectsAloneAndGoesOnWhereItStopped) {
  animator.AddState("Slide", Slide(0, 8));
  Wait(0.25F);
  animator.enabled = false;
  door.SetLocalPosition({-1, 0, 0});
  Wait(2);
  EXPECT_EQ(X(), -1);
  animator.enabled = true;
  Wait(0.25F);
  // Two quarter seconds of play make half the slide from 0 to 8; the two seconds spent disabled do
  // not count.
  EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(Animation, BoolCrossFadesInAndOutWithoutRestartingItsState) {
  animator.AddState("Shut", Slide(0, 0));
  animator.AddState("Open", Slide(4, 4));
  animator.AddTransition({.to = "Open", .when = "Wind", .fade = 1}).AddTransition({.to = "Shut", .unless = "Wind"});
  animator.SetBool("Wind", true);
  Wait(0.625F);
  EXPECT_NEAR(X(), 2, 1e-4);
  Wait(0.5F);
  EXPECT_EQ(X(), 4);
  animator.SetBool("Wind", false);
  Wait(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Animation, TriggerWaitsForTheEndOfTheClipAndIsUsedUp) {
  struct Counter final : StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorState&, int) override { ++entries; }
    int entries = 0;
  };
  const Counter& counter = animator.AddState("Slide", Slide(0, 1)).Add<Counter>();
  animator.AddTransition({.to = "Slide", .trigger = "Again", .atEnd = true});
  animator.SetTrigger("Again");
  animator.speed = 0.5F;
  // At half speed the clip takes 2 s, so the trigger is still waiting after 1.5 s. A trigger that
  // was not used up would enter the state again and again in the next 10 s.
  Wait(1.5F);
  EXPECT_EQ(counter.entries, 1);
  Wait(10);
  EXPECT_EQ(counter.entries, 2);
}

TEST_F(Animation, PlayBeforeTheStartWinsOverTheFirstStateAndDoesNotRestart) {
  animator.AddState("First", Slide(0, 0));
  animator.AddState("Second", Slide(0, 8));
  for (int i = 0; i < 2; ++i) {
    animator.Play("Second", 0);
    Wait(0.25F);
  }
  // Half a second in all gives 4. A restart by the second Play would give 2.
  EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(Animation, PlayerEndsOnTheLastKeyAndLetsGo) {
  auto& player = door.Add<AnimationPlayer>(Slide(1, 3));
  Wait(1);
  EXPECT_EQ(X(), 0);
  player.Play();
  Wait(0.5F);
  // This must not restart the clip: 0.625 s from the beginning would reach only 2.25, not the last
  // key at 3.
  player.Play();
  Wait(0.625F);
  EXPECT_EQ(X(), 3);
  door.SetLocalPosition({});
  Wait(1);
  EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace ondrevo
