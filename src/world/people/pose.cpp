/*
 * Builds poses and the motions made of them. A Pose is plain data that its methods change in
 * place: angles and shifts add up, while hands, feet, knees, elbows and props are replaced, so the
 * order of calls matters. A Motion wraps a function of time, and each modifier wraps that function
 * in another, leaving the first motion as it was. Sampling a motion therefore runs the whole
 * chain, innermost first.
 */
#include "world/people/pose.h"

#include <utility>

namespace ondrevo {
namespace {

Reach Anchored(Reach::Anchor anchor, Vec3 offset) {
  Reach reach;
  // A new Reach has a full share at rest. Without clearing it the shares would sum to 2, and
  // `Motion::On` would take the hand for an idle one.
  reach.shares.fill(Vec4(0));
  reach.shares[anchor] = Vec4(offset, 1);
  return reach;
}

}  // namespace

Reach FromShoulder(float out, float up, float forward) { return Anchored(Reach::kShoulder, {out, up, forward}); }
Reach AtChest(float out, float up, float forward) { return Anchored(Reach::kChest, {out, up, forward}); }
Reach AtHead(float out, float up, float forward) { return Anchored(Reach::kHead, {out, up, forward}); }
Reach AtWaist(float out, float up, float forward) { return Anchored(Reach::kWaist, {out, up, forward}); }
Reach AtKnee(float out, float up, float forward) { return Anchored(Reach::kKnee, {out, up, forward}); }
Reach InRoom(float out, float height, float forward) { return Anchored(Reach::kRoom, {out, height, forward}); }

Reach Between(const Reach& from, const Reach& to, float share) {
  Reach reach;
  // Offsets are stored already multiplied by their shares, so a plain mix keeps the sum of shares
  // at 1. A quarter of the way from shoulder to chest gives shares of 0.75 and 0.25, each with its
  // own offset intact once divided by its share.
  for (size_t i = 0; i < reach.shares.size(); ++i) reach.shares[i] = glm::mix(from.shares[i], to.shares[i], share);
  return reach;
}

Pose& Pose::Shift(float right, float up, float forward) {
  shift += Vec3(right, up, forward);
  return *this;
}

Pose& Pose::Hips(float bow, float twist, float tilt) {
  hips += Vec3(bow, twist, tilt);
  return *this;
}

Pose& Pose::Spine(float bow, float twist, float tilt) {
  spine += Vec3(bow, twist, tilt);
  return *this;
}

Pose& Pose::Head(float nod, float twist, float tilt) {
  head += Vec3(nod, twist, tilt);
  return *this;
}

Pose& Pose::Shrug(float lift) {
  shrug += lift;
  return *this;
}

Pose& Pose::Left(const Reach& reach) {
  hands[kLeft] = reach;
  return *this;
}

Pose& Pose::Right(const Reach& reach) {
  hands[kRight] = reach;
  return *this;
}

Pose& Pose::Foot(Side side, Vec3 at, float toe) {
  feet[side] = at;
  toes[side] = toe;
  return *this;
}

Pose& Pose::Knees(float out) {
  knees = out;
  return *this;
}

Pose& Pose::Elbows(float out) {
  elbows = out;
  return *this;
}

Pose& Pose::Holding(Prop held, Vec3 tilt) {
  prop = held;
  propTilt = tilt;
  return *this;
}

Pose& Pose::Sitting(float height) {
  seated = 1;
  seat = height;
  // Any earlier bow or shift of the hips is lost here, as are the feet, so Hips, Shift and Foot
  // belong after Sitting. Spine, head and hands are kept.
  shift = hips = Vec3(0);
  return Foot(kLeft, {0.01F, 0, 0.38F}).Foot(kRight, {0.02F, 0, 0.33F});
}

Pose Between(const Pose& from, const Pose& to, float share) {
  // The prop cannot be mixed, so it changes halfway. Any other field missing from the lists below
  // would jump there too.
  Pose pose = share < 0.5F ? from : to;
  for (const auto part : {&Pose::place, &Pose::shift, &Pose::hips, &Pose::spine, &Pose::head, &Pose::propTilt}) {
    pose.*part = glm::mix(from.*part, to.*part, share);
  }
  // The turn is mixed as a plain number: from 350 to 10 it goes back through 180, not across 0.
  for (const auto part :
       {&Pose::turn, &Pose::shrug, &Pose::seated, &Pose::seat, &Pose::ground, &Pose::knees, &Pose::elbows}) {
    pose.*part = glm::mix(from.*part, to.*part, share);
  }
  for (const Pose::Side side : {Pose::kLeft, Pose::kRight}) {
    pose.hands[side] = Between(from.hands[side], to.hands[side], share);
    pose.feet[side] = glm::mix(from.feet[side], to.feet[side], share);
    pose.toes[side] = glm::mix(from.toes[side], to.toes[side], share);
  }
  return pose;
}

Motion::Motion(const Pose& still) : _poseAt([still](float) { return still; }) {}

Motion Motion::Replaced(std::function<Pose(float)> poseAt) const {
  // The constructor starts with the mark unset, so it is copied; a motion keeps it through later
  // modifiers.
  Motion motion(std::move(poseAt));
  motion._inStep = _inStep;
  return motion;
}

Motion Motion::With(std::function<void(Pose&)> change) const {
  // The function is captured by copy, so the result does not depend on this motion staying alive.
  return Replaced([poseAt = _poseAt, change = std::move(change)](float seconds) {
    Pose pose = poseAt(seconds);
    change(pose);
    return pose;
  });
}

Motion Motion::Sitting(float height) const {
  return With([height](Pose& pose) { pose.Sitting(height); });
}

Motion Motion::On(Motion legs) const {
  return Replaced([poseAt = _poseAt, legs = std::move(legs)](float seconds) {
    // Hips, shift, feet, seat, place and turn come from the legs. Spine and shrug are summed, but
    // the head is taken from above alone. The prop also comes from above, even if it is None, so
    // one held by the legs' motion vanishes. So does the legs' InStep mark.
    const Pose upper = poseAt(seconds);
    Pose pose = legs.At(seconds);
    pose.Spine(upper.spine.x, upper.spine.y, upper.spine.z).Shrug(upper.shrug).Elbows(upper.elbows);
    pose.head = upper.head;
    for (const Pose::Side side : {Pose::kLeft, Pose::kRight}) {
      // A hand with nothing to do goes on swinging or propping the body up.
      if (upper.hands[side].shares[Reach::kRest].w < 1) pose.hands[side] = upper.hands[side];
    }
    return pose.Holding(upper.prop, upper.propTilt);
  });
}

Motion Motion::Looking(float turn, float nod) const {
  // The head rides on the spine, so the parts add up: a turn of 20 is 15 in the neck and 5 in the
  // back.
  return With([=](Pose& pose) { pose.Head(nod, turn * 0.75F).Spine(0, turn * 0.25F); });
}

Motion Motion::Holding(Prop prop) const {
  // Keeps the tilt already in the pose, unlike `Pose::Holding`, which resets it unless given one.
  return With([prop](Pose& pose) { pose.prop = prop; });
}

Motion Motion::Mirrored() const {
  return With([](Pose& pose) {
    // A bow looks the same in a mirror, while turns and tilts change sign. Hands and feet need no
    // change of sign, as their offsets count outwards; swapping them is enough.
    for (Vec3* angles : {&pose.hips, &pose.spine, &pose.head}) *angles *= Vec3(1, -1, -1);
    for (float* sideways : {&pose.place.x, &pose.shift.x, &pose.turn}) *sideways = -*sideways;
    std::swap(pose.hands[Pose::kLeft], pose.hands[Pose::kRight]);
    std::swap(pose.feet[Pose::kLeft], pose.feet[Pose::kRight]);
    std::swap(pose.toes[Pose::kLeft], pose.toes[Pose::kRight]);
  });
}

Motion Motion::Faster(float factor) const {
  // A factor of 2 halves each period, and 0 freezes the motion at its start.
  return Replaced([poseAt = _poseAt, factor](float seconds) { return poseAt(seconds * factor); });
}

Motion Motion::InStep() const {
  Motion motion = *this;
  motion._inStep = true;
  return motion;
}

}  // namespace ondrevo
