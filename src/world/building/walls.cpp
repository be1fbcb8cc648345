/*
 * Builds the fixed masonry of one quarter of a storey, plus the quarter's pavement, kerb and
 * shadow caster. Walls are modelled flat, with x running from the inner wall to the corner, y up
 * and z out of the wall, and `ToFace` or `ToBothFaces` then stands them on the building. The
 * openings from `OpeningsOf` drive the holes, reveals, sill shades and skirting gaps alike, so
 * these stay aligned when a plan changes. Nothing is kept between calls.
 */
#include "world/building/walls.h"

#include <algorithm>

#include "world/building/style.h"
#include "world/building/textures.h"

namespace ondrevo {
namespace {

using namespace palette;

/// The storeys do not touch: a dark gap between one's cornice and the next one's base shows that each can turn.
constexpr float kCorniceTop = 2.85F;
// The base hangs this far below its own floor, into the gap over the cornice beneath, so
// `StoreyRing` also subtracts it when it fills that gap.
constexpr float kBaseDepth = 0.09F;
// Keep this even. Twelve steps of 7.5 degrees put point 6 at exactly 45 degrees, on the building's
// corner; an odd count would cut that corner off the paving. It also lets the kerb's two
// alternating shades carry on from one quarter to the next.
constexpr int kPavementSegments = 12;
constexpr float kKerbWidth = 0.22F;

// A sheet without thickness, in wall space, with a hole for each opening of this face. The
// outside, the inside and the shadow caster use it with different lengths, heights and colours.
Model PiercedWall(Quarter quarter, Face face, float length, float height, Color color) {
  std::vector<Hole> holes;
  for (const Opening& opening : OpeningsOf(quarter)) {
    if (opening.face == face) holes.push_back({{opening.from, opening.bottom}, {opening.to, opening.top}});
  }
  return WallWithHoles({length, height}, 0, holes, color);
}

/// A strip of the wall itself that darkens towards its top: the shade under a sill.
Model ShadeUnder(const Opening& opening) {
  const Patch patch{opening.from - 0.1F, opening.to + 0.1F, opening.bottom - 0.4F, opening.bottom - 0.05F};
  return Plate(patch, 0.004F, Color(1)).ShadedNear({0, patch.top, 0}, kUp, patch.Size().y, 0.45F);
}

// The lining of a hole through the wall. A box loses its front and back, then has its normals
// negated and its index order reversed, so that its remaining sides face into the opening. Both
// changes are needed: the normals light it, and the winding decides which side is drawn.
Model Reveal(const Opening& opening, Color color) {
  const Model box = BoxBetween({opening.from, opening.bottom, -kWallThickness}, {opening.to, opening.top, 0}, color);
  Mesh mesh = box.WithoutFacing(kForward).WithoutFacing(-kForward).GetMesh();
  for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  std::reverse(mesh.indices.begin(), mesh.indices.end());
  const Model reveal(std::move(mesh));
  // After the flip, the face that points up is the bottom of the hole. An opening that starts at
  // the floor gives it up, as the floor is already there.
  return opening.bottom > 0 ? reveal : reveal.WithoutFacing(kUp);
}

// Corner stones, of which just the two outward faces are kept. The last course ends at 0.13 + 8 *
// 0.32 - 0.025 = 2.665, slightly above the cornice's lower edge at 2.65, and stands 0.035 proud
// against the cornice's 0.04, so its open top is hidden.
Model Quoins(Color stone) {
  constexpr int kCourses = 8;
  constexpr float kHeight = 0.32F;
  constexpr float kProud = kQuarterSize + 0.035F;
  Model quoins;
  for (int course = 0; course < kCourses; ++course) {
    const float y = 0.13F + kHeight * float(course);
    // The long arm changes sides with each course, which interlocks the stones around the corner.
    const Vec2 reach = course % 2 == 0 ? Vec2(0.42F, 0.24F) : Vec2(0.24F, 0.42F);
    quoins += BoxBetween({kQuarterSize - reach.x, y, kQuarterSize - reach.y}, {kProud, y + kHeight - 0.025F, kProud},
                         Darker(stone, course % 3 == 0 ? 0.09F : 0.02F))
                  .WithoutFacing(-kUp)
                  .WithoutFacing(-kRight)
                  .WithoutFacing(-kForward)
                  .WithoutFacing(kUp);
  }
  return quoins;
}

/// A course along the foot of a face, broken by its doors.
Model Skirting(Quarter quarter, Face face, float height, float out, Color color) {
  Model course;
  // The strip runs from the end of one door to the start of the next, so the openings of a face
  // must come in order of `from`. Openings that start above the floor leave it whole.
  float from = 0;
  for (const Opening& opening : OpeningsOf(quarter)) {
    if (opening.face != face || opening.bottom > 0) continue;
    course += Block({from, opening.from, 0, height}, out, color);
    from = opening.to;
  }
  // The last piece passes the corner to meet the strip on the other face. It stops 0.002 short of
  // that strip's front, so the two surfaces do not flicker.
  course += Block({from, kQuarterSize + out - 0.002F, 0, height}, out, color);
  return course.WithoutFacing(-kUp);
}

// Nineteen dark marks, 0.2 apart: the first starts at 0.2 and the last at 3.8. They lie 0.003 in
// front of the cornice's upright band, which is 0.04 out.
Model Dentils(Color stone) {
  return ToBothFaces(Plate({0.2F, 0.27F, 2.665F, 2.735F}, 0.043F, Darker(stone, 0.45F)).Repeated(19, {0.2F, 0, 0}));
}

// A quarter ring between two radii, each at its own height: equal heights give a flat band, and
// different ones a sloping or upright side. `colorOf` gets the segment's index.
Model Sector(float innerRadius, float innerY, float outerRadius, float outerY,
             const std::function<Color(int)>& colorOf) {
  const std::vector<Vec2> rim = ArcPoints({0, 0}, 1, 0, 90, kPavementSegments);
  const auto at = [&](int i, float radius, float y) { return Vec3(rim[i].x * radius, y, rim[i].y * radius); };
  Model sector;
  for (int i = 0; i < kPavementSegments; ++i) {
    sector += Facet({at(i, innerRadius, innerY), at(i + 1, innerRadius, innerY), at(i + 1, outerRadius, outerY),
                     at(i, outerRadius, outerY)},
                    colorOf(i));
  }
  return sector;
}

}  // namespace

Model OuterWalls(Quarter quarter) {
  Model walls;
  for (const Face face : kFaces) {
    Model wall = PiercedWall(quarter, face, kQuarterSize, kCeilingHeight, Color(1));
    for (const Opening& opening : OpeningsOf(quarter)) {
      if (opening.face == face && opening.kind == Opening::Kind::Window) wall += ShadeUnder(opening);
    }
    // The shades are already part of the wall here, so they carry the same masonry. The mapping
    // has to come before `ToFace`, while x and y are still measured along the wall.
    walls += ToFace(Mapped(wall, [](Vec3 p) { return Vec2(p.x / kQuarterSize, 1 - p.y / kStoreyHeight); }), face);
  }
  return walls;
}

Model WallDressings(Quarter quarter, Era era) {
  const Color stone = StoneOf(era);
  const bool onStreet = FloorOf(quarter) == kGroundFloor;
  Model dressings = Quoins(stone);
  for (const Face face : kFaces) {
    // The inside of the wall is the same pierced sheet, mirrored to face the room and set back by
    // the wall's thickness.
    Model wall =
        PiercedWall(quarter, face, kRoomFar, kCeilingHeight, Linen).Scaled({1, 1, -1}).At(0, 0, -kWallThickness);
    wall += onStreet ? Skirting(quarter, face, 0.36F, 0.07F, Darker(Stone, 0.35F))
                     : Skirting(quarter, face, 0.11F, 0.045F, stone);
    dressings += ToFace(wall, face);
  }
  for (const Opening& opening : OpeningsOf(quarter))
    dressings += ToFace(Reveal(opening, Darker(stone, 0.12F)), opening.face);
  return dressings;
}

Model StoreyRing(Quarter quarter, Era era) {
  const Color stone = StoneOf(era);
  const Vec2 corner(kQuarterSize);
  // A floor built at -y and mirrored vertically, which leaves it at +y and facing down.
  const auto underside = [&](float y, Color color) { return Ground({0, 0}, corner, -y, color).Scaled({1, -1, 1}); };

  Model ring;
  if (FloorOf(quarter) != kGroundFloor) {
    ring += Moulding({{0, -kBaseDepth}, {0.08F, -kBaseDepth}, {0.08F, 0}, {-kWallThickness, 0}}, stone);
    ring += underside(-kBaseDepth, Darker(Stone, 0.3F));
  } else {
    // The ground floor has no gap below it, so a thin strip across the wall's thickness replaces
    // the base.
    ring += Moulding({{0.02F, 0.003F}, {-kWallThickness, 0.003F}}, Stone);
  }
  if (FloorOf(quarter) == kRoofFloor) return ring;

  // The profile is in pairs of distance out from the wall and height, from the ceiling behind the
  // wall to the cornice's top edge.
  ring += Moulding({{-kWallThickness, kCeilingHeight},
                    {0, 2.65F},
                    {0.04F, 2.65F},
                    {0.04F, 2.74F},
                    {0.15F, 2.8F},
                    {0.15F, kCorniceTop},
                    {0, kCorniceTop}},
                   stone);
  if (FloorOf(quarter) % 2 == 1) ring += Dentils(stone);
  ring += Ground({0, 0}, corner, kCorniceTop, Concrete);
  // The dark band in the gap, set back 0.04 and ending 0.002 below the base of the storey above,
  // so that the two do not touch as they turn.
  ring += Moulding({{-0.04F, kCorniceTop}, {-0.04F, kStoreyHeight - kBaseDepth - 0.002F}}, Ink);
  ring += underside(kCeilingHeight, Paper);
  ring += ToBothFaces(Block({0, 0.1F, 0, 2.7F}, 0.05F, stone, -kWallThickness - 0.01F)
                          .WithoutFacing(kUp)
                          .WithoutFacing(-kUp)
                          .WithoutFacing(-kRight));
  return ring;
}

Model BareRoom() {
  // `ToFace` measures out from the outer wall, so taking off `kQuarterSize` measures from the
  // building's axis instead. The wall is 0.005 behind `kRoomNear` and the floor 0.003 below zero,
  // which lets surfaces exactly at those places cover them.
  const Model wall = Plate({0, kRoomFar, 0, kCeilingHeight}, kRoomNear - 0.005F - kQuarterSize, Linen).Shaded(0.2F);
  return ToBothFaces(wall) + Ground({0, 0}, Vec2(kRoomFar), -0.003F, Oak);
}

Model Pavement() {
  // A fan from the foot of the walls to the kerb, darker where the walls keep the light off.
  const std::vector<Vec2> rim = ArcPoints({0, 0}, 1, 0, 90, kPavementSegments);
  // Dividing by the larger component pushes a direction out to the square of the walls: at 0
  // degrees it gives (size, 0), and at 45 degrees (size, size), the corner itself.
  const auto atWall = [&](int i) { return Vec3(rim[i].x, 0, rim[i].y) * kQuarterSize / std::max(rim[i].x, rim[i].y); };
  const auto atKerb = [&](int i) { return Vec3(rim[i].x, 0, rim[i].y) * (kPavementRadius - kKerbWidth); };
  Model paving;
  for (int i = 0; i < kPavementSegments; ++i)
    paving += Facet({atWall(i), atWall(i + 1), atKerb(i + 1), atKerb(i)}, Color(1));
  // Just the vertices at the wall are darkened, and the shade fades out across each facet. The
  // 0.01 absorbs rounding. The kerb's inner edge must stay outside that square even at 45 degrees,
  // or it would darken too.
  paving = paving.Painted([](const Vertex& vertex) {
    return Darker(Color(1), std::max(vertex.position.x, vertex.position.z) < kQuarterSize + 0.01F ? 0.25F : 0);
  });
  return Mapped(paving, [](Vec3 p) { return Vec2(p.x, p.z) / kPavingTile; });
}

Model Kerb(Era era) {
  const auto stones = [era](int i) { return Darker(StoneOf(era), i % 2 == 0 ? 0.14F : 0.24F); };
  return Sector(kPavementRadius - kKerbWidth, 0, kPavementRadius, 0, stones) +
         Sector(kPavementRadius, 0, kPavementRadius + 0.02F, -kKerbHeight - 0.02F, stones);
}

Model ShadowCaster(Quarter quarter) {
  // Set in from the real surfaces, so that it does not shade them.
  constexpr float kInset = 0.07F;
  constexpr float kSize = kQuarterSize - kInset;
  // Low enough under the floor above that what stands on it looks into the map above all of this: it stays lit as
  // it was while this floor turns.
  constexpr float kWallTop = kStoreyHeight - 0.14F;
  if (FloorOf(quarter) == kRoofFloor) return {};
  Model caster = BoxBetween({0, kCeilingHeight + 0.02F, 0}, {kSize + 0.2F, kCorniceTop - 0.02F, kSize + 0.2F}, White);
  for (const Face face : kFaces) {
    // The holes let light through the windows. The solid sheets in the next step stand on the
    // planes of the building's axis and close the quarter's inner sides.
    caster += ToFace(PiercedWall(quarter, face, kSize, kWallTop, White).TwoSided().At(0, 0, -kInset), face);
    caster += ToFace(Plate({0, kSize, 0, kWallTop}, -kQuarterSize, White), face);
  }
  return caster;
}

}  // namespace ondrevo
