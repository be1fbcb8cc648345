/*
 * Gives figures something to do with their hands: reading, drinking, eating, painting, typing and
 * the like. Each motion takes a base pose, then adds angles, which sum up, and sets hands and a
 * prop, which replace what was there. Studying and Sipping hold what several motions have in
 * common. Spell times the occasional gestures, and its value from 0 to 1 drives hand, head and
 * prop together so that they arrive at once.
 */
#include "world/people/motions.h"
#include "world/people/rhythm.h"

namespace ondrevo::motion {
namespace {

/// Standing with both hands on something that is tipped towards the face.
Pose Studying(float t, Prop prop, const Reach& hands, float tip) {
  Pose pose = Stand().At(t);
  // Drops the head angles that Stand gave, so the nod depends on `tip` alone: a book at 35 gives
  // 21 degrees.
  pose.head = Vec3(0);
  return pose.Spine(4).Head(tip * 0.6F).Hands(hands).Holding(prop, {tip, 0, 0});
}

/// Holds something before the chest, and now and then brings it to the lips.
Pose Sipping(float t, Prop prop, float tip) {
  const float sip = Spell(t, 7, 3, 5.6F, 0.8F);
  Pose pose = Stand().At(t);
  // Fades out the head movement of Stand while the hand is up, so the lips stay where the tilt
  // below puts them. At a `tip` of 55 the head goes back by 16.5 degrees. The hand ends wholly
  // anchored to the head and so follows that tilt.
  pose.head *= 1 - sip;
  return pose.Head(-tip * 0.3F * sip)
      .Right(Between(AtChest(0.14F, -0.08F, 0.2F), AtHead(0.04F, -0.13F, 0.22F), sip))
      .Holding(prop, {-tip * sip, 0, 0});
}

}  // namespace

Motion Hold() {
  // Nothing is shown, but the tilt of 30 stays in the pose. `Motion::Holding` changes the prop
  // alone, so a thing added later takes that tilt.
  return Motion([](float t) { return Studying(t, Prop::None, AtChest(0.13F, -0.1F, 0.2F), 30); });
}

Motion Offer() {
  return Stand().With([](Pose& pose) { pose.Spine(5, -8).Right(FromShoulder(0.03F, -0.18F, 0.44F)); });
}

Motion Carry() {
  // The -8 is added to the 4 of Studying, which leaves the back leaning 4 degrees away from the
  // load.
  return Motion([](float t) { return Studying(t, Prop::Parcel, AtChest(0.19F, -0.17F, 0.15F), 0).Spine(-8).Head(5); });
}

Motion Read() {
  return Motion([](float t) {
    // Both hands start at the edge. From second 7 to 8.2 the right one goes in towards the middle
    // and back, as if to turn a page.
    const Reach edge = AtChest(0.13F, -0.05F, 0.2F);
    return Studying(t, Prop::Book, edge, 35)
        .Head(0, 5 * Swing(t, 2.2F))
        .Right(Between(edge, AtChest(0.05F, 0, 0.18F), Spell(t, 9, 7, 8.2F)));
  });
}

Motion ReadNewspaper() {
  return Motion(
      [](float t) { return Studying(t, Prop::Newspaper, AtChest(0.24F, 0, 0.25F), 18).Head(0, 14 * Dwell(t, 10)); });
}

Motion LookAtPhoto() {
  return Motion([](float t) {
    // Eases for 1.5 seconds at each end, so the hands are fully raised just between 4.5 and 5.5.
    const float closer = Spell(t, 9, 3, 7, 1.5F);
    return Studying(t, Prop::Photo, AtChest(0.11F, -0.06F + 0.07F * closer, 0.22F), 38).Head(0, 0, 8 * closer);
  });
}

Motion Drink(Prop vessel) {
  // The vessel is captured by value, since the motion outlives this call.
  return Motion([vessel](float t) { return Sipping(t, vessel, 55); });
}

Motion Toast() {
  return Motion([](float t) {
    return Stand()
        .At(t)
        .Spine(-3)
        .Head(-10)
        .Right(FromShoulder(0.06F, 0.2F + 0.06F * Swing(t, 2.5F), 0.4F))
        .Holding(Prop::WineGlass);
  });
}

Motion Eat() {
  return Motion([](float t) {
    const float bite = Spell(t, 3.6F, 1.4F, 3.2F, 0.7F);
    Pose pose = SitAtTable().At(t);
    pose.head = {14 - 12 * bite, 0, 0};
    // Measured in the room, so the hand stays over the table whatever the size of the figure. The
    // small sway fits six times into the 3.6 seconds of a bite, so both start again together.
    const Reach plate = InRoom(0.13F + 0.015F * Swing(t, 0.6F), kTableHeight + 0.08F, 0.38F);
    return pose.Right(Between(plate, AtHead(0.12F, -0.1F, 0.2F), bite))
        .Holding(Prop::Fork, {25 * (1 - bite), -70 * bite, 0});
  });
}

Motion Smoke() {
  return Motion([](float t) { return Sipping(t, Prop::Cigarette, 15).Left(AtChest(-0.08F, -0.14F, 0.06F)); });
}

Motion Paint() {
  return Motion([](float t) {
    // After 6.5 seconds of strokes the figure leans back to look, from a bow of 4 to one of -6,
    // and the hand and brush withdraw with it.
    const float judging = Spell(t, 10, 6.5F, 10, 0.9F);
    const Reach stroke = FromShoulder(-0.06F + 0.07F * Swing(t, 2.7F), 0.02F + 0.08F * Swing(t, 1.1F), 0.38F);
    return Pose()
        .Foot(Pose::kRight, {0.02F, 0, 0.1F})
        .Foot(Pose::kLeft, {0.03F, 0, -0.1F})
        .Shift(0, -0.01F, -0.06F * judging)
        .Spine(4 - 10 * judging)
        .Head(2, 0, 14 * judging)
        .Left(AtWaist(0.04F, 0, 0.03F))
        .Right(Between(stroke, AtChest(0.16F, 0, 0.14F), judging))
        .Elbows(0.9F)
        .Holding(Prop::Brush, {-50 * judging, 0, 0});
  });
}

Motion Type(float table) {
  return Motion([table](float t) {
    const float busy = Spell(t, 6, 0, 4.5F, 0.3F);
    // `busy` scales the strokes, so in the pause the hands lie still on the keys. The two periods
    // differ, so the hands fall into step again only after 2.97 seconds.
    const auto key = [=](float period) {
      return InRoom(0.1F, table + 0.06F + 0.025F * busy * Pulse(t, period), 0.39F);
    };
    // Sitting clears the hips, so the bow has to come after it.
    return Pose().Sitting().Hips(5).Spine(10).Head(8 * busy - 8).Left(key(0.27F)).Right(key(0.33F));
  });
}

Motion Phone() {
  return Motion([](float t) {
    // Both hands of Talk are replaced, while its spine and head movements stay and are added to.
    return Talk()
        .At(t)
        .Head(4, 0, -8)
        .Right(AtHead(0.17F, -0.06F, 0.04F))
        .Left(AtWaist(0.04F, 0, 0.03F))
        .Elbows(0.7F)
        .Holding(Prop::Phone, {0, 80, 0});
  });
}

Motion Text() {
  return Motion(
      [](float t) { return Studying(t, Prop::Phone, AtChest(0.04F, -0.06F + 0.004F * Swing(t, 0.4F), 0.19F), 50); });
}

Motion WaterPlants() {
  return Motion([](float t) {
    // Takes a second to tip and a second to right itself, with a full pour from 1.5 to 4.
    const float pour = Spell(t, 6, 0.5F, 5, 1);
    return Pose()
        .Spine(6 + 6 * pour, 5 * Swing(t, 3) - 8)
        .Head(20, 8)
        .Right(FromShoulder(-0.02F, -0.2F + 0.12F * pour, 0.32F))
        .Left(AtWaist(0.04F, 0, 0.03F))
        .Elbows(1.2F)
        .Holding(Prop::WateringCan, {38 * pour, 0, 0});
  });
}

Motion FlyToyPlane() {
  return Motion([](float t) {
    const float sweep = Swing(t, 3);
    const float climb = Swing(t, 1.5F);
    // The pitch runs a quarter period ahead of the height: it is steepest as the hand passes the
    // middle and level at the top and bottom. The bank is greatest at the ends of the sweep.
    return Pose()
        .Feet({0.07F, 0, 0})
        .Shift(0.04F * sweep, -0.02F, 0)
        .Spine(-4, 24 * sweep, 6)
        .Head(-18 - 8 * climb, 24)
        .Right(FromShoulder(0.26F, 0.32F + 0.1F * climb, 0.28F))
        .Left(FromShoulder(0.4F, -0.26F, -0.08F))
        .Holding(Prop::ToyPlane, {-20 * Swing(t, 1.5F, 0.25F), -50, 25 * sweep});
  });
}

Motion Work(float height) {
  return Motion([height](float t) {
    // The right hand's sideways and forward swings are a quarter period apart, so it goes round in
    // an oval while the left one rests on the surface.
    return Pose()
        .Feet({0.03F, 0, 0})
        .Hips(5)
        .Spine(12, 3 * Swing(t, 1.2F))
        .Head(20 - 26 * Spell(t, 11, 8, 10.5F))
        .Left(InRoom(0.17F, height + 0.05F, 0.38F))
        .Right(InRoom(0.1F + 0.06F * Swing(t, 1.2F), height + 0.06F, 0.42F + 0.05F * Swing(t, 1.2F, 0.25F)));
  });
}

}  // namespace ondrevo::motion
