/*
 * Gives the motions of people who stay in one place, from standing and leaning to sitting,
 * kneeling and lying. Most wrap a function from time to a Pose, which starts from a base such as
 * AtEase, Grounded or Sitting and then sets hips, spine, head, hands and feet. These functions
 * keep no state beyond the heights they capture, so a moment looks the same whenever it is asked
 * for. SlumpOnTable and LieStill are single poses and do not move.
 */
#include "world/people/motions.h"
#include "world/people/rhythm.h"

namespace ondrevo::motion {
namespace {

/// Standing, with the weight going slowly from one leg to the other.
Pose AtEase(float t) {
  const float weight = Dwell(t, 13);
  // One value drives the sideways shift, the tilt of the hips and the spine's lean, so they stay
  // in step. The spine leans 2 against the hips' 2.5, which keeps the shoulders nearly level.
  return Pose()
      .Shift(0.028F * weight, -0.004F, 0)
      .Hips(0, 0, 2.5F * weight)
      .Spine(0, 0, -2 * weight)
      .Foot(Pose::kLeft, {0.015F, 0, 0.03F})
      .Foot(Pose::kRight, {0.025F, 0, -0.02F});
}

Pose Folded(Pose pose) {
  // The setters change the pose in place, and this one is a copy, so the caller's own stays as it
  // was. The left hand is 0.06 lower than the right and 0.01 further forward, which keeps the arms
  // apart.
  return pose.Left(AtChest(-0.09F, -0.1F, 0.08F)).Right(AtChest(-0.1F, -0.04F, 0.07F)).Elbows(1);
}

/// With the hips on a surface and the feet on the same one.
Pose Grounded(float height) {
  Pose pose;
  pose.seated = 1;
  // The feet's ground is raised to the seat itself. Left on the floor below, the legs of somebody
  // lying on a bed would reach down through it.
  pose.seat = pose.ground = height;
  return pose;
}

Pose OnBack(float height) {
  // Hips(-90) tips the whole body backwards, and the feet at z 0.76 keep the legs stretched out
  // along the surface instead of hanging from the hips.
  return Grounded(height).Shift(0, 0.025F, 0).Hips(-90).Spine(6).Feet({0.02F, 0, 0.76F}, 25);
}

}  // namespace

Motion Stand() {
  return Motion([](float t) { return AtEase(t).Head(0, 10 * Dwell(t, 9)); });
}

Motion ArmsFolded() {
  return Motion([](float t) { return Folded(AtEase(t)).Spine(-3).Head(2, 6 * Dwell(t, 8)); });
}

Motion HandsOnHips() {
  return Motion([](float t) {
    return AtEase(t).Feet({0.07F, 0, 0}).Hands(AtWaist(0.04F, 0, 0.03F)).Elbows(2.5F).Spine(-4);
  });
}

Motion HandsBehindBack() {
  return Stand().With([](Pose& pose) { pose.Hands(AtWaist(-0.1F, -0.08F, -0.18F)).Elbows(0.8F); });
}

Motion Sad() {
  return Motion([](float t) {
    // The sigh lifts everything a little and lets it sink again: at 0 the spine is bent by 14 and
    // the head by 30, at 1 by 8 and 21, while the shoulders go from -0.02 to 0.01.
    const float sigh = Spell(t, 7, 2, 5, 1.4F);
    return AtEase(t).Spine(14 - 6 * sigh).Head(30 - 9 * sigh).Shrug(0.03F * sigh - 0.02F);
  });
}

Motion Bored() {
  return Motion([](float t) {
    return Folded(AtEase(t))
        .Foot(Pose::kRight, {0.06F, 0.015F, 0.14F}, -22 * Pulse(t, 0.6F))
        .Spine(5)
        .Head(6 - 14 * Dwell(t, 11), 28 * Dwell(t, 7), 12);
  });
}

Motion Think() {
  return Motion([](float t) {
    return AtEase(t)
        .Left(AtChest(-0.08F, -0.12F, 0.08F))
        .Right(AtHead(0.02F + 0.012F * Swing(t, 1.3F), -0.18F, 0.12F))
        .Head(8, 0, 8);
  });
}

Motion LookUp() {
  return Motion([](float t) { return AtEase(t).Spine(-9).Head(-36, 8 * Dwell(t, 8)); });
}

Motion LookDown() {
  return Motion([](float t) { return AtEase(t).Spine(11).Head(36, 8 * Dwell(t, 8)); });
}

Motion LookOut() {
  return Motion([](float t) {
    const float scan = Dwell(t, 8);
    return AtEase(t)
        .Spine(6, 10 * scan)
        .Head(-8, 18 * scan)
        .Right(AtHead(0.04F, 0.06F, 0.19F))
        .Left(AtWaist(0.04F, 0, 0.03F))
        .Elbows(2);
  });
}

Motion Lean(float height) {
  return Motion([height](float t) {
    // The lower the rail, the deeper the bow: a height of 1 gives 0.32 * 95 = 30.4, while 0.75
    // would give 54 and is held at 48. Rails above about 1.24 all get the least bow, 8. Hips and
    // spine together bend by 1.1 times this, and the head takes back 0.8 of it to look ahead.
    const float bow = glm::clamp((1.32F - height) * 95, 8.0F, 48.0F);
    return Pose()
        .Shift(0.02F * Dwell(t, 12), -0.01F, -0.04F)
        .Hips(bow * 0.5F)
        .Spine(bow * 0.6F)
        .Head(-bow * 0.8F, 16 * Dwell(t, 10))
        .Left(InRoom(0.01F, height + 0.05F, 0.45F))
        .Right(InRoom(0.04F, height + 0.06F, 0.39F))
        .Elbows(0.9F)
        .Foot(Pose::kRight, {-0.04F, 0.06F, -0.22F}, 45);
  });
}

Motion LeanBack() {
  return Motion([](float t) {
    // Starts from a plain Pose, not AtEase, because swaying hips would slide along the wall. The
    // right foot is 0.3 up and behind the body, its sole to the wall.
    return Folded(Pose())
        .Shift(0, -0.02F, -0.08F)
        .Hips(-6)
        .Head(6, 20 * Dwell(t, 9))
        .Foot(Pose::kLeft, {0, 0, 0.12F})
        .Foot(Pose::kRight, {0, 0.3F, -0.14F}, 70);
  });
}

Motion HandOnWindow() {
  return Motion([](float t) {
    return AtEase(t).Spine(3).Right(FromShoulder(0.06F, 0.12F, 0.34F)).Head(10 + 6 * Dwell(t, 9), 0, -6);
  });
}

Motion Sit(float height) {
  return Motion([height](float t) { return Pose().Sitting(height).Spine(4).Head(0, 12 * Dwell(t, 9)); });
}

Motion Lounge(float height) {
  return Motion([height](float t) {
    // Both feet are set inwards past the middle, and the right one is 0.09 higher and a little
    // further out, so that it rests across the left ankle.
    return Pose()
        .Sitting(height)
        .Shift(0, 0, 0.08F)
        .Hips(-20)
        .Spine(6)
        .Head(10, 8 * Dwell(t, 11))
        .Foot(Pose::kLeft, {-0.1F, 0, 0.68F}, -15)
        .Foot(Pose::kRight, {-0.11F, 0.09F, 0.73F}, -20 + 10 * Swing(t, 1.5F))
        .Hands(AtChest(0.04F, -0.17F, 0.05F))
        .Elbows(1.2F);
  });
}

Motion Slump(float height) {
  return Motion([height](float t) {
    const float sigh = Spell(t, 8, 2, 5, 1.4F);
    return Pose()
        .Sitting(height)
        .Hips(10)
        .Spine(30 - 6 * sigh)
        .Head(24 - 8 * sigh)
        .Feet({0.07F, 0, 0.36F})
        .Knees(0.3F)
        .Hands(AtKnee(-0.1F, 0.03F, 0.06F))
        .Elbows(0.8F);
  });
}

Motion HeadInHands(float height) {
  return Motion([height](float t) {
    return Pose()
        .Sitting(height)
        .Hips(14)
        .Spine(36 + 2 * Swing(t, 3))
        .Head(14, 5 * Swing(t, 4))
        .Feet({0.05F, 0, 0.34F})
        .Hands(AtHead(0.1F, -0.02F, 0.125F))
        .Elbows(0.1F);
  });
}

Motion SitAtTable(float table, float height) {
  // The heights are captured by value, since the function runs long after the call's parameters
  // are gone. The hands are 0.04 above the table top and beyond its near edge.
  return Motion([=](float t) {
    return Pose()
        .Sitting(height)
        .Hips(6)
        .Spine(10)
        .Head(-6, 14 * Dwell(t, 8))
        .Left(InRoom(0.1F, table + 0.04F, 0.38F))
        .Right(InRoom(0.14F, table + 0.04F, 0.41F))
        .Elbows(0.8F);
  });
}

Motion SlumpOnTable(float table, float height) {
  return Pose().Sitting(height).Hips(22).Spine(42).Head(8, 40).Hands(InRoom(0.03F, table + 0.04F, 0.52F)).Elbows(3);
}

Motion SitOnEdge(float height) {
  return Motion([height](float t) {
    Pose pose = Pose()
                    .Sitting(height)
                    .Spine(10)
                    .Shrug(0.025F)
                    .Head(8, 10 * Dwell(t, 9))
                    .Hands(InRoom(0.25F, height + 0.04F, 0.08F));
    // Puts the feet's ground a metre below the edge, so that the legs hang: an edge at 0 gives -1,
    // one at 2.5 gives 1.5. The two feet then swing by opposite amounts.
    pose.ground = height - 1;
    return pose.Foot(Pose::kLeft, {0, 0, 0.42F + 0.1F * Swing(t, 2)}, 20)
        .Foot(Pose::kRight, {0, 0, 0.42F - 0.1F * Swing(t, 2)}, 20);
  });
}

Motion SitOnFloor() {
  return Motion([](float t) {
    // Both feet cross the middle, at z 0.36 and 0.24, so one shin lies in front of the other, and
    // the wide knees complete the crossed legs.
    return Grounded(0)
        .Spine(10)
        .Head(4, 10 * Dwell(t, 9))
        .Foot(Pose::kLeft, {-0.14F, 0, 0.36F}, 30)
        .Foot(Pose::kRight, {-0.14F, 0, 0.24F}, 30)
        .Knees(3)
        .Hands(AtKnee(-0.04F, 0.08F, 0));
  });
}

Motion HugKnees() {
  return Motion([](float t) {
    return Grounded(0)
        .Hips(-12 + 3 * Swing(t, 3))
        .Spine(32)
        .Head(20)
        .Feet({0, 0, 0.42F})
        .Hands(AtKnee(-0.03F, -0.08F, 0.11F))
        .Elbows(2);
  });
}

Motion Kneel() {
  return Motion([](float t) {
    return Pose().Shift(0, -0.395F, -0.04F).Feet({0.01F, 0.03F, -0.37F}, 125).Spine(6).Head(12, 6 * Dwell(t, 9));
  });
}

Motion Propose() {
  // Kneel places both feet behind, so the left one has to be brought forward afterwards. The right
  // leg keeps kneeling.
  return Kneel().With([](Pose& pose) {
    pose.Foot(Pose::kLeft, {0.02F, 0, 0.36F})
        .Head(-32)
        .Right(FromShoulder(-0.08F, 0.04F, 0.48F))
        .Left(AtChest(0, 0, 0.04F));
  });
}

Motion Crouch() {
  return Motion([](float t) {
    // The hips go back as well as down, which keeps the weight over the feet while the trunk bends
    // forward.
    return Pose()
        .Shift(0, -0.5F, -0.16F)
        .Hips(24)
        .Spine(18)
        .Head(-10)
        .Feet({0.06F, 0, 0})
        .Knees(0.4F)
        .Left(AtKnee(0, 0.08F, 0))
        .Right(FromShoulder(-0.03F, -0.25F, 0.36F + 0.05F * Swing(t, 1.4F)));
  });
}

Motion Lie(float height) {
  return Motion([height](float t) {
    // The right foot is drawn in to about 0.48, against 0.76 for the left, so the right knee
    // stands up.
    return OnBack(height)
        .Head(22)
        .Hands(AtHead(0.1F, -0.02F, -0.13F))
        .Elbows(4)
        .Foot(Pose::kRight, {0.01F + 0.02F * Swing(t, 3), 0, 0.48F}, 55);
  });
}

Motion Sleep(float height) {
  return Motion([height](float t) {
    // Rolled over, the hips' angles are a quarter turn about the upright and another about the way the body faces.
    return Grounded(height)
        .Shift(0, 0.07F, 0)
        .Hips(0, 90, -90)
        .Spine(16 + 1.5F * Swing(t, 4.5F), 0, 4)
        .Head(14, 0, 8)
        .Foot(Pose::kLeft, {-0.1F, 0.13F, 0.56F}, 20)
        .Foot(Pose::kRight, {-0.08F, 0, 0.62F}, 20)
        .Knees(0)
        .Left(AtChest(-0.1F, 0.1F, 0.2F))
        .Right(AtHead(0.1F, -0.06F, 0.2F))
        .Elbows(0);
  });
}

Motion LieStill(float height) {
  return OnBack(height).Head(12, 25).Left(AtWaist(0.13F, -0.2F, -0.04F)).Right(AtChest(0, -0.14F, 0.04F)).Elbows(2);
}

}  // namespace ondrevo::motion
