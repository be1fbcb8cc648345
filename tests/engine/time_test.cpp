/*
 * Steps a scene by fixed frames of a sixtieth of a second, or by one long step, and checks when
 * routines fire and where tweens have moved or turned an object. Completions append numbers to a
 * shared list, which shows their order. Seeded random numbers are tested apart.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the object and its component are already in
  // the scene when it begins.
  Time() { scene.Begin(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(1.0 / 60);
  }
  std::function<void()> Note(int number) {
    return [this, number] { notes.push_back(number); };
  }

  Scene scene;
  Object& object = scene.AddObject("object");
  Component& owner = object.Add<Component>();
  std::vector<int> notes;
};

TEST_F(Time, RoutinesFireByDueTimeThenByOrderOfStart) {
  owner.After(2, Note(3));
  owner.After(1, Note(1));
  owner.After(1, Note(2));
  scene.Step(5);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(Time, AWaitOfZeroTakesAFrameAndASecondTakesSixty) {
  // The outer wait fires in frame 1 and the inner one in frame 2, so the list is still empty after
  // one frame.
  owner.After(0, [this] { owner.After(0, Note(1)); });
  owner.After(1, Note(2));
  Frames(1);
  EXPECT_THAT(notes, ElementsAre());
  Frames(58);
  EXPECT_THAT(notes, ElementsAre(1));
  Frames(1);
  EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(Time, RoutinesCannotStartOnAnInactiveObjectButGoOnWhenItIsSwitchedOff) {
  owner.After(1, Note(1));
  object.SetActive(false);
  owner.After(1, Note(2));
  Frames(61);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Time, ADelayedTweenStartsFromWhereItsObjectIsByThen) {
  tween::MoveLocal(object, {10, 0, 0}, 1).Delay(1).Then(Note(1));
  object.SetLocalPosition({6, 0, 0});
  Frames(90);
  // After 1.5 seconds the tween is halfway from 6 to 10. Starting from 0 would give 5.
  EXPECT_NEAR(object.LocalPosition().x, 8, 1e-4);
  Frames(30);
  EXPECT_EQ(object.LocalPosition().x, 10);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Time, ACancelledTweenStaysPutAndNeverCompletes) {
  tween::MoveLocalY(object, 4, 1).Then(Note(1));
  Frames(15);
  tween::Cancel(object);
  Frames(60);
  EXPECT_NEAR(object.LocalPosition().y, 1, 1e-4);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Time, AnAngleIsReachedByTheShorterWayButATurnGoesAllTheWay) {
  object.SetLocalEuler({0, 350, 0});
  tween::RotateLocal(object, {0, 30, 0}, 1);
  Frames(30);
  // From 350 to 30 the shorter way is 40 degrees forwards, so halfway is 370, read as 10.
  EXPECT_NEAR(object.LocalEuler().y, 10, 1e-3);
  Frames(30);

  tween::TurnLocal(object, kUp, 300, 1);
  Frames(30);
  EXPECT_EQ(object.LocalEuler().y, 180);
  Frames(30);
  EXPECT_EQ(object.LocalEuler().y, 330);
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange) {
  const auto draw = [](unsigned seed) {
    random::Seed(seed);
    std::vector<int> numbers(200);
    for (int& number : numbers) number = random::Int(-1, 3);
    return numbers;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  const std::vector<int> numbers = draw(7);
  // The upper bound is exclusive: 3 must not appear, while -1 to 2 must each turn up.
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace ondrevo
