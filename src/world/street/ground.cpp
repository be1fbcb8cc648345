/*
 * Lays the ground for both times: paved blocks with kerbs, roads with their markings, and plain
 * fields out to the edge of the world. BuildHalf runs once for each era and works in coordinates
 * with z from 0 upwards; InHalf then takes the finished models to that era's side. BlockOutline is
 * the shape that paving and kerbs share, so a change to it moves both. Surfaces that overlap are
 * kept apart by small steps in height.
 */
#include "engine/render/particles.h"
#include "engine/ui/painter.h"
#include "world/street/site.h"

namespace ondrevo::street {
namespace {

/// Roads and pavements reach this far; beyond, the ground is plain and runs out in the haze.
constexpr float kTownEdge = 62;
constexpr float kWorldEdge = 260;
// Has to stay larger than `kKerbWidth`: the inner edge of a kerb is an arc of this radius less the
// kerb's width, here 1.38.
constexpr float kCornerRadius = 1.6F;
constexpr float kKerbWidth = 0.22F;

/// Courses of stones, each course shifted by half a stone, that tile.
TextureRef Stones(int across, int down, float gap, float rounding, Color stone, Color joint, float variety) {
  TextureRef texture = MakeTexture([=] {
    constexpr float kSide = 100;
    Painter painter(Vec2(kSide), 256, joint);
    const Vec2 size = kSide / Vec2(across, down);
    Dice dice(7);
    for (int row = 0; row < down; ++row) {
      for (int column = 0; column < across; ++column) {
        const Color color = Darker(Mix(stone, palette::Sand, dice.Float(0, variety)), dice.Float(0, variety));
        const Vec2 corner = Vec2(float(column) + float(row % 2) / 2, row) * size + gap / 2;
        painter.Rectangle(corner, size - gap, color, rounding);
        // In a shifted row the last stone hangs half over the right edge, so it is drawn again one
        // whole side to the left, in the same colour, and the texture meets itself. With four
        // stones across and a gap of 0.9 the copy runs from -12.05 to 12.05. `down` has to be
        // even, or the first and last rows would meet unshifted.
        if (column == across - 1) painter.Rectangle(corner - Vec2(kSide, 0), size - gap, color, rounding);
      }
    }
    return painter.Finish();
  });
  texture->repeats = true;
  return texture;
}

/// Lays an outline of (x, z) points flat, facing up.
Model Flat(const std::vector<Vec2>& outline, float height, Color color) {
  // The turn lays the polygon face up but sends its second coordinate to -z; the scaling by -1
  // brings it back to +z.
  return Polygon(outline, color).Pitched(-90).Scaled({1, 1, -1}).Up(height);
}

Model Patch(Vec2 from, Vec2 to, float height, Color color) {
  return Flat({from, {to.x, from.y}, to, {from.x, to.y}}, height, color);
}

/// Gives a model texture coordinates by where it lies.
Model Tiled(const Model& model, float tile) {
  Mesh mesh = model.GetMesh();
  // Reads positions alone, so the pattern runs on from one piece to the next. The pieces have to
  // be in place before this.
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.z, vertex.position.x) / tile;
  return Model(std::move(mesh));
}

/// A block between roads, drawn in by `inset`. Its corners are round, but where it meets the other time.
std::vector<Vec2> BlockOutline(Vec2 from, Vec2 to, float inset) {
  std::vector<Vec2> outline;
  const auto corner = [&](Vec2 centre, float angle) {
    for (const Vec2 point : ArcPoints(centre, kCornerRadius - inset, angle, angle + 90, 3)) outline.push_back(point);
  };
  // Neither the centres nor the number of points depend on `inset`. Kerb counts on that when it
  // pairs two outlines point by point.
  corner(to - kCornerRadius, 0);
  corner({from.x + kCornerRadius, to.y - kCornerRadius}, 90);
  if (from.y == 0) {
    outline.insert(outline.end(), {{from.x + inset, 0}, {to.x - inset, 0}});
  } else {
    corner(from + kCornerRadius, 180);
    corner({to.x - kCornerRadius, from.y + kCornerRadius}, 270);
  }
  return outline;
}

Model Kerb(Vec2 from, Vec2 to) {
  const std::vector<Vec2> outer = BlockOutline(from, to, 0);
  const std::vector<Vec2> inner = BlockOutline(from, to, kKerbWidth);
  const auto at = [](Vec2 point, float height) { return Vec3(point.x, height, point.y); };
  Model kerb;
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    // This edge lies on the seam, where the pavement goes on into the other half, so it gets no
    // kerb.
    if (outer[i].y == 0 && outer[next].y == 0) continue;
    kerb += Flat({outer[i], outer[next], inner[next], inner[i]}, kPavementLevel, Rgb(0xd2ccc0));
    kerb += Facet({at(outer[i], kRoadLevel), at(outer[i], kPavementLevel), at(outer[next], kPavementLevel),
                   at(outer[next], kRoadLevel)},
                  palette::Concrete);
  }
  return kerb;
}

/// Paint on the present's roads, and the rails that the trams of the past ran on. Drawn for a road along x.
Model Markings(Era era) {
  constexpr float kMiddle = (kNearKerb + kFarKerb) / 2;
  constexpr float kLevel = kRoadLevel + 0.015F;
  if (era == Era::Past) {
    return Patch({0, kMiddle + 0.5F}, {kTownEdge, kMiddle + 0.62F}, kLevel, palette::Iron).Repeated(2, {0, 0, 1.2F});
  }
  const Color paint = Rgb(0xdedad0);
  const Model dash = Patch({1, kMiddle - 0.08F}, {2.8F, kMiddle + 0.08F}, kLevel, paint);
  const Model stripe = Patch({7.4F, kNearKerb + 0.5F}, {9.6F, kNearKerb + 1}, kLevel, paint);
  // The first dashes end at 6, the stripes take 7.4 to 9.6, and the later dashes start at 18. The
  // twelfth of those ends at 59.4, short of `kTownEdge`.
  return dash.Repeated(2, {3.2F, 0, 0}) + dash.At(17, 0, 0).Repeated(12, {3.6F, 0, 0}) +
         stripe.Repeated(6, {0, 0, 0.9F});
}

void BuildHalf(Site& site, Era era) {
  constexpr Vec2 kSpans[] = {{-kTownEdge, -kFarKerb}, {-kNearKerb, kNearKerb}, {kFarKerb, kTownEdge}};
  const bool past = era == Era::Past;
  const Color white(1);

  Model pavements;
  Model plain;
  for (const Vec2 x : kSpans) {
    for (const Vec2 z : {Vec2(0, kNearKerb), kSpans[2]}) {
      pavements += Flat(BlockOutline({x[0], z[0]}, {x[1], z[1]}, kKerbWidth), kPavementLevel, white);
      plain += Kerb({x[0], z[0]}, {x[1], z[1]});
    }
  }
  static const TextureRef flags = Stones(4, 6, 0.9F, 0.6F, Rgb(0xc4bcae), Rgb(0x948d84), 0.14F);
  site.Add("Pavements", InHalf(Tiled(pavements, 3.6F), era)).material.SetTexture("_MainTex", flags);

  // The roads run on a little under the blocks, to fill their round corners.
  const Vec2 band(kNearKerb - kCornerRadius / 2, kFarKerb + kCornerRadius / 2);
  const Color surface = past ? white : Rgb(0x6e7079);
  // The cross road comes in two pieces that leave out the band of the first road, so no two
  // surfaces share a place at one height.
  const Model roads = Patch({-kTownEdge, band[0]}, {kTownEdge, band[1]}, kRoadLevel, surface) +
                      (Patch({band[0], 0}, {band[1], band[0]}, kRoadLevel, surface) +
                       Patch({band[0], band[1]}, {band[1], kTownEdge}, kRoadLevel, surface))
                          .MirroredX();
  static const TextureRef cobbles = Stones(8, 12, 1.6F, 2.6F, Rgb(0x96918c), Rgb(0x5a5654), 0.28F);
  Place(site.root, "Roads", InHalf(Tiled(roads, 3.2F), era)).material.SetTexture("_MainTex", past ? cobbles : nullptr);

  const Model markings = Markings(era);
  // The turned copy serves the road along z. It is raised a little because the two sets cross at
  // the same level.
  plain += (markings + markings.Turned(-90).Up(0.005F)).MirroredX();
  Place(site.root, "Kerbs", InHalf(plain, era));

  const Color fields = Rgb(0x8a9484);
  // Lower than the roads, so that the strip of width 1 that reaches in under the town's edge stays
  // hidden.
  const float level = kRoadLevel - 0.1F;
  const Model outskirts = Patch({kTownEdge - 1, 0}, {kWorldEdge, kTownEdge - 1}, level, fields).MirroredX() +
                          Patch({-kWorldEdge, kTownEdge - 1}, Vec2(kWorldEdge), level, fields);
  site.Add("Outskirts", InHalf(outskirts, era).Vivid(kSkyVividness));
}

}  // namespace

void BuildGround(Site& site) {
  for (const Era era : kEras) BuildHalf(site, era);
}

}  // namespace ondrevo::street
