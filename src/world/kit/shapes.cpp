/*
 * Generates the vertices and triangles of the basic shapes and hands them back as models.
 * Flat-sided shapes go through AddFace, which gives each face its own vertices and so hard edges.
 * Round ones push rings of vertices and join each ring to the one before, so JoinRings must run
 * straight after the second ring of a pair. Nearly all triangles pass through AddTriangle, which
 * drops empty ones and settles the index order from the normals. Larger shapes are sums of smaller
 * ones, placed with Model's own operations.
 */
#include "world/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ondrevo {
namespace {

/// Two faces that meet at less than about 50 degrees are shaded as one curved surface.
constexpr float kSmoothCosine = 0.64F;

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Color color) {
  mesh.vertices.push_back({.position = position, .normal = normal, .color = color});
}

/// Adds the triangle facing the way that its normals do, unless it has no area.
void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c) {
  const std::vector<Vertex>& v = mesh.vertices;
  const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // `face` is twice the area long, so this drops triangles under about 5e-9 in area. Shapes that
  // shrink to a point or a ridge count on it.
  if (glm::dot(face, face) < 1e-16F) return;
  // Callers may therefore list corners in either order, but their normals must point to the proper
  // side and not cancel out.
  if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  for (const size_t index : {a, b, c}) mesh.indices.push_back(std::uint32_t(index));
}

void AddQuad(Mesh& mesh, size_t a, size_t b, size_t c, size_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

void AddFace(Mesh& mesh, const std::vector<Vec3>& corners, Color color) {
  Vec3 normal(0);
  // Summing over the whole fan gives a usable normal even if the first three corners lie in a
  // line. The square (0,0), (1,0), (1,1), (0,1) adds up to (0, 0, 2) and so faces +z; the reverse
  // order faces -z.
  for (size_t i = 2; i < corners.size(); ++i)
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  if (glm::dot(normal, normal) < 1e-16F) return;
  const size_t first = mesh.vertices.size();
  for (const Vec3 corner : corners) AddVertex(mesh, corner, glm::normalize(normal), color);
  for (size_t i = 2; i < corners.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

/// Joins the last two rings of vertices.
void JoinRings(Mesh& mesh, size_t sides) {
  const size_t upper = mesh.vertices.size() - sides;
  const size_t lower = upper - sides;
  for (size_t i = 0; i < sides; ++i) {
    const size_t next = (i + 1) % sides;
    AddQuad(mesh, lower + i, lower + next, upper + next, upper + i);
  }
}

/// Half a side's turn puts a flat of the ring, not a corner, towards each axis.
Vec2 RingDirection(int side, int sides) { return OnCircle(360 * (float(side) + 0.5F) / float(sides)); }

void AddRing(Mesh& mesh, Vec2 point, Vec2 normal, Color color, int sides) {
  for (int side = 0; side < sides; ++side) {
    const Vec2 out = RingDirection(side, sides);
    AddVertex(mesh, {out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}, color);
  }
}

Model Revolve(const std::vector<Vec2>& profile, Color color, int sides, float smoothCosine) {
  const auto normalOf = [&](size_t segment) {
    const Vec2 along = profile[segment + 1] - profile[segment];
    // The right-hand side of the profile's direction: going up, (0, 1), gives (1, 0), which is
    // outwards. That is why a profile runs from the foot upwards. A repeated point has no
    // direction and takes a plain outward normal instead of NaN.
    return along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
  };
  Mesh mesh;
  bool continues = false;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 normal = normalOf(i);
    if (!continues) AddRing(mesh, profile[i], normal, color, sides);
    // At a gentle bend both segments share one ring with an averaged normal. At a sharp one the
    // next segment starts with a second ring in the same place and its own normal. So (1,0),
    // (1,1), (0.9,2) makes three rings, with a cosine of 0.995, and (1,0), (1,1), (0.5,1) makes
    // four, with a cosine of 0.
    continues = i + 2 < profile.size() && glm::dot(normal, normalOf(i + 1)) > smoothCosine;
    AddRing(mesh, profile[i + 1], continues ? glm::normalize(normal + normalOf(i + 1)) : normal, color, sides);
    JoinRings(mesh, sides);
  }
  return Model(std::move(mesh));
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  // Sums twice the signed area: (0,0), (0,1), (1,0) gives -1, so it runs clockwise and is
  // reversed.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// The sorted places at which a wall must be cut along one axis.
std::vector<float> Cuts(Vec2 size, const std::vector<Hole>& holes, int axis) {
  std::vector<float> cuts{0, size[axis]};
  for (const Hole& hole : holes) {
    for (const float cut : {hole.min[axis], hole.max[axis]}) cuts.push_back(std::clamp(cut, 0.0F, size[axis]));
  }
  std::ranges::sort(cuts);
  // A repeated cut would make strips of no width.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

/// The sides of an outline's solid. They face outwards if it runs anticlockwise.
Model Rim(const std::vector<Vec2>& outline, float back, float front, Color color) {
  Mesh mesh;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    AddFace(mesh, {Vec3(a, back), Vec3(b, back), Vec3(b, front), Vec3(a, front)}, color);
  }
  return Model(std::move(mesh));
}

}  // namespace

Model Tiers(const std::vector<Vec3>& rectangles, Color color) {
  const auto corner = [](Vec3 rectangle, int i) {
    constexpr Vec2 kCorners[] = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, -0.5F}};
    return rectangle * Vec3(kCorners[i % 4].x, 1, kCorners[i % 4].y);
  };
  Mesh mesh;
  const Vec3 foot = rectangles.front();
  const Vec3 top = rectangles.back();
  // Listed backwards, so that the foot faces down while the same order at the top faces up.
  AddFace(mesh, {corner(foot, 3), corner(foot, 2), corner(foot, 1), corner(foot, 0)}, color);
  for (size_t tier = 1; tier < rectangles.size(); ++tier) {
    const Vec3 lower = rectangles[tier - 1];
    const Vec3 upper = rectangles[tier];
    for (int i = 0; i < 4; ++i) {
      AddFace(mesh, {corner(lower, i), corner(lower, i + 1), corner(upper, i + 1), corner(upper, i)}, color);
    }
  }
  AddFace(mesh, {corner(top, 0), corner(top, 1), corner(top, 2), corner(top, 3)}, color);
  return Model(std::move(mesh));
}

Model Box(Vec3 size, Color color) { return Tiers({{size.x, 0, size.z}, size}, color); }

Model BoxBetween(Vec3 corner, Vec3 opposite, Color color) {
  const Vec3 middle = (corner + opposite) * 0.5F;
  return Box(glm::abs(opposite - corner), color).At(middle.x, std::min(corner.y, opposite.y), middle.z);
}

Model Taper(Vec2 foot, Vec2 top, float height, Color color) {
  return Tiers({{foot.x, 0, foot.y}, {top.x, height, top.y}}, color);
}

Model Slab(Vec3 size, Color color, float bevel) {
  // Keeps the top from shrinking past nothing. A slab of {1.2, 0.05, 0.8} with a bevel of 0.02 has
  // tiers at 0, 0.03 and 0.05, the last 1.16 by 0.76.
  bevel = std::min({bevel, size.y, size.x / 2, size.z / 2});
  return Tiers({{size.x, 0, size.z}, {size.x, size.y - bevel, size.z}, size - Vec3(2 * bevel, 0, 2 * bevel)}, color);
}

Model BevelBox(Vec3 size, Color color, float bevel) {
  const Vec3 half = size * 0.5F;
  bevel = std::min({bevel, half.x, half.y, half.z});
  // Each of the eight corners, numbered by the bits of its signs, has a vertex on each of its three faces.
  Mesh mesh;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0);
      normal[axis] = sign[axis];
      // Pulls the corner in by the bevel on all axes, then pushes it back out along one, onto that
      // face. With half sizes of 1 and a bevel of 0.1, corner 7 on axis 0 is (1, 0.9, 0.9) before
      // the lift that sets the foot at y = 0.
      AddVertex(mesh, sign * (half - bevel) + normal * bevel + kUp * half.y, normal, color);
    }
  }
  const auto at = [](int corner, int axis) { return size_t(corner * 3 + axis); };
  for (int corner = 0; corner < 8; ++corner) {
    AddTriangle(mesh, at(corner, 0), at(corner, 1), at(corner, 2));
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      // True only for the end whose bit is clear, so each of the 12 edges gets its strip once, not
      // from both ends.
      if (const int end = corner | 1 << axis; end != corner) {
        AddQuad(mesh, at(corner, u), at(corner, v), at(end, v), at(end, u));
      }
      // Holds for two corners per axis, one on each side, which gives the six faces once each.
      if ((corner & ~(1 << axis)) == 0) {
        AddQuad(mesh, at(corner, axis), at(corner | 1 << u, axis), at(corner | 1 << u | 1 << v, axis),
                at(corner | 1 << v, axis));
      }
    }
  }
  return Model(std::move(mesh));
}

Model Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
  return Revolve(profile, color, sides, kSmoothCosine);
}

Model Cylinder(float radius, float height, Color color, int sides) {
  return Cone(radius, radius, height, color, sides);
}

Model Cone(float footRadius, float topRadius, float height, Color color, int sides) {
  // A disc faces +z, so a pitch of 90 turns it down and -90 turns it up. The half-step in
  // RingDirection makes the ring symmetrical, so either way the cap's corners meet the wall's. A
  // radius of 0 leaves that cap empty.
  return Disc(footRadius, color, sides).Pitched(90) + Lathe({{footRadius, 0}, {topRadius, height}}, color, sides) +
         Disc(topRadius, color, sides).Pitched(-90).Up(height);
}

Model Sphere(float radius, Color color, int sides) {
  std::vector<Vec2> profile = ArcPoints({0, 0}, radius, -90, 90, std::max(3, (sides + 1) / 2));
  // The cosine of 90 degrees isn't exactly 0 in floats. True zeros close the poles and let
  // AddTriangle drop the empty half of each quad there.
  profile.front().x = profile.back().x = 0;
  Mesh mesh = Revolve(profile, color, sides, -1).GetMesh();
  for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.position);
  return Model(std::move(mesh));
}

Model Ellipsoid(Vec3 radii, Color color, int sides) { return Sphere(1, color, sides).Scaled(radii); }

Model Torus(float radius, float thickness, Color color, int segments, int sides) {
  // A smoothing cosine of -1 rounds every bend. The profile's first and last points coincide but
  // keep separate rings, on the side towards the axis.
  return Revolve(ArcPoints({radius, 0}, thickness, -180, 180, sides), color, segments, -1);
}

Model TaperedTube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, Color color, int sides) {
  Mesh mesh;
  const size_t last = path.size() - 1;
  // The starting direction must not run along the path, or nothing would be left of it once
  // `along` is taken out.
  Vec3 across = std::abs(glm::normalize(path[1] - path[0]).x) < 0.9F ? kRight : kForward;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 arriving = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
    const Vec3 leaving = i < last ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
    // An inner point takes the mean of its two directions, so its ring mitres the bend; an end has
    // only one. Neighbouring points must differ, and the path must not double straight back, or a
    // zero vector would be normalized.
    const Vec3 along = glm::normalize(arriving + leaving);
    // Carrying the last ring's direction on keeps the tube from twisting.
    across = glm::normalize(across - along * glm::dot(across, along));
    const float radius = glm::mix(firstRadius, lastRadius, float(i) / float(last));
    for (int side = 0; side < sides; ++side) {
      const Vec2 out = RingDirection(side, sides);
      const Vec3 normal = across * out.x + glm::cross(along, across) * out.y;
      AddVertex(mesh, path[i] + normal * radius, normal, color);
    }
    if (i > 0) JoinRings(mesh, sides);
  }
  return Model(std::move(mesh));
}

Model Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
  return TaperedTube(path, radius, radius, color, sides);
}

Model Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) { return Tube({from, to}, radius, color, sides); }

std::vector<Vec3> Curve(Vec3 from, Vec3 pull, Vec3 to, int segments) {
  std::vector<Vec3> points;
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / float(segments);
    // A quadratic Bezier curve: at t = 0.5 it is a quarter `from`, half `pull` and a quarter `to`,
    // so it bends towards `pull` without reaching it.
    points.push_back(glm::mix(glm::mix(from, pull, t), glm::mix(pull, to, t), t));
  }
  return points;
}

// Negating both x and z is a half turn about y, not a reflection, so the texture isn't mirrored.
Model Quad(Vec2 size, Color color) { return Model(*QuadMesh(size)).Scaled({-1, 1, -1}).Painted(color); }

Model Disc(float radius, Color color, int sides) {
  std::vector<Vec3> corners;
  // The radius reaches the corners, not the flats: with 4 sides and a radius of 1 the disc is a
  // square about 1.41 wide.
  for (int side = 0; side < sides; ++side) corners.emplace_back(RingDirection(side, sides) * radius, 0);
  return Facet(corners, color);
}

Model Facet(const std::vector<Vec3>& corners, Color color) {
  Mesh mesh;
  AddFace(mesh, corners, color);
  return Model(std::move(mesh));
}

Model Polygon(const std::vector<Vec2>& outline, Color color) {
  const std::vector<Vec2> points = Anticlockwise(outline);
  Mesh mesh;
  for (const Vec2 point : points) AddVertex(mesh, Vec3(point, 0), kForward, color);
  std::vector<size_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  // Cuts off corners that hold no other point, until none is left or (if the outline crosses itself) none will go.
  for (size_t i = 0, failures = 0; left.size() > 2 && failures < left.size(); ++i) {
    i %= left.size();
    const size_t before = left[(i + left.size() - 1) % left.size()];
    const size_t after = left[(i + 1) % left.size()];
    const Vec2 a = points[before];
    const Vec2 b = points[left[i]];
    const Vec2 c = points[after];
    const auto inside = [&](size_t other) {
      const Vec2 p = points[other];
      // Points on the triangle's edge count as inside. In the L of (0,0), (2,0), (2,1), (1,1),
      // (1,2), (0,2), the corner (0,0) can't go first, as (1,1) lies on the cut. Points equal to a
      // corner are let through, so an outline may touch itself.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // A negative cross product marks a hollow corner, since the points run anticlockwise. A
    // straight one passes, and is removed without leaving a triangle.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
      ++failures;
      continue;
    }
    AddTriangle(mesh, before, left[i], after);
    left.erase(left.begin() + std::ptrdiff_t(i));
    failures = 0;
  }
  return Model(std::move(mesh));
}

Model Extrude(const std::vector<Vec2>& outline, float depth, Color color) {
  return Polygon(outline, color).At(0, 0, depth / 2).MirroredZ() +
         Rim(Anticlockwise(outline), -depth / 2, depth / 2, color);
}

std::vector<Vec2> ArcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
  std::vector<Vec2> points;
  for (int i = 0; i <= segments; ++i) {
    // Both ends are included, so 0 to 90 in 3 segments gives 0, 30, 60 and 90, and a full circle
    // repeats its first point.
    points.push_back(centre + OnCircle(glm::mix(fromDegrees, toDegrees, float(i) / float(segments))) * radius);
  }
  return points;
}

Model WallWithHoles(Vec2 size, float thickness, const std::vector<Hole>& holes, Color color) {
  const std::vector<float> xs = Cuts(size, holes, 0);
  const std::vector<float> ys = Cuts(size, holes, 1);
  Model front;
  for (size_t i = 1; i < xs.size(); ++i) {
    for (size_t j = 1; j < ys.size(); ++j) {
      const Vec2 low(xs[i - 1], ys[j - 1]);
      const Vec2 high(xs[i], ys[j]);
      const Vec2 middle = (low + high) * 0.5F;
      // The cuts follow the holes' edges, so a cell lies wholly in or out of a hole and its middle
      // decides. A 4 by 3 wall with a hole from (1,1) to (2,2) has 9 cells and keeps 8.
      const auto holds = [middle](const Hole& hole) { return glm::clamp(middle, hole.min, hole.max) == middle; };
      if (std::ranges::none_of(holes, holds)) front += Quad(high - low, color).At(Vec3(middle, 0));
    }
  }
  if (thickness <= 0) return front;

  Model wall = front + front.Scaled({1, 1, -1}).At(0, 0, -thickness);
  wall += Rim({{0, 0}, {size.x, 0}, size, {0, size.y}}, -thickness, 0, color);
  // These outlines run clockwise, unlike the wall's own, so their sides face into the opening.
  for (const auto& [low, high] : holes)
    wall += Rim({low, {low.x, high.y}, high, {high.x, low.y}}, -thickness, 0, color);
  return wall;
}

}  // namespace ondrevo
