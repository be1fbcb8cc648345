/*
 * Turns a time in seconds into a whole Pose for figures that walk, climb, jump, play, dance or
 * embrace. Nothing is remembered between calls: each Pose is built afresh from waves of the time,
 * so moments can be asked for in any order. The gaits rest on Stepping and several dances on
 * Rocking, with later calls adding angles or replacing hands. Motions for two are marked InStep,
 * since partners stay joined just as long as both read the same time; some of them also travel
 * round a shared point through Circling.
 */
#include <algorithm>

#include "world/people/motions.h"
#include "world/people/rhythm.h"

namespace ondrevo::motion {
namespace {

constexpr Pose::Side kSides[] = {Pose::kLeft, Pose::kRight};

/// Steps that carry each foot `stride` before and behind the hips. The arms swing against the legs.
Pose Stepping(float t, float period, float stride, float lift) {
  // A quarter period ahead makes this a cosine, at 1 or -1 when the feet are furthest apart. Its
  // square lowers the hips at both extremes, where spread legs reach less far down.
  const float swing = Swing(t, period, 0.25F);
  Pose pose = Pose().Shift(-0.014F * Swing(t, period), -0.004F - 0.6F * stride * stride * swing * swing, 0);
  for (const Pose::Side side : kSides) {
    // A foot is down for the first half of its round, and then goes back at an even speed so as not to slip.
    const float round = glm::fract(t / period + 0.5F * float(side));
    const float along = Swing(round, 1, 0.25F);
    // The straight line and the cosine meet at -1 in mid round and at 1 where it begins again, so
    // the foot does not jump. It goes back 2 * stride in half a period, which suits ground passing
    // at 4 * stride / period.
    const float forward = round < 0.5F ? 1 - 4 * round : along;
    const float air = std::max(-Swing(round, 1), 0.0F);
    // Rises from 0 to 1 as the foot goes from 0.3 of a stride behind to a full one, so the heel
    // peels up before the foot leaves the ground.
    const float heel = glm::smoothstep(-0.3F, -1.0F, forward);
    pose.Foot(side, {0, lift * air + 0.045F * heel, stride * forward},
              30 * heel + 12 * air - 14 * std::max(forward, 0.0F));
    pose.hands[side] = FromShoulder(0.07F, -0.52F + 0.03F * std::max(-along, 0.0F), 0.04F - 0.6F * stride * along);
  }
  return pose.Hips(1, 5 * swing).Spine(2, -9 * swing).Head(0, 4 * swing);
}

/// Turned and moved as if the whole figure had been turned about a point ahead of it.
Pose Circling(Pose pose, float radius, float degrees) {
  pose.turn = degrees;
  // Cancels what the turn does to the point `radius` ahead, so that point stays put. At 180
  // degrees the figure stands 2 * radius further forward and faces back.
  pose.place = (kForward - AboutAxis(kUp, degrees) * kForward) * radius;
  return pose;
}

/// From foot to foot, on the beat.
Pose Rocking(float t, float period, float width) {
  // At 1 the weight is over the right foot and the left one is lifted; at -1 it is the other way
  // round. The dip has half the period, so the hips are lowest at both ends.
  const float side = Swing(t, period);
  return Pose()
      .Shift(width * side, -0.015F - 0.4F * width * Pulse(t, period / 2), 0)
      .Hips(0, 0, 70 * width * side)
      .Spine(0, 0, -110 * width * side)
      .Foot(Pose::kLeft, {0.04F, width * std::max(side, 0.0F), 0}, 25 * std::max(side, 0.0F))
      .Foot(Pose::kRight, {0.04F, width * std::max(-side, 0.0F), 0}, 25 * std::max(-side, 0.0F));
}

/// Rocking on the beat with both hands on the partner's shoulders, a half embrace away; the dances turn it about them.
Pose InEachOthersArms(float t) {
  return Rocking(t, 2, 0.035F)
      .Spine(-5)
      .Head(-2, -18)
      .Left(InRoom(0.4F, 1.25F, kEmbraceDistance / 2))
      .Right(InRoom(0.4F, 1.25F, kEmbraceDistance / 2));
}

}  // namespace

Motion Walk() {
  // With a period of 1, a stride of a quarter of the pace carries a planted foot back at
  // kWalkingPace, for legs of plain length.
  return Motion([](float t) { return Stepping(t, 1, kWalkingPace / 4, 0.08F); });
}

// A hand that Sad leaves at rest keeps the swing of the walk, by the rule in `On`.
Motion Trudge() { return Sad().On(Walk()); }

Motion WalkWithCane() {
  return Motion([](float t) {
    // The left hand keeps the walk's swing. The cane hand and the tilt use the walk's own period
    // of 1, and must change with it to stay in time with the feet.
    return Walk()
        .At(t)
        .Spine(7)
        .Right(FromShoulder(0.08F, -0.4F, 0.22F + 0.06F * Swing(t, 1, 0.25F)))
        .Holding(Prop::Cane, {-10 * Swing(t, 1, 0.25F), 0, 0});
  });
}

Motion Run() {
  return Motion([](float t) {
    constexpr float kPeriod = 0.66F;
    const float swing = Swing(t, kPeriod, 0.25F);
    // Stepping lowers the hips by 0.6 * 0.36 * 0.36, about 0.078, at full stride. The 0.08 added
    // below cancels that, so they stay near 0.039 under standing height instead of bobbing as in a
    // walk.
    return Stepping(t, kPeriod, 0.36F, 0.26F)
        .Shift(0, 0.08F * swing * swing - 0.035F, 0.04F)
        .Hips(8)
        .Spine(6)
        .Head(-10)
        .Left(FromShoulder(0.03F, -0.26F - 0.07F * swing, 0.16F - 0.17F * swing))
        .Right(FromShoulder(0.03F, -0.26F + 0.07F * swing, 0.16F + 0.17F * swing));
  });
}

Motion AtPace(const Motion& gait, float factor) {
  // A gait whose feet go further in a step than a walk's is a run, and keeps its own time.
  if (gait.At(0).feet[Pose::kLeft].z > kWalkingPace / 3) return gait;
  // The change of pace is shared between longer steps and quicker ones, whose product is `factor`:
  // at 0.25 both are 0.5. Beyond the limits the tempo takes up the rest, so at 4 steps are 1.15
  // long and about 3.5 times as quick. The dip of the hips goes with the square of the stride,
  // hence length * length.
  const float length = std::clamp(std::sqrt(factor), 0.3F, 1.15F);
  return gait.Faster(factor / length).With([length](Pose& pose) {
    pose.shift.y *= length * length;
    for (const Pose::Side side : kSides) pose.Foot(side, pose.feet[side] * length, pose.toes[side] * length);
  });
}

Motion Climb() {
  return Motion([](float t) {
    // The left hand rises with the right foot and the right hand with the left. Feet stay between
    // 0.02 and 0.34 up, and the figure itself gains no height here.
    const float step = Swing(t, 1.3F);
    return Pose()
        .Shift(0.02F * step, 0, -0.04F)
        .Spine(4)
        .Head(-22)
        .Left(FromShoulder(0.02F, 0.2F + 0.18F * step, 0.3F))
        .Right(FromShoulder(0.02F, 0.2F - 0.18F * step, 0.3F))
        .Foot(Pose::kLeft, {0, 0.18F - 0.16F * step, 0.16F})
        .Foot(Pose::kRight, {0, 0.18F + 0.16F * step, 0.16F});
  });
}

Motion Jump() {
  return Motion([](float t) {
    // In the air for the first 0.4 seconds and crouching for the next. Shift leaves the feet
    // behind, so they need a lift of their own; at 0.27 against 0.22 for the hips, the legs fold
    // at the top.
    const float hop = Swing(t, 0.8F);
    const float air = std::max(hop, 0.0F);
    return Pose()
        .Shift(0, hop > 0 ? 0.22F * hop : 0.14F * hop, 0)
        .Feet({0.03F, 0.27F * air, -0.05F * air}, 35 * air)
        .Spine(-8 * hop)
        .Hands(FromShoulder(0.22F, 0.1F + 0.34F * hop, 0.16F));
  });
}

Motion Dance() {
  return Motion([](float t) {
    const float side = Swing(t, 1.1F);
    // Hands stay low for four rounds of 1.1 seconds and high for the next four. The spell ends
    // with its period, back at 0, so nothing jumps when it starts again.
    const float high = Spell(t, 8.8F, 4.4F, 8.8F);
    const auto hand = [high](float beat) {
      return Between(FromShoulder(0.17F, -0.14F + 0.12F * beat, 0.24F), FromShoulder(0.2F + 0.12F * beat, 0.42F, 0.1F),
                     high);
    };
    return Rocking(t, 1.1F, 0.09F)
        .Hips(0, 16 * Swing(t, 2.2F))
        .Head(5 * Swing(t, 0.55F) - 10 * high, 0, 8 * side)
        .Left(hand(-side))
        .Right(hand(side))
        .Elbows(0.9F);
  });
}

Motion Jam() {
  return Motion([](float t) {
    const float beat = Pulse(t, 0.5F);
    return Pose()
        .Shift(0, -0.04F - 0.06F * beat, 0)
        .Feet({0.13F, 0, 0})
        .Knees(0.35F)
        .Spine(10 * beat - 8 + 12 * Swing(t, 4), 14 * Swing(t, 2))
        .Head(30 * beat - 8)
        .Left(FromShoulder(0.3F, 0.04F * Swing(t, 2), 0.26F))
        .Right(AtChest(0.06F, -0.12F - 0.14F * beat, 0.12F))
        .Elbows(0.9F);
  });
}

Motion PlayGuitar() {
  return Motion([](float t) {
    // The left hand lingers at either end of its slide, 0.36 or 0.44 out. Both hands are placed
    // from the chest, as the guitar is, so they stay on it when the spine leans.
    const float chord = 0.04F * Dwell(t, 4);
    return Pose()
        .Feet({0.05F, 0, 0})
        .Shift(0.015F * Swing(t, 2), -0.01F, 0)
        .Spine(6, 0, 3 * Swing(t, 2))
        .Head(14 + 5 * Swing(t, 1), -18)
        .Left(AtChest(0.4F + chord, -0.03F + 0.4F * chord, 0.1F))
        .Right(AtChest(0.05F, -0.17F + 0.04F * Swing(t, 0.5F), 0.15F))
        .Elbows(0.9F)
        .Holding(Prop::Guitar);
  });
}

Motion Hug() {
  return Motion([](float t) {
           // One arm is low and the other high, and the lean is to the figure's own right. When
           // two face each other in this pose, a low arm meets a high one and the heads pass on
           // different sides.
           const Pose pose = Pose()
                                 .Shift(0.03F, 0, 0.05F)
                                 .Feet({0.02F, 0, 0.03F})
                                 .Spine(3, 0, -9)
                                 .Head(8, 22, -16)
                                 .Left(FromShoulder(-0.1F, -0.24F, 0.46F))
                                 .Right(FromShoulder(-0.1F, -0.04F, 0.46F))
                                 .Elbows(3);
           return Circling(pose, kEmbraceDistance / 2, 7 * Swing(t, 4));
         })
      .InStep();
}

Motion Kiss() {
  return Motion([](float t) {
           return Pose()
               .Spine(2 + Swing(t, 5))
               .Head(-6, 6, -16)
               .Left(FromShoulder(0.02F, -0.34F, 0.38F))
               .Right(FromShoulder(0.01F, -0.04F, 0.38F))
               .Elbows(1.2F);
         })
      .InStep();
}

Motion DanceTogether() {
  // The angle grows without end, a full turn in about 13 seconds. The swing varies the speed
  // between about 9 and 47 degrees a second, so the couple surges with the beat but does not turn
  // back.
  return Motion([](float t) { return Circling(InEachOthersArms(t), kEmbraceDistance / 2, 28 * t + 6 * Swing(t, 2)); })
      .InStep();
}

// The head turns right from second 2, is fully there from 3 to 5, and is back at 6, in each 9
// seconds.
Motion HoldHands() {
  return Motion([](float t) {
           return Pose().Right(InRoom(0.32F, 0.8F, 0.06F + 0.04F * Swing(t, 3))).Head(0, 45 * Spell(t, 9, 2, 6, 1), -4);
         })
      .InStep();
}

// Swings within 30 degrees either way instead of going round, so the couple keeps to its spot.
Motion DanceInPlace() {
  return Motion([](float t) {
           return Circling(InEachOthersArms(t), kEmbraceDistance / 2, 25 * Swing(t, 9) + 5 * Swing(t, 2));
         })
      .InStep();
}

}  // namespace ondrevo::motion
