/*
 * Gives the motions of people who speak, show a feeling or act upon one. Most begin with Standing,
 * which keeps the idle sway of Stand, and lay head, spine and hands over it. Pulse and Swing
 * supply the repeated movement, and multiplying by Spell confines it to part of a cycle, so that a
 * nod or a sob comes and goes. Startled is one still pose, while Argue and Strike blend between
 * whole poses.
 */
#include "world/people/motions.h"
#include "world/people/rhythm.h"

namespace ondrevo::motion {
namespace {

Pose Standing(float t) {
  Pose pose = Stand().At(t);
  // Drops the slow glance that Stand gives the head, so that each motion starts from a level head
  // and its own turns are not mixed with it.
  pose.head = Vec3(0);
  return pose;
}

/// A hand that shapes what is being said.
Reach Gesturing(float t) {
  return FromShoulder(0.1F + 0.08F * Swing(t, 2.3F), -0.2F + 0.06F * Swing(t, 0.9F), 0.3F + 0.04F * Swing(t, 1.7F));
}

}  // namespace

Motion Talk() {
  return Motion([](float t) {
    // The three turns of the head run at different rates, which hides the repetition. The hand is
    // blended from an empty Reach, its place when nothing is asked of it, so it rises to gesture
    // and sinks back.
    return Standing(t)
        .Head(4 * Swing(t, 0.8F), 6 * Swing(t, 3.1F), 4 * Swing(t, 2.3F))
        .Right(Between({}, Gesturing(t), Spell(t, 6, 0, 5)));
  });
}

Motion Explain() {
  return Motion([](float t) {
    // Both hands follow the same path, but the left is 0.3 seconds ahead, so they do not move as
    // mirror images.
    return Standing(t)
        .Spine(3 + 3 * Swing(t, 1.8F), 6 * Swing(t, 4))
        .Head(5 * Swing(t, 0.9F))
        .Right(Gesturing(t))
        .Left(Gesturing(t + 0.3F));
  });
}

Motion Listen() {
  return Motion([](float t) {
    return Standing(t).Head(9 * Pulse(t, 0.7F) * Spell(t, 5, 2, 3.8F), 0, 9).Hands(AtWaist(-0.11F, -0.06F, 0.19F));
  });
}

Motion Nod() {
  return Motion([](float t) { return Standing(t).Head(20 * Pulse(t, 0.7F) * Spell(t, 3.5F, 0, 2.4F, 0.3F)); });
}

Motion ShakeHead() {
  return Motion([](float t) { return Standing(t).Head(8, 26 * Swing(t, 0.9F) * Spell(t, 3.6F, 0, 2.7F, 0.3F)); });
}

Motion Laugh() {
  return Motion([](float t) {
    // Spine and head rock with the same sign, so they go back together, while the much quicker
    // shake runs on top.
    const float rock = Swing(t, 3.2F);
    const float shake = Pulse(t, 0.26F);
    return Standing(t)
        .Spine(-12 * rock + 2 * shake)
        .Head(-12 - 14 * rock)
        .Shrug(0.02F * shake)
        .Left(AtChest(0.04F, -0.2F, 0.05F))
        .Right(AtChest(0.04F, -0.02F, 0.06F))
        .Elbows(0.8F);
  });
}

Motion Cry() {
  return Motion([](float t) {
    const float sob = Pulse(t, 0.36F) * Spell(t, 2.9F, 0, 2, 0.3F);
    return Standing(t)
        .Spine(15 + 3 * sob)
        .Head(24)
        .Shrug(0.01F + 0.025F * sob)
        .Hands(AtHead(0.055F, -0.03F, 0.16F))
        .Elbows(0.15F);
  });
}

Motion Shrug() {
  return Motion([](float t) {
    const float up = Spell(t, 3, 0.2F, 2, 0.4F);
    // The one value raises the shoulders, tilts the head and spreads the hands, so all three start
    // and end together. At 0.5 the shoulders are up by 0.025 and the head is tilted by 6.
    return Standing(t)
        .Shrug(0.05F * up)
        .Head(0, 0, 12 * up)
        .Hands(Between({}, FromShoulder(0.28F, -0.18F, 0.2F), up))
        .Elbows(0);
  });
}

Motion Startled() {
  return Pose()
      .Shift(0, -0.03F, -0.08F)
      .Spine(-12)
      .Head(4)
      .Shrug(0.04F)
      .Foot(Pose::kRight, {0.04F, 0, -0.24F})
      .Hands(FromShoulder(0.12F, 0.06F, 0.24F));
}

Motion Cheer() {
  return Motion([](float t) {
    // The hips dip by 0.04 as the hands come down from 0.48 to 0.34, so the knees bend with each
    // pump of the arms.
    const float pump = Pulse(t, 0.6F);
    return Pose()
        .Feet({0.05F, 0, 0})
        .Shift(0, -0.04F * pump, 0)
        .Spine(-7)
        .Head(-16)
        .Hands(FromShoulder(0.24F, 0.48F - 0.14F * pump, 0.08F))
        .Elbows(1.5F);
  });
}

Motion Clap() {
  return Motion(
      [](float t) { return Standing(t).Head(-3, 0, 5).Hands(AtChest(0.03F + 0.09F * Pulse(t, 0.4F), 0.02F, 0.2F)); });
}

Motion Wave() {
  return Motion([](float t) {
    return Standing(t)
        .Spine(0, 0, 4)
        .Head(-4, 0, 5)
        .Right(FromShoulder(0.25F + 0.11F * Swing(t, 0.65F), 0.36F, 0.12F))
        .Elbows(0.8F);
  });
}

Motion Point(float turn, float rise) {
  // The turn is shared out: for 60 the arm takes 42 and the spine below it 18, which add up to the
  // whole. The rise is negated because a positive pitch looks down. Neither depends on time, so
  // this is worked out once, outside the function.
  const Vec3 way = FromEuler({-rise, turn * 0.7F, 0}) * kForward;
  return Motion([=](float t) {
    const Vec3 hand = way * (0.55F + 0.015F * Swing(t, 1.2F));
    return Standing(t)
        .Spine(3, turn * 0.3F)
        .Head(-rise * 0.7F, turn * 0.6F)
        .Right(FromShoulder(hand.x, hand.y, hand.z));
  });
}

Motion Scold() {
  return Motion([](float t) {
    // The hand moves back as it goes up, from 0.39 ahead at the bottom to 0.33 at the top, so the
    // wag follows an arc.
    const float wag = Swing(t, 0.42F);
    return Standing(t)
        .Hips(6)
        .Spine(12)
        .Head(2 + 3 * wag)
        .Left(AtWaist(0.04F, 0, 0.03F))
        .Right(FromShoulder(0.02F, 0.02F + 0.06F * wag, 0.36F - 0.03F * wag))
        .Elbows(1.2F);
  });
}

Motion Argue() {
  return Motion([](float t) {
    const float jab = Pulse(t, 0.55F);
    // Shared by both moods, so the feet stay planted while the rest changes. Each mood takes its
    // own copy, because the setters alter the pose they are called on.
    const Pose stance = Pose().Foot(Pose::kLeft, {0.04F, 0, 0.14F}).Foot(Pose::kRight, {0.06F, 0, -0.12F}).Elbows(1.2F);
    const Pose accusing = Pose(stance)
                              .Shift(0, -0.025F, 0.04F)
                              .Spine(12 + 4 * jab, -10)
                              .Head(-12, 10)
                              .Right(FromShoulder(0, 0, 0.36F + 0.17F * jab))
                              .Left(AtWaist(0.04F, 0, 0.03F));
    const Pose despairing = Pose(stance)
                                .Shift(0, -0.02F, -0.03F)
                                .Spine(-7)
                                .Head(-10, 16 * Swing(t, 0.8F))
                                .Shrug(0.03F)
                                .Hands(FromShoulder(0.3F, 0.1F + 0.14F * jab, 0.22F));
    return Between(accusing, despairing, Spell(t, 4.4F, 2.3F, 4.4F, 0.35F));
  });
}

Motion Strike() {
  return Motion([](float t) {
           const Pose ready = Pose()
                                  .Shift(0, -0.035F, 0)
                                  .Foot(Pose::kLeft, {0.04F, 0, 0.2F})
                                  .Foot(Pose::kRight, {0.06F, 0, -0.16F})
                                  .Elbows(1.2F);
           // The head turns against the spine, -28 to 32 here and 24 to -30 on landing, so the
           // face stays on the target while the shoulders swing round.
           const Pose wound =
               Pose(ready).Shift(0, 0, -0.05F).Spine(-8, 32).Head(8, -28).Right(FromShoulder(0.22F, 0.34F, -0.06F));
           const Pose landed =
               Pose(ready).Shift(0, -0.02F, 0.1F).Spine(18, -30).Head(-8, 24).Right(FromShoulder(0.1F, -0.08F, 0.52F));
           // Within each 2 seconds the arm winds up until 0.6, waits, swings from 0.72 to 0.92,
           // stays out until 1.3 and returns. At 0.9 the swing is about 97% done, which is the
           // landing promised in the header. Both ends of the cycle are the ready pose, so the
           // repeat does not jump; keep that when changing the times.
           const float at = std::fmod(t, 2.0F);
           const Pose swung = Between(Between(ready, wound, glm::smoothstep(0.0F, 0.6F, at)), landed,
                                      glm::smoothstep(0.72F, 0.92F, at));
           return Between(swung, ready, glm::smoothstep(1.3F, 2.0F, at));
         })
      .InStep();
}

Motion Cower() {
  return Motion([](float t) {
    // The tremble is small and fast, 1.5 either way on the spine's turn. One hand is held above
    // the other, so that together they cover more of the face.
    return Pose()
        .Shift(0, -0.18F, -0.12F)
        .Hips(14)
        .Spine(22, 16 + 1.5F * Swing(t, 0.2F))
        .Head(20, 16)
        .Shrug(0.04F)
        .Feet({0.03F, 0, 0})
        .Left(AtHead(0.02F, 0.13F, 0.17F))
        .Right(AtHead(0.1F, 0.02F, 0.18F));
  });
}

Motion CoverEars() {
  return Motion([](float t) {
    return Standing(t)
        .Spine(10)
        .Head(16, 12 * Swing(t, 1.6F))
        .Shrug(0.03F)
        .Hands(AtHead(0.17F, -0.02F, 0.01F))
        .Elbows(0.6F);
  });
}

Motion Knock() {
  return Motion([](float t) {
    // Pulse drives the fist from 0.3 to 0.38 ahead, and Spell silences it for part of each cycle,
    // which leaves a pause between bursts of knocking.
    return Standing(t).Spine(3).Head(4, -10).Right(
        FromShoulder(0, 0.06F, 0.3F + 0.08F * Pulse(t, 0.3F) * Spell(t, 2.4F, 0, 1.2F, 0.15F)));
  });
}

Motion ReachOut() {
  return Motion([](float t) {
    return Standing(t).Spine(6).Head(-4, 0, 7).Hands(FromShoulder(0.15F + 0.02F * Swing(t, 3), -0.12F, 0.46F));
  });
}

}  // namespace ondrevo::motion
