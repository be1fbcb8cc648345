#pragma once

#include <vector>

#include "world/kit/model.h"
#include "world/kit/palette.h"

/// The shapes that models are made of. Unless it says otherwise, a solid stands on the origin: centred in x and z,
/// rising from y = 0. Flat shapes lie in the x-y plane and face +z; one who looks at that face has +x on the LEFT.
namespace ondrevo {

// Boxes.
/// 12 triangles.
Model Box(Vec3 size, Color color);
Model BoxBetween(Vec3 corner, Vec3 opposite, Color color);
/// Every edge rounded off; a large bevel makes a cushion. 44 triangles.
Model BevelBox(Vec3 size, Color color, float bevel = 0.02F);
/// Only the top edges bevelled, to catch the light. 20 triangles.
Model Slab(Vec3 size, Color color, float bevel = 0.02F);
/// A box whose top is another size (x, z) than its foot.
Model Taper(Vec2 foot, Vec2 top, float height, Color color);
/// Rectangles (width, height above the origin, depth) joined from the lowest up: a moulding, a plinth, a roof.
Model Tiers(const std::vector<Vec3>& rectangles, Color color);

// Round things.
/// A profile of (radius, y) points, from the foot upwards, turned about y. It is smooth but for sharp corners, and
/// closed only where the radius is 0.
Model Lathe(const std::vector<Vec2>& profile, Color color, int sides = 8);
Model Cylinder(float radius, float height, Color color, int sides = 8);
Model Cone(float footRadius, float topRadius, float height, Color color, int sides = 8);
/// Centred on the origin.
Model Sphere(float radius, Color color, int sides = 8);
/// Centred on the origin.
Model Ellipsoid(Vec3 radii, Color color, int sides = 8);
/// A ring that lies flat about the origin.
Model Torus(float radius, float thickness, Color color, int segments = 10, int sides = 4);

// Along a path. The ends are open.
Model Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 5);
Model TaperedTube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, Color color, int sides = 5);
/// A straight stick: a leg, a rail, a wire. 2 triangles a side.
Model Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 4);
/// The points of a curve from `from` to `to` that is drawn towards `pull`.
std::vector<Vec3> Curve(Vec3 from, Vec3 pull, Vec3 to, int segments = 5);

// Flat things, and things cut from an outline. An outline may be concave and may run either way round.
/// Centred on the origin, and showing a whole texture the right way round.
Model Quad(Vec2 size, Color color = Color(1));
/// Centred on the origin.
Model Disc(float radius, Color color, int sides = 10);
Model Polygon(const std::vector<Vec2>& outline, Color color);
/// A convex face anywhere in space. Its corners run clockwise for one who sees it.
Model Facet(const std::vector<Vec3>& corners, Color color);
/// The outline made solid from z = -depth / 2 to depth / 2.
Model Extrude(const std::vector<Vec2>& outline, float depth, Color color);
/// Points on a circle, from one angle to another; 0 is +x and 90 is +y.
std::vector<Vec2> ArcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);

/// A rectangular hole in a wall, by its lowest and highest corner.
struct Hole {
  Vec2 min;
  Vec2 max;
};
/// A wall over x 0..size.x and y 0..size.y, with its front at z = 0 and its back at z = -thickness. With no thickness
/// it is only the front.
Model WallWithHoles(Vec2 size, float thickness, const std::vector<Hole>& holes, Color color);

}  // namespace ondrevo
