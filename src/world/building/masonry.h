#pragma once

#include "world/building/plan.h"
#include "world/kit/shapes.h"

/// Shapes for things that hang on an outer wall. They are modelled in the wall's space, where x runs along the face
/// towards the corner, y is up and z is out of the wall, and are then put on either face with `ToFace`.
namespace ondrevo {

inline constexpr float kWallThickness = kQuarterSize - kRoomFar;

/// A rectangle on a wall.
struct Patch {
  float from, to;
  float bottom, top;

  static constexpr Patch Of(const Opening& opening) { return {opening.from, opening.to, opening.bottom, opening.top}; }
  constexpr Patch Grown(float margin) const { return {from - margin, to + margin, bottom - margin, top + margin}; }
  constexpr Vec2 Size() const { return {to - from, top - bottom}; }
  constexpr Vec2 Center() const { return {(from + to) / 2, (bottom + top) / 2}; }
};

/// From the wall's space to the quarter's frame. The left face gets the mirror image.
Model ToFace(const Model& model, Face face);
Model ToBothFaces(const Model& model);

/// A flat rectangle, `out` in front of the wall.
Model Plate(Patch patch, float out, Color color);
/// A box without a back, standing `out` from the wall.
Model Block(Patch patch, float out, Color color, float back = 0);
/// A flat border just inside the patch.
Model Border(Patch patch, float width, float out, Color color);
/// A profile of (out, y) points, from the lowest up, run along both faces and mitred at the corner. It is in the
/// quarter's frame, and meets the same profile of the next quarter.
Model Moulding(const std::vector<Vec2>& profile, Color color);
/// A level rectangle that looks up.
Model Ground(Vec2 from, Vec2 to, float y, Color color);
/// A triangular bracket whose top inner corner is at (along, top).
Model Bracket(float along, float top, float reach, Color color, float width = 0.07F);

/// The model with the texture coordinates that `uvAt` gives for each position.
Model Mapped(const Model& model, const std::function<Vec2(Vec3)>& uvAt);

}  // namespace ondrevo
