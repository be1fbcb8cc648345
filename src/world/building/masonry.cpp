/*
 * Makes flat and solid pieces of wall in a space where x runs along the wall, y up and z out of
 * it, then carries them onto one or both outer faces of a quarter.
 */
#include "world/building/masonry.h"

namespace ondrevo {

Model ToFace(const Model& model, Face face) {
  const Model onRight = model.At(0, 0, kQuarterSize);
  // Mirroring before the turn makes x run towards the shared corner on both faces: (x, y, z) on
  // the left ends at (kQuarterSize + z, y, x).
  return face == Face::Right ? onRight : onRight.Scaled({-1, 1, 1}).Turned(90);
}

Model ToBothFaces(const Model& model) { return ToFace(model, Face::Right) + ToFace(model, Face::Left); }

Model Plate(Patch patch, float out, Color color) { return Quad(patch.Size(), color).At(Vec3(patch.Center(), out)); }

Model Block(Patch patch, float out, Color color, float back) {
  return BoxBetween({patch.from, patch.bottom, back}, {patch.to, patch.top, out}, color)
      .WithoutFacing(-kForward)
      .Painted([color](const Vertex& vertex) { return vertex.normal.y < -0.5F ? Darker(color, 0.2F) : color; });
}

Model Border(Patch patch, float width, float out, Color color) {
  const Patch inner = patch.Grown(-width);
  // The uprights take the full height and the rails fit between them, so no corner is drawn twice.
  // The width must stay below half the shorter side.
  return Plate({patch.from, inner.from, patch.bottom, patch.top}, out, color) +
         Plate({inner.to, patch.to, patch.bottom, patch.top}, out, color) +
         Plate({inner.from, inner.to, patch.bottom, inner.bottom}, out, color) +
         Plate({inner.from, inner.to, inner.top, patch.top}, out, color);
}

Model Moulding(const std::vector<Vec2>& profile, Color color) {
  Model run;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 low = profile[i - 1];
    const Vec2 high = profile[i];
    const bool overhangs = high.x > low.x + 0.01F;
    // Profile points are (out, height), listed upwards. Each strip runs past the corner by its own
    // depth, so the two faces meet in a mitre.
    run += Facet({{0, low.y, low.x},
                  {kQuarterSize + low.x, low.y, low.x},
                  {kQuarterSize + high.x, high.y, high.x},
                  {0, high.y, high.x}},
                 overhangs ? Darker(color, 0.15F) : color);
  }
  return ToBothFaces(run);
}

Model Ground(Vec2 from, Vec2 to, float y, Color color) {
  return Facet({{from.x, y, from.y}, {from.x, y, to.y}, {to.x, y, to.y}, {to.x, y, from.y}}, color);
}

Model Bracket(float along, float top, float reach, Color color, float width) {
  // Faces are dropped after the turn, when their directions are those of the wall.
  return Extrude({{0, 0}, {-reach, 0}, {0, -reach}}, width, color)
      .Turned(90)
      .WithoutFacing(-kForward)
      .WithoutFacing(kUp)
      .At(along, top, 0);
}

Model Mapped(const Model& model, const std::function<Vec2(Vec3)>& uvAt) {
  Mesh mesh = model.GetMesh();
  for (Vertex& vertex : mesh.vertices) vertex.uv = uvAt(vertex.position);
  return Model(std::move(mesh));
}

}  // namespace ondrevo
