/*
 * Builds outlines as lists of runs, where a run is a row of points and a closed flag. Curves and
 * arcs are cut into straight segments as they are added, so nothing later needs to know about
 * them. The builder calls extend the last run, so their order shapes the result, and the
 * ready-made shapes are put together from the same calls.
 */
#include "engine/ui/path.h"

#include <algorithm>
#include <cmath>

namespace ondrevo {
namespace {

// A full circle gets 90 segments, and a quarter turn 22.5, which `ArcTo` rounds up to 23.
constexpr float kDegreesPerSegment = 4;
constexpr int kCurveSegments = 24;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The shoelace sum. With y down it is positive for an outline that runs clockwise on the screen,
// and 0 for no points.
float SignedArea(const std::vector<Vec2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 next = points[(i + 1) % points.size()];
    area += points[i].x * next.y - next.x * points[i].y;
  }
  return area / 2;
}

}  // namespace

Path Path::Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius) {
  // A corner can't take more than half a side: 10 by 4 with a radius of 3 gets 2, which makes the
  // short ends half circles.
  const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
  if (radius <= 0) return Polygon({topLeft, topLeft + Vec2(size.x, 0), topLeft + size, topLeft + Vec2(0, size.y)});
  const Vec2 low = topLeft + radius;
  const Vec2 high = topLeft + size - radius;
  Path path;
  path.ArcTo(low, radius, 180, 270).ArcTo({high.x, low.y}, radius, 270, 360);
  path.ArcTo(high, radius, 0, 90).ArcTo({low.x, high.y}, radius, 90, 180).Close();
  return path;
}

Path Path::Ellipse(Vec2 centre, Vec2 radii) {
  constexpr int kSegments = int(360 / kDegreesPerSegment);
  std::vector<Vec2> points;
  for (int i = 0; i < kSegments; ++i) points.push_back(centre + radii * Direction(float(i) * kDegreesPerSegment));
  return Polygon(std::move(points));
}

Path Path::Arc(Vec2 centre, float radius, float fromAngle, float toAngle) {
  return Path().ArcTo(centre, radius, fromAngle, toAngle);
}

Path Path::Polyline(std::vector<Vec2> points) {
  Path path;
  if (!points.empty()) path._runs.push_back({std::move(points)});
  return path;
}

Path Path::Polygon(std::vector<Vec2> points) { return Polyline(std::move(points)).Close(); }

Path& Path::MoveTo(Vec2 point) {
  _runs.push_back({{point}});
  return *this;
}

Path& Path::LineTo(Vec2 point) {
  // A closed run is never extended; the point starts a new run instead.
  if (_runs.empty() || _runs.back().closed) return MoveTo(point);
  _runs.back().points.push_back(point);
  return *this;
}

Path& Path::CurveTo(Vec2 control, Vec2 point) {
  const Vec2 start = _runs.empty() ? control : _runs.back().points.back();
  // Raises a quadratic curve to the same curve as a cubic, whose controls lie two thirds of the
  // way to the single one: 0, 3, 6 becomes 0, 2, 4, 6.
  return CurveTo(glm::mix(start, control, 2.F / 3), glm::mix(point, control, 2.F / 3), point);
}

Path& Path::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
  const Vec2 start = _runs.empty() ? firstControl : _runs.back().points.back();
  for (int i = 1; i <= kCurveSegments; ++i) {
    const float t = float(i) / kCurveSegments;
    const float u = 1 - t;
    LineTo(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * point);
  }
  return *this;
}

Path& Path::ArcTo(Vec2 centre, float radius, float fromAngle, float toAngle) {
  // At least one segment, so that a sweep of 0 doesn't divide by zero below.
  const int segments = std::max(1, int(std::ceil(std::abs(toAngle - fromAngle) / kDegreesPerSegment)));
  for (int i = 0; i <= segments; ++i)
    LineTo(centre + radius * Direction(glm::mix(fromAngle, toAngle, float(i) / float(segments))));
  return *this;
}

Path& Path::Close() {
  if (!_runs.empty()) _runs.back().closed = true;
  return *this;
}

Path& Path::Add(const Path& other) {
  _runs.insert(_runs.end(), other._runs.begin(), other._runs.end());
  return *this;
}

Path& Path::AddHole(const Path& hole) {
  const float area = _runs.empty() ? 0 : SignedArea(_runs.front().points);
  for (Run run : hole._runs) {
    // The same sign means the same direction, so the copy is turned round. Only this path's first
    // run is compared; if either area is 0, the hole keeps its order.
    if (SignedArea(run.points) * area > 0) std::ranges::reverse(run.points);
    _runs.push_back(std::move(run));
  }
  return *this;
}

}  // namespace ondrevo
