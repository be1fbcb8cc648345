#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace ondrevo {

/// An outline for a `Painter` to fill or stroke. x runs right and y down; angles are degrees, clockwise from +x.
class Path {
 public:
  struct Run {
    std::vector<Vec2> points;
    bool closed = false;
  };

  static Path Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
  static Path Circle(Vec2 centre, float radius) { return Ellipse(centre, Vec2(radius)); }
  static Path Ellipse(Vec2 centre, Vec2 radii);
  static Path Arc(Vec2 centre, float radius, float fromAngle, float toAngle);
  static Path Line(Vec2 from, Vec2 to) { return Polyline({from, to}); }
  static Path Polyline(std::vector<Vec2> points);
  static Path Polygon(std::vector<Vec2> points);

  Path& MoveTo(Vec2 point);
  Path& LineTo(Vec2 point);
  Path& CurveTo(Vec2 control, Vec2 point);
  Path& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);
  /// A straight line to the arc's start, then the arc.
  Path& ArcTo(Vec2 centre, float radius, float fromAngle, float toAngle);
  Path& Close();
  Path& Add(const Path& other);
  /// Adds an outline that runs the other way round from this one, so that a fill leaves it open.
  Path& AddHole(const Path& hole);

  const std::vector<Run>& Runs() const { return _runs; }

 private:
  std::vector<Run> _runs;
};

}  // namespace ondrevo
