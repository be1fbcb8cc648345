/*
 * Holds the arithmetic of rotations, angles and boxes. Rotations go between Euler angles and
 * quaternions in one fixed order, and angles that come back are tidied and wrapped. The box
 * functions bound, cut or compare boxes: covers are cut out of an area piece by piece, a projected
 * rectangle clips a box face by face, and turned boxes are tested by looking for an axis that
 * parts them. Nothing here keeps state between calls.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace ondrevo {
namespace {

/// Floors are told apart by whole quarter turns, so rounding noise must not survive a trip through a quaternion.
float Tidy(double radians) {
  const double degrees = glm::degrees(radians);
  const double whole = std::round(degrees);
  return WrapAngle(float(std::abs(degrees - whole) < 5e-4 ? whole : degrees));
}

}  // namespace

Quat AboutAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 half = glm::radians(degrees) * 0.5F;
  const Vec3 c = glm::cos(half);
  const Vec3 s = glm::sin(half);
  // The rightmost factor acts first, so this order is what makes it roll, pitch, then yaw.
  // `ToEuler` reads its matrix entries on the same assumption. Quaternion parts are given as w, x,
  // y, z.
  return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can carry the entry just past 1, where the arcsine is not a number.
  const double pitch = std::asin(std::clamp(-m[2][1], -1.0, 1.0));
  // Looking straight up or down, yaw and roll turn about the same line and only their combination
  // can be read. Roll is set to 0 and yaw takes it all: pitch 90, yaw 30, roll 10 comes back as
  // 90, 20, 0.
  if (std::abs(m[2][1]) > 0.9999999) return {Tidy(pitch), Tidy(std::atan2(-m[0][2], m[0][0])), 0};
  return {Tidy(pitch), Tidy(std::atan2(m[2][0], m[2][2])), Tidy(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = glm::normalize(forward);
  // With `up` along `forward` there is no sideways direction to build on. The substitute is picked
  // by `forward.z`, so that it cannot be parallel as well.
  if (glm::length(glm::cross(up, forward)) < 1e-5F) up = std::abs(forward.z) < 0.9F ? kForward : kUp;
  return glm::quatLookAtLH(forward, up);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle plus 360 can round to 360 itself, which is outside the range.
  return wrapped < 360 ? wrapped : 0;
}

float AngleBetween(float from, float to) {
  const float turn = WrapAngle(to - from);
  // A half turn keeps the sign of the plain difference: 0 to 180 gives 180, and 180 to 0 gives
  // -180. Otherwise 350 to 10 gives 20.
  if (turn == 180 && to < from) return -180;
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  // The tolerance shrinks with the numbers, so 0 and 1e-7 are not equal.
  return std::abs(a - b) <= std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1e-30F);
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  // Rounding down keeps the phase positive for negative `t` too: with length 3, `t` = 4 gives 2
  // and `t` = -1 gives 1.
  const float phase = t - 2 * length * std::floor(t / (2 * length));
  return length - std::abs(phase - length);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5F;
  Vec3 reach{0};
  // Adding absolute values finds the farthest corner on each world axis without visiting all
  // eight. A cube of half size 1 turned 45 degrees about y reaches about 1.414 in x and z.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

void AddUncovered(const Bounds& area, std::span<const Bounds> covers, std::vector<Bounds>& left) {
  if (area.Empty()) return;
  const auto meet = [](const Bounds& one, const Bounds& other) {
    return Bounds{glm::max(one.min, Vec3(Vec2(other.min), one.min.z)),
                  glm::min(one.max, Vec3(Vec2(other.max), one.max.z))};
  };
  const auto overlap = [](const Bounds& common) { return common.min.x < common.max.x && common.min.y < common.max.y; };
  // An area that no cover touches is passed on whole, without setting up the lists of pieces.
  if (std::ranges::none_of(covers, [&](const Bounds& cover) { return overlap(meet(area, cover)); })) {
    left.push_back(area);
    return;
  }
  std::vector<Bounds> pieces{area};
  std::vector<Bounds> next;
  // Each cover cuts what the earlier ones left. Cutting 1 to 2 out of a square from 0 to 4, both
  // ways, leaves pieces of 4, 8, 1 and 2, which is 16 less 1. A piece wholly covered leaves
  // nothing.
  for (const Bounds& cover : covers) {
    next.clear();
    for (const Bounds& piece : pieces) {
      const Bounds common = meet(piece, cover);
      if (!overlap(common)) {
        next.push_back(piece);
        continue;
      }
      // Below and above the cover, then beside it between the two.
      const Vec3 low = common.min;
      const Vec3 high = common.max;
      if (piece.min.y < low.y) next.push_back({piece.min, {piece.max.x, low.y, piece.max.z}});
      if (high.y < piece.max.y) next.push_back({{piece.min.x, high.y, piece.min.z}, piece.max});
      if (piece.min.x < low.x) next.push_back({{piece.min.x, low.y, piece.min.z}, {low.x, high.y, piece.max.z}});
      if (high.x < piece.max.x) next.push_back({{high.x, low.y, piece.min.z}, {piece.max.x, high.y, piece.max.z}});
    }
    pieces.swap(next);
  }
  left.insert(left.end(), pieces.begin(), pieces.end());
}

Bounds PartProjectedWithin(const Bounds& box, const Mat4& projection, Vec2 low, Vec2 high) {
  if (box.Empty()) return {};
  // The prism's four sides, each positive within it.
  const Mat4 rows = glm::transpose(projection);
  // A point is inside when x - low.x * w is not negative, and likewise for the other sides, so
  // each side is a combination of two rows and needs no division.
  const std::array<Vec4, 4> sides{rows[0] - low.x * rows[3], high.x * rows[3] - rows[0], rows[1] - low.y * rows[3],
                                  high.y * rows[3] - rows[1]};
  // Every corner of what the two have in common lies on a face of the box, since the prism's sides meet in lines
  // alone: so each face is cut by the sides, and what is left of the faces is bounded.
  constexpr size_t kMostCorners = 8;
  Bounds part;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float end : {0.0F, 1.0F}) {
      std::array<Vec3, kMostCorners> corners{};
      size_t count = 0;
      for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vec3 share;
        share[axis] = end;
        share[(axis + 1) % 3] = at.x;
        share[(axis + 2) % 3] = at.y;
        corners[count++] = glm::mix(box.min, box.max, share);
      }
      for (const Vec4 side : sides) {
        std::array<Vec3, kMostCorners> kept{};
        size_t left = 0;
        for (size_t i = 0; i < count; ++i) {
          const Vec3 from = corners[i];
          const Vec3 to = corners[(i + 1) % count];
          const float a = glm::dot(side, Vec4(from, 1));
          const float b = glm::dot(side, Vec4(to, 1));
          if (a >= 0) kept[left++] = from;
          // Adds the point where the edge crosses the side: with a = 3 and b = -1 it lies 0.75 of
          // the way. The signs differ here, so a - b is not zero.
          if ((a >= 0) != (b >= 0) && left < kMostCorners) kept[left++] = glm::mix(from, to, a / (a - b));
        }
        corners = kept;
        count = left;
      }
      for (size_t i = 0; i < count; ++i) part.Add(corners[i]);
    }
  }
  return part;
}

TurnedBox TurnedBox::Of(const Bounds& box, const Mat4& matrix) {
  TurnedBox turned{.middle = Vec3(matrix * Vec4(box.Center(), 1)), .half = box.Size() * 0.5F};
  int flattened = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 edge(matrix[axis]);
    const float length = glm::length(edge);
    turned.axes[axis] = length > 0 ? edge / length : Vec3(0);
    turned.half[axis] *= length;
    if (length == 0) flattened = axis;
  }
  // Squashed flat, it still has a side to grow out of.
  if (flattened >= 0) {
    // A unit box scaled by (2, 0, 1) has no y direction left, so it is rebuilt from z and x.
    // `Grown` can then give it thickness there.
    turned.axes[flattened] = glm::cross(turned.axes[(flattened + 1) % 3], turned.axes[(flattened + 2) % 3]);
  }
  return turned;
}

TurnedBox TurnedBox::Grown(float margin) const {
  TurnedBox grown = *this;
  grown.half += margin;
  return grown;
}

bool MeetsAlong(const Bounds& box, Vec3 direction, const TurnedBox& turned) {
  const Vec3 middle = box.Center();
  const Vec3 half = box.Size() * 0.5F;
  // Two convex shapes are apart if some axis parts what they cover of it. For a box drawn out along a direction and a
  // turned box, it is enough to try the axes of each, and those across an edge of each.
  const auto apartAlong = [&](Vec3 axis) {
    // The cross product of parallel edges is nearly zero and says nothing about a gap.
    if (glm::dot(axis, axis) < 1e-8F) return false;
    const float along = glm::dot(direction, axis);
    const float reach = glm::dot(glm::abs(axis), half);
    // Drawing out makes the box's stretch endless on the side the direction points to. Drawn
    // downwards from the origin, a unit box covers everything below 0.5, so it meets a box at -10
    // but not one at +10.
    const float low = along < -1e-6F ? -kInfinity : glm::dot(middle, axis) - reach;
    const float high = along > 1e-6F ? kInfinity : glm::dot(middle, axis) + reach;
    const float centre = glm::dot(turned.middle, axis);
    const float spread = glm::dot(glm::abs(glm::transpose(turned.axes) * axis), turned.half);
    return high < centre - spread || low > centre + spread;
  };
  for (int i = 0; i < 3; ++i) {
    Vec3 own(0);
    own[i] = 1;
    const Vec3 edge = turned.axes[i];
    // The direction counts as one more edge of the drawn-out box, so it is crossed with the edges
    // of both.
    if (apartAlong(own) || apartAlong(edge) || apartAlong(glm::cross(direction, own)) ||
        apartAlong(glm::cross(direction, edge))) {
      return false;
    }
    for (int j = 0; j < 3; ++j) {
      Vec3 other(0);
      other[j] = 1;
      if (apartAlong(glm::cross(other, edge))) return false;
    }
  }
  return true;
}

}  // namespace ondrevo
