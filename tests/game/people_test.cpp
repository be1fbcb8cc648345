/*
 * Puts figures into a bare scene, with no game around them, and checks how they are built, dressed
 * and moved. The tests on looks and bodies go through the cast by number, with Stranger as the end
 * of the range. Those on movement step the scene by fixed frames and then read the joints, since
 * poses, acted parts and tweens all write to the same skeleton and the outcome depends on which
 * has the last word.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/scene.h"
#include "world/kit/spot.h"
#include "world/people/body.h"
#include "world/people/company.h"
#include "world/people/dog.h"
#include "world/people/looks.h"
#include "world/people/motions.h"

namespace ondrevo {
namespace {

class People : public testing::Test {
 protected:
  void Wait(float seconds) {
    // A sixteenth of a second is exact in binary, so the waits add up without rounding: 0.5 is 8
    // frames. A time between frames is rounded up.
    constexpr float kFrame = 0.0625F;
    for (float time = 0; time < seconds; time += kFrame) scene.Step(kFrame);
  }

  // Must stay above jim, whose initialiser already needs the scene's root.
  Scene scene;
  Figure& jim = AddFigure(scene.Root(), Past(Who::Jim)).Idle(Pose());
};

TEST_F(People, NeckAndSpineTurnWithXAndBowWithZ) {
  for (const auto& [joint, rest] : {std::pair(kNeck, Figure::kNeckAtRest), std::pair(kSpine, Vec3(0))}) {
    const Vec3 straight = jim.AnglesIn({}, joint);
    // Compared as angles, so that a reading near 360 agrees with a rest of 0.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(AngleBetween(straight[axis], rest[axis]), 0, 0.01);

    jim.GetJoint(joint).SetLocalEuler(rest + Vec3(45, 0, 0));
    // A turn about the joint's own x has to look like a yaw of the whole head, and below a turn
    // about z like a pitch. The scene is not stepped in between, so the idle pose cannot overwrite
    // the angles. For unit vectors a distance of 0.1 is nearly 6 degrees.
    EXPECT_LT(glm::distance(jim.Head().Forward(), FromEuler({0, 45, 0}) * kForward), 0.1F);
    jim.GetJoint(joint).SetLocalEuler(rest + Vec3(0, 0, 30));
    EXPECT_LT(glm::distance(jim.Head().Forward(), FromEuler({30, 0, 0}) * kForward), 0.1F);
    jim.GetJoint(joint).SetLocalEuler(rest);
  }
}

TEST_F(People, EverybodyKeepsAVividMarkAndFitsTheFurnitureAtEveryAge) {
  for (int who = 0; who < int(Who::Stranger); ++who) {
    for (const Age age : {Age::Child, Age::Teen, Age::Adult, Age::Old}) {
      SCOPED_TRACE(NameOf(Who(who)) + " " + std::to_string(int(age)));
      const Character character{Who(who), age};
      const MeshRef mesh = BodyMesh(character, Prop::None);
      EXPECT_TRUE(std::ranges::any_of(mesh->vertices, [](const Vertex& vertex) { return vertex.vivid == 1; }));
      EXPECT_LT(mesh->TriangleCount(), 1400U);
      EXPECT_NEAR(mesh->bounds.min.y, 0, 1e-3);

      const Skeleton seated = PosedSkeleton(PhysiqueOf(character), motion::SitAtTable().At(0));
      // The palm may hover between 0.02 and 0.06 above the table top.
      EXPECT_NEAR(seated.palms[Pose::kLeft].y, kTableHeight + 0.04F, 0.02);
      EXPECT_GT(seated.positions[kLeftShin].z, 0.26F) << "The knees must clear the seat.";
    }
  }
}

TEST_F(People, ACoupleDancingInPlaceStaySideBySideToWhoeverWatchesFromTheSide) {
  // As in Jim's flat, seen through the window along -z: they face each other across the view.
  const Spot his = OnFloor(0, 0, 270);
  // Turned by 180 from his 270, she faces him along x, which is the axis across the view.
  const Spot hers = his.Beside(motion::kEmbraceDistance, 0, 180);
  jim.Idle(motion::DanceInPlace());
  Figure& wife = AddFigure(scene.Root(), Past(Who::JimsWife), hers.position, hers.yaw).Idle(motion::DanceInPlace());
  jim.GetObject().SetEuler({0, his.yaw, 0});
  for (float time = 0; time < 30; time += 0.5F) {
    Wait(0.5F);
    EXPECT_GT(std::abs(jim.Head().Position().x - wife.Head().Position().x), 0.25F) << time;
  }
}

TEST_F(People, NobodyOfTheCastWearsAnotherOnesMarks) {
  // A mark is what a character is known by: two who share one, in its colour, are taken for one another.
  std::set<std::tuple<int, float, float, float>> worn;
  for (int who = 0; who < int(Who::Stranger); ++who) {
    for (const Worn& mark : LookOf({Who(who), Age::Adult}).marks) {
      // Empty places would otherwise all count as the same mark.
      if (mark.garment == Garment::None) continue;
      // The insertion fails when this garment in exactly this colour is already in the set.
      EXPECT_TRUE(worn.emplace(int(mark.garment), mark.color.r, mark.color.g, mark.color.b).second)
          << NameOf(Who(who)) << " wears a mark that another already wears";
    }
  }
  const Look kim = LookOf({Who::Kim, Age::Adult});
  const Look girlfriend = LookOf({Who::JacksGirlfriend, Age::Adult});
  EXPECT_NE(kim.hair, girlfriend.hair);
  EXPECT_NE(kim.hairColor, girlfriend.hairColor);
  // Nor is she dressed in anything of Kim's, nor in a colour near hers.
  for (const Worn& hers : girlfriend.marks) {
    for (const Worn& kims : kim.marks) {
      EXPECT_NE(hers.garment, kims.garment);
      // The distance is taken over red, green and blue: a difference of 0.2 in all three gives
      // about 0.35 and passes.
      EXPECT_GT(glm::distance(Vec3(hers.color), Vec3(kims.color)), 0.3F);
    }
  }
}

TEST_F(People, TheGrownUpsOfThePastLookOlderInThePresentInMoreWaysThanOne) {
  // Grey hair alone is lost at the size people are seen, or under a hat.
  for (int i = 0; i < int(Who::Stranger); ++i) {
    const Who who = Who(i);
    const Character then = Past(who);
    const Character now = Present(who);
    // Children and teenagers change by growing up, and those of unchanged age have nothing to
    // show, so neither is asked for signs of ageing.
    if (then.age < Age::Adult || now.age == then.age) continue;
    const Look young = LookOf(then);
    const Look old = LookOf(now);
    const int changes =
        int(young.hair != old.hair) + int(glm::distance(Vec3(young.hairColor), Vec3(old.hairColor)) > 0.1F) +
        int(young.whiskers != old.whiskers) + int(young.glasses != old.glasses) + int(young.top != old.top) +
        int(young.bottom != old.bottom) + int(std::abs(PhysiqueOf(then).stoop - PhysiqueOf(now).stoop) > 5);
    EXPECT_GE(changes, 2) << NameOf(who);
    // The first mark must stay the same in garment and colour, so that the person is still
    // recognised.
    EXPECT_EQ(young.marks.front().garment, old.marks.front().garment) << NameOf(who);
    EXPECT_EQ(young.marks.front().color, old.marks.front().color) << NameOf(who);
  }
}

TEST_F(People, AFootThatIsDownDoesNotSlip) {
  for (const float speed : {0.5F, 1.3F}) {
    Figure& child = AddFigure(scene.Root(), Past(Who::Kim));
    const Clip walk = child.Perform(child.Walking(speed));
    const auto footAt = [&](float time) {
      walk.Apply(time);
      // The clip walks on the spot, so the distance covered is added to find the foot on the
      // ground. At 1.3 the body gains 0.13 between the two times compared below, and a planted
      // foot must move back by as much.
      return child.GetJoint(kLeftFoot).Position().z + speed * time;
    };
    EXPECT_NEAR(footAt(0.05F), footAt(0.15F), 0.01);
  }
}

TEST_F(People, AnActedPartOverridesTheIdleAndEndsWhereItIsWritten) {
  // The checks fall at 0.5, 2, 4 and 5.5 seconds of this part: seated; halfway through the walk,
  // so at x 1 of 2 and facing 90 along it; kneeling and turned to 350; and hidden.
  const Acting part =
      Acting().At(0, motion::Sit()).WalkTo(1, 3, {2, 0, 0}).Face(3, 350).At(3, motion::Kneel()).Vanish(5);
  auto& player = scene.AddObject("Scene").Add<AnimationPlayer>(jim.Perform(part));
  // The idle pose runs for a moment first, so the part has something to override.
  Wait(0.25F);
  player.Play();
  Wait(0.5F);
  EXPECT_LT(jim.Hips().Position().y, 0.6F);
  Wait(1.5F);
  EXPECT_GT(jim.Hips().Position().y, 0.8F);
  EXPECT_NEAR(jim.GetObject().LocalPosition().x, 1, 1e-3);
  EXPECT_NEAR(jim.GetObject().LocalEuler().y, 90, 1e-3);
  Wait(2);
  EXPECT_LT(jim.Hips().Position().y, 0.6F);
  EXPECT_NEAR(jim.GetObject().LocalEuler().y, 350, 1e-3);
  EXPECT_TRUE(jim.renderer.enabled);
  Wait(1.5F);
  EXPECT_FALSE(jim.renderer.enabled);
}

TEST_F(People, IdlingTakesATweenedJointBackUnlessItWasReleased) {
  jim.Release(kNeck);
  tween::RotateLocal(jim.Neck(), {0, 0, 40}, 1);
  tween::RotateLocal(jim.Spine(), {0, 0, 40}, 1);
  tween::RotateLocal(jim.Spine(), {0, 0, 20}, 1).Delay(1.5F);
  Wait(2);
  // The second spine tween runs from 1.5 to 2.5 and is half done here, between 40 and 20. The 30
  // comes out only if the spine was still at 40 when it began, so the idle must not reclaim a
  // joint while a tween is waiting for it.
  EXPECT_NEAR(jim.Spine().LocalEuler().z, 30, 0.1);
  Wait(2);
  EXPECT_NEAR(AngleBetween(0, jim.Spine().LocalEuler().z), 0, 2);
  // The released neck stays where its tween left it, long after the spine has gone back.
  EXPECT_NEAR(jim.Neck().LocalEuler().z, 40, 0.1);
}

TEST_F(People, CompanyReachesEveryOneOfItsActions) {
  const std::pair<Figure& (*)(Figure&), size_t> kinds[] = {
      {AnimateAsDinnerGuest, 10}, {AnimateAsQuietGuest, 6}, {AnimateLookingAtPhotos, 4}, {AnimateStandingByPhotos, 3}};
  for (const auto& [animate, actions] : kinds) {
    const Animator& animator = animate(AddFigure(scene.Root(), Past(Who::May))).animator;
    std::set<std::string_view> seen;
    for (int i = 0; i < 2000; ++i) {
      scene.Step(1);
      seen.insert(animator.CurrentState());
    }
    // Equality catches an action that never comes up as well as a state that was not counted on.
    EXPECT_EQ(seen.size(), actions);
  }
}

TEST_F(People, TheDogLeavesOffSittingToBark) {
  Animator& dog = AddDog(scene.Root()).Idle("Sit").animator;
  for (const bool barking : {false, true, false}) {
    dog.SetBool("isSitting", !barking);
    dog.SetBool("isBarking", barking);
    Wait(1);
    EXPECT_EQ(dog.CurrentState(), barking ? "Bark" : "Sit");
  }
}

}  // namespace
}  // namespace ondrevo
