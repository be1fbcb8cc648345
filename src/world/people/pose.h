#pragma once

#include <array>
#include <functional>

#include "engine/scene/geometry.h"

namespace ondrevo {

inline constexpr float kSeatHeight = 0.45F;
inline constexpr float kBedHeight = 0.5F;
inline constexpr float kTableHeight = 0.75F;

/// Where a palm goes. Offsets are (outwards, up, forwards), so one reach suits either hand, and but for `InRoom` they
/// are in the metres of an adult, so one reach suits everybody. The elbow follows by itself.
struct Reach {
  enum Anchor { kRest, kShoulder, kChest, kHead, kWaist, kKnee, kRoom, kAnchors };

  /// For each anchor, its share of the place in w and the offset times that share in xyz; so reaches blend. A hand
  /// at rest hangs, or lies in the lap.
  std::array<Vec4, kAnchors> shares{Vec4(0, 0, 0, 1)};
};

/// Level with the ground however the body leans. An arm is 0.56 long.
Reach FromShoulder(float out, float up, float forward);
/// From the breastbone.
Reach AtChest(float out, float up, float forward);
/// From the middle of the head, whose radius is 0.14.
Reach AtHead(float out, float up, float forward);
/// From the side of the waist.
Reach AtWaist(float out, float up, float forward);
Reach AtKnee(float out, float up, float forward);
/// In true metres from the ground under the figure: on a table, a sill, a rail.
Reach InRoom(float out, float height, float forward);
Reach Between(const Reach& from, const Reach& to, float share);

/// Things that come with a pose, as part of the figure's own mesh.
// clang-format off
enum class Prop {
  None, Book, Newspaper, Photo, WineGlass, Beer, Bottle, Mug, Fork, Cigarette, Brush, Phone, Guitar, WateringCan,
  Parcel, Bag, ToyPlane, Cane,
};
// clang-format on

/// How a body is held, in terms that fit any build; by default it stands. Angles are (bow forwards, turn to the own
/// right, tilt to the own left).
struct Pose {
  enum Side { kLeft, kRight };

  /// Moves and turns the whole body, in true metres.
  Vec3 place{0};
  float turn = 0;
  /// Moves the hips and leaves the feet.
  Vec3 shift{0};
  Vec3 hips{0};
  Vec3 spine{0};
  Vec3 head{0};
  /// Lifts the shoulders.
  float shrug = 0;
  /// At 1 the hips rest on a surface `seat` high.
  float seated = 0;
  float seat = kSeatHeight;
  /// The height of what the feet rest on.
  float ground = 0;
  std::array<Reach, 2> hands{};
  /// (Outwards, up, forwards) from where each would stand.
  std::array<Vec3, 2> feet{};
  /// How far each foot points down.
  std::array<float, 2> toes{};
  /// How far knees and elbows stick out sideways, from 0 to about 2.
  float knees = 0.1F;
  float elbows = 0.35F;
  Prop prop = Prop::None;
  /// What is held stays upright but for this.
  Vec3 propTilt{0};

  // Each of these changes the pose and returns it, so that a pose reads as one phrase. Angles and shifts add up.
  Pose& Shift(float right, float up, float forward);
  Pose& Hips(float bow, float twist = 0, float tilt = 0);
  Pose& Spine(float bow, float twist = 0, float tilt = 0);
  Pose& Head(float nod, float twist = 0, float tilt = 0);
  Pose& Shrug(float lift);
  Pose& Left(const Reach& reach);
  Pose& Right(const Reach& reach);
  Pose& Hands(const Reach& reach) { return Left(reach).Right(reach); }
  Pose& Foot(Side side, Vec3 at, float toe = 0);
  Pose& Feet(Vec3 at, float toe = 0) { return Foot(kLeft, at, toe).Foot(kRight, at, toe); }
  Pose& Knees(float out);
  Pose& Elbows(float out);
  Pose& Holding(Prop held, Vec3 tilt = {});
  /// On a seat whose middle is above the figure's origin. Children's feet dangle.
  Pose& Sitting(float height = kSeatHeight);
};

Pose Between(const Pose& from, const Pose& to, float share);

/// A pose that changes with time and never ends. Each modifier gives a changed copy:
///
///     motion::Read().Sitting().Looking(20).With([](Pose& pose) { pose.Spine(10); })
class Motion {
 public:
  Motion(const Pose& still = {});
  explicit Motion(std::function<Pose(float)> poseAt) : _poseAt(std::move(poseAt)) {}

  Pose At(float seconds) const { return _poseAt(seconds); }

  [[nodiscard]] Motion With(std::function<void(Pose&)> change) const;
  /// The same from the waist up, on a seat.
  [[nodiscard]] Motion Sitting(float height = kSeatHeight) const;
  /// The same from the waist up, on the legs of another motion: `Carry().On(Walk())`, `Cry().On(SitOnFloor())`.
  [[nodiscard]] Motion On(Motion legs) const;
  /// Turns the head, and the shoulders a little, to the figure's own right, and nods it down.
  [[nodiscard]] Motion Looking(float turn, float nod = 0) const;
  [[nodiscard]] Motion Holding(Prop prop) const;
  /// Left for right; a prop stays in the right hand.
  [[nodiscard]] Motion Mirrored() const;
  [[nodiscard]] Motion Faster(float factor) const;
  /// Idle figures each begin at a moment of their own. This one begins at its start, to keep time with a partner.
  [[nodiscard]] Motion InStep() const;
  bool IsInStep() const { return _inStep; }

 private:
  Motion Replaced(std::function<Pose(float)> poseAt) const;

  std::function<Pose(float)> _poseAt;
  bool _inStep = false;
};

}  // namespace ondrevo
