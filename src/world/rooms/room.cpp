/*
 * Builds one room's geometry in two stages. The chained calls add models to one gathering and soft
 * dark patches to another, while wall and woodwork colours and the lamp's place are merely stored.
 * Finish then makes the paper and mouldings from what was stored, turns the gatherings into
 * children of the cell and adds two lights. Things put apart skip the merging and become children
 * at once.
 */
#include "world/rooms/room.h"

#include <algorithm>

#include "scenery/room_lighting.h"
#include "world/props/joinery.h"
#include "world/props/pictures.h"
#include "world/props/storage.h"
#include "world/rooms/rooms.h"

namespace ondrevo {
namespace {

using props::kFilm;
using props::kTableHeight;

constexpr float kSpan = kRoomFar - kRoomNear;
constexpr float kMiddle = (kRoomNear + kRoomFar) / 2;
/// Paper, panelling, shade and skirting lie on a wall in that order, and furniture stands clear of them all.
constexpr float kPanellingOut = 0.008F;
constexpr float kShadeOut = 0.016F;
constexpr float kHangingOut = 0.022F;
constexpr float kFurnitureOut = 0.04F;
constexpr float kFloorShadeHeight = 0.022F;
constexpr Color kShade = Rgb(0x241c30);

Spot OnWall(Wall wall, float along, float height, float out) {
  // On the side wall `along` runs down z instead of x, and the yaw of 90 turns the model's front
  // into the room. An `along` of 2 means x = 2 on the back wall and z = 2 on the side wall.
  return wall == Wall::Back ? Spot{{along, height, kRoomNear + out}, 0} : Spot{{kRoomNear + out, height, along}, 90};
}

Model Moved(const Model& model, Spot spot) { return model.Turned(spot.yaw).At(spot.position); }

/// The same thing, centred on x = 0, along the whole of both inner walls.
Model OnBothWalls(const Model& model) {
  return Moved(model, OnWall(Wall::Back, kMiddle, 0, 0)) + Moved(model, OnWall(Wall::Side, kMiddle, 0, 0));
}

/// A dark rectangle in the x-y plane that fades out over `blur`.
Model SoftPatch(Vec2 low, Vec2 high, float blur, float strength) {
  // For an outline 1 wide and a blur of 0.14, the full-strength middle is 0.86 wide and the foot
  // 1.28, so the fade starts 0.07 inside the edge and ends 0.14 outside it. The lower limit of
  // 0.02 keeps a thing narrower than the blur from giving a negative size.
  const Vec2 size = glm::max(high - low - blur, Vec2(0.02F));
  constexpr float kRise = 0.001F;
  // A very flat frustum has just the right triangles: a middle and four skirts.
  return Taper(size + 3 * blur, size, kRise, kShade)
      .WithoutFacing(-kUp)
      .Painted([=](const Vertex& vertex) { return WithAlpha(kShade, vertex.position.y > 0 ? strength : 0); })
      .Pitched(90)
      .At(Vec3((low + high) / 2.0F, 0));
}

Model KeptIndoors(const Model& model) {
  return model.Warped([](Vec3 at) {
    return glm::clamp(at, {kRoomNear, 0, kRoomNear}, {kRoomFar, kCeilingHeight, kRoomFar});
  });
}

/// Nobody looks into a room from far enough below to see under its furniture.
Model WithoutUndersides(const Model& model) {
  constexpr float kLowestSeen = 1;
  Mesh mesh = model.GetMesh();
  std::vector<std::uint32_t> kept;
  for (auto triangle = mesh.indices.begin(); triangle != mesh.indices.end(); triangle += 3) {
    const auto under = [&](std::uint32_t i) {
      return mesh.vertices[i].normal.y < -0.99F && mesh.vertices[i].position.y < kLowestSeen;
    };
    // A triangle goes only if all three corners face down and lie below the limit. Vertices are
    // left in place, so the indices that are kept still point at the right ones.
    if (!std::all_of(triangle, triangle + 3, under)) kept.insert(kept.end(), triangle, triangle + 3);
  }
  mesh.indices = std::move(kept);
  return Model(std::move(mesh));
}

Light& AddLight(Object& cell, std::string name, Vec3 position, Color color, float range) {
  Light& light = cell.AddChild(std::move(name), position).Add<Light>();
  light.color = color;
  light.range = range;
  // The box is measured from the light, so its corners are the room's less the light's position: a
  // light at (3, 1.9, 3) gets a low corner of (-3, -1.9, -3).
  light.reach = {-position, Vec3(kRoomFar, kCeilingHeight, kRoomFar) - position};
  return light;
}

Model SpacedOut(float width, const std::vector<Model>& things) {
  Model row;
  // Each thing stands in the middle of an equal share, from +x to -x. Three things over a width of
  // 1.2 land at 0.4, 0 and -0.4; an empty list gives an empty model.
  for (size_t i = 0; i < things.size(); ++i)
    row += things[i].At(width * (0.5F - (float(i) + 0.5F) / float(things.size())), 0, 0);
  return row;
}

}  // namespace

Room& Room::Floor(const Model& covering) {
  _contents += covering.ShadedNear(Vec3(0), kRight, kSpan / 2).ShadedNear(Vec3(0), kForward, kSpan).Up(kFilm / 2);
  return *this;
}

Room& Room::Walls(Color color, Pattern pattern) {
  // Distemper is chalkier than the same colour on furniture, which lets people stand out against it.
  _wallColor = Mix(color, palette::Linen, 0.25F);
  _pattern = pattern;
  return *this;
}

Room& Room::Woodwork(Color color) {
  _woodwork = color;
  return *this;
}

Room& Room::Wainscot(Color color) {
  constexpr float kHeight = 0.95F;
  constexpr int kPanels = 7;
  constexpr float kPitch = kSpan / kPanels;
  const Model panel = props::Patch({kPitch - 0.12F, 0.56F}, Darker(color, 0.16F), {(kPitch - kSpan) / 2, 0.52F, 0});
  const Model panelling = Quad({kSpan, kHeight}, color).Up(kHeight / 2) + panel.Repeated(kPanels, {kPitch, 0, 0}) +
                          props::Patch({kSpan, 0.06F}, Lighter(color), {0, kHeight, 0});
  // The panelling is merged here in its own colour, whereas the woodwork colour is only stored. A
  // later call to Woodwork therefore recolours the skirting and cornice but not the panels.
  _contents += OnBothWalls(panelling.Shaded(0.2F).At(0, 0, kPanellingOut));
  return Woodwork(color);
}

Room& Room::Door(Wall wall, float along, Color color) { return Hang(wall, along, 0, props::InnerDoor(color)); }

Room& Room::Lamp(const Model& fitting, Vec2 position) {
  _lampPosition = position;
  _contents += fitting.At(position.x, kCeilingHeight, position.y);
  return *this;
}

Room& Room::Put(Spot spot, const Model& thing) {
  _contents += Moved(thing, spot);
  ShadeAround(spot, thing);
  return *this;
}

Room& Room::Against(Wall wall, float along, const Model& thing) {
  // Subtracting the model's rearmost z puts its back, not its origin, at the furniture distance: a
  // back at -0.25 moves the origin out to 0.29. The faces turned to the wall are dropped, as
  // nobody can see them.
  return Put(OnWall(wall, along, 0, kFurnitureOut - thing.GetBounds().min.z), thing.WithoutFacing(-kForward));
}

Room& Room::Hang(Wall wall, float along, float height, const Model& thing) {
  const Spot spot = OnWall(wall, along, height, kHangingOut);
  _contents += Moved(thing.WithoutFacing(-kForward), spot);
  const Bounds bounds = thing.GetBounds();
  // Paper lies too flat to throw a shadow, and the shade of a string of flags would be a great rectangle.
  if (bounds.max.z > 0.021F && bounds.Size().x < 1.3F) {
    const Model patch =
        SoftPatch(Vec2(bounds.min) + 0.04F, Vec2(bounds.max) - 0.06F, 0.1F, bounds.max.z > 0.1F ? 0.12F : 0.22F);
    _shade += Moved(patch, OnWall(wall, along, height - 0.03F, kShadeOut));
  }
  return *this;
}

Room& Room::PutApart(std::string name, Spot spot, const Model& thing) {
  // No contact shade is added, since that is merged into a mesh which would stay behind when the
  // thing is moved or hidden. The renderer is remembered so that Finish can put it under the
  // room's lighting.
  _apart.push_back(&Place(_cell, std::move(name), thing, spot.position, spot.yaw));
  return *this;
}

void Room::ShadeAround(Spot spot, const Model& thing) {
  constexpr float kFlat = 0.06F;
  constexpr float kNearWall = 0.2F;
  constexpr float kBroad = 0.7F;
  const Bounds own = thing.GetBounds();
  if (spot.position.y > 0 || own.Size().y < kFlat) return;
  // Pitching the upright patch by -90 turns its y into -z, so the depth range goes in negated and
  // swapped: z from -0.2 to 0.6 is passed as -0.6 to 0.2.
  const Model under = SoftPatch({own.min.x, -own.max.z}, {own.max.x, -own.min.z}, 0.14F, 0.3F).Pitched(-90);
  _shade += Moved(under, spot.Up(kFloorShadeHeight));

  const Model placed = Moved(thing, spot);
  const Bounds bounds = placed.GetBounds();
  for (const Wall wall : {Wall::Back, Wall::Side}) {
    const int along = wall == Wall::Back ? 0 : 2;
    const float width = bounds.Size()[along];
    if (bounds.min[2 - along] > kRoomNear + kNearWall || width < kBroad) continue;
    // The shadow is as high as the lower of the thing's two ends, so ornaments and bedheads do not count. Whatever
    // overhangs its foot, as a palm does, throws none.
    std::array<Bounds, 2> ends;
    for (const Vertex& vertex : placed.GetMesh().vertices) {
      const float offset = vertex.position[along] - bounds.Center()[along];
      // Only the outer 6% at each end counts. For a thing 2 wide, that means vertices more than
      // 0.88 from its centre; `offset > 0` picks the end.
      if (std::abs(offset) > width * 0.44F) ends[offset > 0].Add(vertex.position);
    }
    if (std::max(ends[0].min.y, ends[1].min.y) > kTableHeight) continue;
    const Vec2 corner(width / 2, std::min(ends[0].max.y, ends[1].max.y));
    // The patch starts 0.2 below the floor, which with a blur of 0.2 puts the start of its
    // full-strength middle at -0.1. The shadow thus meets the floor without fading, and
    // KeptIndoors later flattens the part below.
    _shade +=
        Moved(SoftPatch({-corner.x, -0.2F}, corner, 0.2F, 0.3F), OnWall(wall, bounds.Center()[along], 0, kShadeOut));
  }
}

Model Room::PaperedWalls() const {
  // The cuts give the corners vertices of their own to darken.
  constexpr float kAlong[] = {kRoomNear, 0.7F, 2.6F, kRoomFar};
  constexpr float kHeights[] = {0, 1, 2.1F, kCeilingHeight};
  Model back;
  for (size_t i = 1; i < std::size(kAlong); ++i) {
    for (size_t j = 1; j < std::size(kHeights); ++j) {
      const Vec2 low(kAlong[i - 1], kHeights[j - 1]);
      const Vec2 high(kAlong[i], kHeights[j]);
      back += Quad(high - low, _wallColor).At(Vec3((low + high) / 2.0F, kRoomNear + kFilm / 2));
    }
  }
  Mesh mesh = back.ShadedNear(Vec3(0), kRight, 0.8F, 0.3F)
                  .ShadedNear(Vec3(0), kUp, 1, 0.2F)
                  .ShadedNear(kUp * kCeilingHeight, kUp, 0.7F, 0.28F)
                  .GetMesh();
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, -vertex.position.y) / kPatternSize;
  const Model papered(std::move(mesh));
  // Mirroring in x before the quarter turn sends a distance from the shared corner along x to the
  // same distance along z. The turn alone would send it to -z, outside the room.
  return papered + papered.Scaled({-1, 1, 1}).Turned(90);
}

Model Room::Mouldings() const {
  const Model skirting = Quad({kSpan, 0.14F}, _woodwork).Shaded(0.3F).At(0, 0.07F, kShadeOut + kFilm);
  const Model cornice = Quad({kSpan, 0.13F}, _woodwork).Shaded(0.2F).Pitched(35).At(0, kCeilingHeight - 0.055F, 0.04F);
  return OnBothWalls(skirting + cornice);
}

// Though const, this adds new children to the cell, so it is called once, after the last piece is
// in. Colours are read only here, which is why Walls and Woodwork may come before or after the
// furniture.
Furnishing Room::Finish() const {
  Place(_cell, "Wallpaper", PaperedWalls()).material.SetTexture("_MainTex", PatternTexture(_pattern));
  Place(_cell, "Contact Shade", KeptIndoors(_shade)).material = UnlitMaterial(nullptr, Blend::Alpha);
  Renderer& furniture = Place(_cell, "Furniture", WithoutUndersides(_contents + Mouldings()));

  Light& lamp = AddLight(_cell, "Cell Light", {_lampPosition.x, 2, _lampPosition.y}, Rgb(0xffd08c), 5.5F);
  Light& daylight = AddLight(_cell, "Daylight", {3, 1.9F, 3}, Rgb(0xe6d8c0), 8);
  std::vector<Renderer*> shades = _apart;
  shades.push_back(&furniture);
  furniture.GetObject().Add<RoomLighting>(lamp, daylight, std::move(shades));
  return {.lamp = &lamp.GetObject(), .furniture = &furniture};
}

Model Topped(const Model& base, const std::vector<Model>& things, float top) {
  // The row takes 92% of the width to keep things off the edges: two on a base 1 wide stand at
  // 0.23 and -0.23. A base with a raised back needs `top`, or its things would float level with
  // the highest point.
  const Bounds bounds = base.GetBounds();
  return base + SpacedOut(bounds.Size().x * 0.92F, things).Up(top > 0 ? top : bounds.max.y);
}

Model ShelfOf(float width, Color wood, const std::vector<Model>& things) {
  return props::WallShelf(width, wood, SpacedOut(width, things));
}

}  // namespace ondrevo
