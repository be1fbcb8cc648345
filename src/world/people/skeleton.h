#pragma once

#include <array>
#include <cstdint>

#include "world/people/pose.h"

namespace ondrevo {

/// Parents come before their children, and each left joint just before its right one.
// clang-format off
enum Joint : std::uint8_t {
  kHips, kSpine, kChest, kNeck, kHead,
  kLeftUpperArm, kRightUpperArm, kLeftLowerArm, kRightLowerArm, kLeftHand, kRightHand,
  kLeftThigh, kRightThigh, kLeftShin, kRightShin, kLeftFoot, kRightFoot,
  /// Carries the pose's prop.
  kGrip,
  kJointCount,
};
// clang-format on

/// The joint on one side, given the left one.
constexpr Joint OnSide(Joint left, Pose::Side side) { return Joint(int(left) + int(side)); }
/// Which way along x is outwards on a side.
constexpr float Outwards(Pose::Side side) { return side == Pose::kRight ? 1 : -1; }
/// `kJointCount` for the joints that hang from the figure itself.
Joint ParentOf(Joint joint);

/// A body's proportions, each as a multiple of the plain adult's.
struct Physique {
  float legs = 1;
  /// Also the length of the arms.
  float trunk = 1;
  float head = 1;
  float shoulders = 1;
  float waist = 1;
  float hips = 1;
  /// The thickness of the limbs.
  float limbs = 1;
  /// Degrees by which the back is bent.
  float stoop = 0;
};

/// Where every joint is, and how it is turned, in the figure's space.
struct Skeleton {
  std::array<Vec3, kJointCount> positions;
  std::array<Quat, kJointCount> rotations;
  std::array<Vec3, 2> palms;
};

/// Bolt upright with the arms straight down and no joint turned: the stance in which bodies are modelled.
Skeleton RestSkeleton(const Physique& physique);
/// Bends the body into a pose, finding elbows and knees from where the hands and feet must go.
Skeleton PosedSkeleton(const Physique& physique, const Pose& pose);

/// From the head's joint to its middle, for a head of size 1.
inline constexpr Vec3 kHeadCentre{0, 0.125F, 0.012F};
inline constexpr float kWristToPalm = 0.05F;

}  // namespace ondrevo
