/*
 * Turns a Pose and the proportions of a body into positions and rotations of joints. The rest
 * skeleton gives the lengths of the bones; the Poser then bends the trunk, reaches for targets
 * with legs and arms, and places the grip for a prop. The order matters, because each step reads
 * joints that an earlier one has settled. Until the last step the body is solved at its own
 * origin, and then place and turn move the whole of it.
 */
#include "world/people/skeleton.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace ondrevo {
namespace {

// The plain adult, in metres.
constexpr float kAnkle = 0.07F;
// Thigh and shin both have this length, so with the ankle the hips of the plain adult stand at
// 0.07 + 2 * 0.385 = 0.84.
constexpr float kLegBone = 0.385F;
constexpr float kTrunk = 0.53F;
constexpr float kUpperArm = 0.27F;
constexpr float kLowerArm = 0.24F;
/// From a seat up to the hip joints.
constexpr float kSeatFlesh = 0.085F;

constexpr Quat kUnturned{1, 0, 0, 0};

/// Poses a body joint by joint, from the hips outwards.
class Poser {
 public:
  // `_posed` is copied from `_rest`, so `_rest` must stay declared before it. Physique and pose
  // are held by reference and must outlive the Poser.
  Poser(const Physique& physique, const Pose& pose)
      : _physique(physique), _pose(pose), _rest(RestSkeleton(physique)), _posed(_rest) {}

  // Meant for one call per Poser, as the hips are moved on from where they are. Legs come before
  // arms, since a hand in the lap or at the knee needs the knee, and the grip needs both palms.
  Skeleton Solve() {
    PoseTrunk();
    for (const Pose::Side side : {Pose::kLeft, Pose::kRight}) {
      PoseLeg(side);
      PoseArm(side);
    }
    PoseGrip();
    const Quat turn = AboutAxis(kUp, _pose.turn);
    for (Vec3& position : _posed.positions) position = _pose.place + turn * position;
    for (Vec3& palm : _posed.palms) palm = _pose.place + turn * palm;
    for (Quat& rotation : _posed.rotations) rotation = turn * rotation;
    return _posed;
  }

 private:
  Vec3& At(Joint joint) { return _posed.positions[joint]; }
  Quat& Turn(Joint joint) { return _posed.rotations[joint]; }
  // Takes in the turn of hips and spine but not their lean, which keeps reaches from the shoulder
  // level.
  Quat Heading() const { return AboutAxis(kUp, _pose.hips.y + _pose.spine.y); }

  /// Carries a joint along with its parent, and bends it by `angles`.
  void Follow(Joint joint, Vec3 angles = {}) {
    const Joint parent = ParentOf(joint);
    // The offset at rest is turned with the parent, so the bone keeps its length. The parent has
    // to be in its final position and rotation by now.
    At(joint) = At(parent) + Turn(parent) * (_rest.positions[joint] - _rest.positions[parent]);
    Turn(joint) = Turn(parent) * FromEuler(angles);
  }

  /// Short legs sit further forward, so that their knees too clear the edge of the seat.
  float SeatedAdvance() const { return _pose.seated * (0.32F - kLegBone * _physique.legs); }

  void PoseTrunk() {
    // Blends from standing height to the seat, before the shift is added, so a shift counts in
    // full either way. A seat at 0.45 puts the hips of the plain adult at 0.535.
    At(kHips).y = glm::mix(At(kHips).y, _pose.seat + kSeatFlesh * _physique.limbs, _pose.seated);
    At(kHips) += _pose.shift * _physique.legs + kForward * SeatedAdvance();
    Turn(kHips) = FromEuler(_pose.hips);
    // A bent back straightens on a bed, and adds little to a bow.
    const float upright = std::max((Turn(kHips) * FromEuler(_pose.spine * 2.0F) * kUp).y, 0.0F);
    // Fades to 0 as the trunk nears level. The chest takes all of it, and the head gives back 0.8
    // of it below, so a bent figure still looks ahead.
    const float stoop = _physique.stoop * upright;
    Follow(kSpine, _pose.spine * 0.55F);
    Follow(kChest, _pose.spine * 0.45F + kRight * stoop);
    Follow(kNeck, _pose.head * 0.45F);
    Follow(kHead, _pose.head * 0.55F - kRight * stoop * 0.8F);
  }

  /// Bends the limb that starts at `upper` towards `target`. Its middle joint folds about `hinge` when the limb lies
  /// square to that, and leans towards `lean`.
  void Bend(Joint upper, Vec3 target, float beyond, Vec3 hinge, Vec3 lean, float facing) {
    const auto lower = Joint(upper + 2);
    const auto end = Joint(upper + 4);
    const float first = glm::distance(_rest.positions[upper], _rest.positions[lower]);
    const float second = glm::distance(_rest.positions[lower], _rest.positions[end]) + beyond;
    // The tiny nudge gives a direction even if the target lies exactly on the joint, where there
    // would be nothing to normalise.
    const Vec3 along = glm::normalize(target - At(upper) - kUp * 1e-4F);
    // A target out of reach is pointed at but not met. Stopping just short of full length keeps a
    // slight bend in the limb.
    const float span = std::clamp(glm::distance(target, At(upper)), first * 0.3F, (first + second) * 0.999F);
    // Points the way the knee or elbow sticks out; `facing` makes the two fold in opposite
    // directions. Taking away the part along the limb leaves it square to it, as the triangle
    // below needs.
    Vec3 pole = glm::cross(along, hinge) * facing + lean;
    pole = glm::normalize(pole - along * glm::dot(pole, along));

    // The law of cosines gives how far along the line the middle joint lies. With two bones of
    // 0.385 and a span of 0.6, it is 0.3 along and about 0.24 out. If the span is too short for a
    // triangle, the square root is held at 0.
    const float reach = (first * first - second * second + span * span) / (2 * span);
    const Vec3 middle = along * reach + pole * std::sqrt(std::max(first * first - reach * reach, 0.0F));
    // `facing` enters a second time and cancels out, so the axis stays on the side of `hinge` for
    // knees and elbows alike. Bones hang down at rest, which is why up runs against the bone.
    const Vec3 axis = glm::cross(pole, along) * facing;
    const auto pointing = [axis](Vec3 bone) {
      const Vec3 up = -glm::normalize(bone);
      return glm::quat_cast(glm::mat3(axis, up, glm::cross(axis, up)));
    };
    Turn(upper) = pointing(middle);
    // Follow places the joint and also sets its rotation, so the real rotation of the lower bone
    // is written after it and before the end joint is placed.
    Follow(lower);
    Turn(lower) = pointing(along * span - middle);
    Follow(end);
  }

  void PoseLeg(Pose::Side side) {
    const Joint thigh = OnSide(kLeftThigh, side);
    const Joint foot = OnSide(kLeftFoot, side);
    const float out = Outwards(side);
    Follow(thigh);
    const Vec3 step = _pose.feet[side] * Vec3(out, 1, 1) * _physique.legs;
    // Starts from the foot at rest, not from the hips as posed, so the feet stay planted while the
    // hips shift or bow.
    Vec3 target = _rest.positions[foot] + step + kUp * _pose.ground + kForward * SeatedAdvance();
    const float dangling = At(thigh).y - kLegBone * _physique.legs * 1.2F;
    // Lifts feet that hang from a seat. With hips at 0.535 and legs of 0.6, the feet stop at about
    // 0.26 instead of stretching to the ground. A standing figure has `seated` at 0 and is
    // unaffected.
    if (target.y < dangling) target.y = glm::mix(target.y, dangling, _pose.seated);
    const Vec3 right = Turn(kHips) * kRight;
    Bend(thigh, target, 0, right, right * out * _pose.knees, 1);
    // A foot stays flat unless the body lies.
    const float lying = glm::smoothstep(0.6F, 0.2F, (Turn(kHips) * kUp).y);
    // Standing feet point 9 degrees outwards and follow half the turn of the hips; lying ones go
    // with the shin. The toes are applied last, about the foot's own axis.
    Turn(foot) = glm::slerp(FromEuler({0, _pose.hips.y * 0.5F + out * 9, 0}), Turn(foot), lying) *
                 AboutAxis(kRight, _pose.toes[side]);
  }

  Vec3 Anchored(Reach::Anchor anchor, Pose::Side side, Vec3 offset) {
    const float out = Outwards(side);
    offset.x *= out;
    const Vec3 scaled = offset * _physique.trunk;
    const Vec3 shoulder = At(OnSide(kLeftUpperArm, side));
    const Vec3 knee = At(OnSide(kLeftShin, side));
    switch (anchor) {
      case Reach::kRest: {
        // How far the hand must hang outside the shoulder to clear hips and waist. With all
        // proportions at 1 it is 0.045 + 0.17 - 0.172 = 0.043 when the trunk is straight.
        const float clear =
            0.045F + 0.17F * std::max(_physique.hips, _physique.waist) - std::abs(shoulder.x - At(kChest).x);
        const Vec3 hanging = Vec3(out * std::clamp(clear, 0.04F, 0.12F), -0.54F * _physique.trunk, 0.04F);
        const Vec3 lap = glm::mix(At(OnSide(kLeftThigh, side)), knee, 0.68F) + kUp * 0.095F * _physique.limbs;
        return glm::mix(shoulder + Heading() * hanging, lap, _pose.seated);
      }
      case Reach::kShoulder:
        return shoulder + Heading() * scaled;
      case Reach::kChest:
        return At(kChest) + Turn(kChest) * (scaled + Vec3(0, 0.06F * _physique.trunk, 0.115F * _physique.waist));
      case Reach::kHead:
        return At(kHead) + Turn(kHead) * ((kHeadCentre + offset) * _physique.head);
      case Reach::kWaist:
        return At(kSpine) + Turn(kHips) * (scaled + kRight * out * 0.15F * _physique.waist);
      case Reach::kKnee:
        return knee + scaled;
      default:
        // Reaches in the room are left unscaled, with just the side applied.
        return offset;
    }
  }

  void PoseArm(Pose::Side side) {
    const Joint upper = OnSide(kLeftUpperArm, side);
    const Joint hand = OnSide(kLeftHand, side);
    Follow(upper);
    // Comes before the targets, so hands placed from the shoulder rise with the shrug.
    At(upper) += Turn(kChest) * kUp * _pose.shrug * _physique.trunk;
    Vec3 target(0);
    for (int anchor = 0; anchor < Reach::kAnchors; ++anchor) {
      const Vec4 share = _pose.hands[side].shares[anchor];
      // Dividing by the share recovers the offset that was stored multiplied by it; the threshold
      // avoids dividing by 0. The weighted places then add up to one target.
      if (share.w > 1e-4F) target += share.w * Anchored(Reach::Anchor(anchor), side, Vec3(share) / share.w);
    }
    const float palm = kWristToPalm * _physique.trunk;
    const Vec3 lean = Turn(kChest) * Vec3(Outwards(side) * _pose.elbows, -0.3F, 0);
    // The palm counts as part of the lower bone, so the palm meets the target and the wrist stops
    // short of it.
    Bend(upper, target, palm, Turn(kChest) * kRight, lean, -1);
    _posed.palms[side] = At(hand) - Turn(hand) * kUp * palm;
  }

  void PoseGrip() {
    const Prop prop = _pose.prop;
    const bool bothHands = prop == Prop::Book || prop == Prop::Newspaper || prop == Prop::Photo || prop == Prop::Parcel;
    // A thing held in both hands sits midway between the palms; otherwise it goes to the right
    // one, even when there is no prop. Its rotation ignores the arm, so a glass stays upright as
    // the hand moves.
    At(kGrip) = glm::mix(_posed.palms[Pose::kRight], _posed.palms[Pose::kLeft], bothHands ? 0.5F : 0);
    Turn(kGrip) = Heading() * FromEuler(_pose.propTilt);
    if (prop != Prop::Guitar) return;
    // A guitar hangs from the chest and leans with it, whatever the hands do.
    At(kGrip) = Anchored(Reach::kChest, Pose::kRight, {0.07F, -0.2F, 0.06F});
    Turn(kGrip) = Turn(kChest) * FromEuler(_pose.propTilt);
  }

  const Physique& _physique;
  const Pose& _pose;
  const Skeleton _rest;
  Skeleton _posed;
};

}  // namespace

Joint ParentOf(Joint joint) {
  // Neither has a parent, and kJointCount says so; it is no valid index, so Follow must not be
  // called for them.
  if (joint == kHips || joint == kGrip) return kJointCount;
  if (joint <= kHead) return Joint(joint - 1);
  if (joint == kLeftUpperArm || joint == kRightUpperArm) return kChest;
  if (joint == kLeftThigh || joint == kRightThigh) return kHips;
  // Relies on left and right joints alternating in the enum, as `Bend` does with its steps of 2
  // and 4.
  return Joint(joint - 2);
}

Skeleton RestSkeleton(const Physique& physique) {
  Skeleton rest{};
  // A zeroed quaternion is no rotation, so each joint needs the identity. Palms and grip stay at
  // zero until a pose is solved.
  rest.rotations.fill(kUnturned);
  auto& at = rest.positions;
  const float trunk = kTrunk * physique.trunk;
  at[kHips] = kUp * (kAnkle + 2 * kLegBone) * physique.legs;
  at[kSpine] = at[kHips] + kUp * trunk * 0.2F;
  at[kChest] = at[kHips] + kUp * trunk * 0.55F;
  at[kNeck] = at[kHips] + kUp * trunk * 0.97F;
  at[kHead] = at[kNeck] + kUp * 0.06F * physique.trunk;
  for (const Pose::Side side : {Pose::kLeft, Pose::kRight}) {
    const Vec3 out = kRight * Outwards(side);
    // Heights scale with the trunk but widths with the shoulders, so a broad figure is not also a
    // tall one.
    const Vec3 shoulder = at[kHips] + kUp * trunk * 0.84F + out * 0.172F * physique.shoulders;
    at[OnSide(kLeftUpperArm, side)] = shoulder;
    at[OnSide(kLeftLowerArm, side)] = shoulder - kUp * kUpperArm * physique.trunk;
    at[OnSide(kLeftHand, side)] = shoulder - kUp * (kUpperArm + kLowerArm) * physique.trunk;
    const Vec3 hip = at[kHips] + out * 0.082F * physique.hips;
    at[OnSide(kLeftThigh, side)] = hip;
    at[OnSide(kLeftShin, side)] = hip - kUp * kLegBone * physique.legs;
    at[OnSide(kLeftFoot, side)] = hip - kUp * 2.0F * kLegBone * physique.legs;
  }
  return rest;
}

Skeleton PosedSkeleton(const Physique& physique, const Pose& pose) { return Poser(physique, pose).Solve(); }

}  // namespace ondrevo
