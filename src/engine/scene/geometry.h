#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <span>
#include <vector>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. A positive yaw turns +z towards +x and a
/// positive pitch looks down.
namespace ondrevo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1, as they appear on the screen (not linear light).
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The colour 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// The rotation that rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
/// The angles of a rotation, each in [0, 360) and exact on whole degrees.
Vec3 ToEuler(Quat rotation);
Quat AboutAxis(Vec3 axis, float degrees);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shorter turn from one angle to another, in [-180, 180].
float AngleBetween(float from, float to);
/// Equal to about one part in a million.
bool Approximately(float a, float b);
/// A triangle wave that climbs from 0 to `length` and falls back.
float PingPong(float t, float length);

/// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds Transformed(const Mat4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

/// The box about the part of `box` whose points `projection` (which keeps straight lines straight, as a light's
/// square-on view does) takes into the rectangle from `low` to `high` in its x and y: empty if no part is.
Bounds PartProjectedWithin(const Bounds& box, const Mat4& projection, Vec2 low, Vec2 high);

/// Adds to `left` what is left of `area` in x and y outside every one of `covers`, as boxes that do not overlap, each
/// as deep as `area`.
void AddUncovered(const Bounds& area, std::span<const Bounds> covers, std::vector<Bounds>& left);

/// A box turned as the thing it stands for is: its middle, the directions of its edges, and half of each length.
struct TurnedBox {
  Vec3 middle{0};
  glm::mat3 axes{1};
  Vec3 half{0};

  /// The box as the matrix places it.
  static TurnedBox Of(const Bounds& box, const Mat4& matrix);
  /// The same box, grown by `margin` on every side.
  TurnedBox Grown(float margin) const;
  bool operator==(const TurnedBox&) const = default;
};

/// Whether the box, drawn out along `direction` without end, meets the turned one.
bool MeetsAlong(const Bounds& box, Vec3 direction, const TurnedBox& turned);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

}  // namespace ondrevo
