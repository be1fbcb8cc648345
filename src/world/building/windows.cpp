/*
 * Models the windows, curtains and glazed doors of a quarter. Parts are made in wall space, where
 * z = 0 is the wall's face and negative z lies inside it; the functions that take a quarter turn
 * them to the right face with `ToFace`, while `Glazing`, `DoorLeaf` and `DoorLight` leave that to
 * their caller. Depths are layered by hand from the outside in: frame at -0.03, sash at -0.04,
 * bars at -0.054, glass at -0.06, valance at -0.09, then the curtains' folds from -0.1 to -0.135.
 * A part moved past its neighbour would hide it or be hidden.
 */
#include "world/building/windows.h"

#include <cmath>

#include "world/building/style.h"

namespace ondrevo {
namespace {

using namespace palette;
using enum Opening::Kind;

constexpr float kFrameWidth = 0.06F;
// The transom sits this far below the top whatever the window's height, so an opening must be
// taller than this.
constexpr float kTransomDrop = 0.42F;

Model Sill(const Opening& opening, Color stone) {
  const float under = opening.bottom - 0.08F;
  return Block({opening.from - 0.13F, opening.to + 0.13F, under, opening.bottom + 0.002F}, 0.13F, stone) +
         Block({opening.from + 0.05F, opening.from + 0.17F, under - 0.12F, under}, 0.08F, stone)
             .WithoutFacing(kUp)
             .Repeated(2, {opening.Width() - 0.22F, 0, 0});
}

// Two jambs, a lintel that overhangs them, and a wedge-shaped keystone that reaches 0.04 below the
// lintel and stands further out. The jambs lose their ends, since the lintel covers the top ones.
Model Architrave(const Opening& opening, Color stone) {
  const Model jambs = Block({opening.from - 0.09F, opening.from, opening.bottom, opening.top}, 0.035F, stone)
                          .WithoutFacing(kUp)
                          .WithoutFacing(-kUp)
                          .Repeated(2, {opening.Width() + 0.09F, 0, 0});
  const Model lintel =
      Block({opening.from - 0.15F, opening.to + 0.15F, opening.top, opening.top + 0.11F}, 0.06F, stone);
  const Model keystone = Extrude({{-0.07F, -0.04F}, {0.07F, -0.04F}, {0.11F, 0.2F}, {-0.11F, 0.2F}}, 0.1F, stone)
                             .WithoutFacing(-kForward)
                             .At(opening.Middle(), opening.top, 0.05F);
  return jambs + lintel + keystone;
}

Model Shutter(float from, float width, const Opening& opening, Color paint) {
  constexpr int kSlats = 7;
  const Patch leaf{from, from + width, opening.bottom + 0.03F, opening.top - 0.02F};
  const float half = leaf.Size().y / 2;
  const Model slats = Plate({leaf.from + 0.06F, leaf.to - 0.06F, leaf.bottom + 0.09F, leaf.bottom + 0.14F}, 0.064F,
                            Darker(paint, 0.45F))
                          .Repeated(kSlats, {0, (half - 0.1F) / kSlats, 0});
  return Block(leaf, 0.06F, paint).WithoutFacing(-kUp) + slats.Repeated(2, {0, half - 0.03F, 0});
}

/// Every side window was built with shutters, and a few flats still have them.
bool HasShutters(Quarter quarter, const Opening& opening, Era era) {
  // A leaf needs 0.1 + 0.44 = 0.54 of wall beside the window. These limits keep the pair between
  // 0.36 and 3.59 along the face, clear of the inner wall and the corner.
  if (opening.kind != Window || opening.from < 0.9F || opening.to > 3.05F) return false;
  return era == Era::Past || quarter == Quarter::VeraLivingRoom || quarter == Quarter::VeraDiningRoom ||
         quarter == Quarter::May || quarter == Quarter::TomJessBedroom || quarter == Quarter::Entrance;
}

// Bars lie 0.006 in front of the glass. Both eras get the transom and, in a wide window, the two
// side uprights; the past then divides the panes further, with early returns for the kinds that
// need less.
Model GlazingBars(const Opening& opening, Era era, Color paint) {
  constexpr float kOut = 0.006F - kGlassDepth;
  const float transom = opening.top - kTransomDrop;
  const auto upright = [&](float along, float bottom, float width) {
    return Plate({along - width / 2, along + width / 2, bottom, opening.top}, kOut, paint);
  };
  const auto rail = [&](float from, float to, float y) {
    return Plate({from, to, y - 0.016F, y + 0.016F}, kOut, paint);
  };

  Model bars = rail(opening.from, opening.to, transom);
  // A wide window has a narrow light at each side, so that no bar crosses the people in the middle.
  const float side = opening.Width() > 1.7F ? opening.Width() * 0.2F : 0;
  if (side > 0)
    bars += upright(opening.from + side, opening.bottom, 0.04F) + upright(opening.to - side, opening.bottom, 0.04F);
  if (era == Era::Present) return bars;

  // Small panes above the transom, as near to 0.28 wide as fits: a width of 1.2 gives 4.29,
  // rounded to 4 panes of 0.3 with three bars between them.
  const int lights = int(std::lround(opening.Width() / 0.28F));
  for (int i = 1; i < lights; ++i)
    bars += upright(opening.from + opening.Width() * float(i) / float(lights), transom, 0.022F);
  if (opening.kind == ShopWindow) return bars;
  // A narrow window gets one bar down the middle; a wide one instead has its side lights cut into
  // three by two rails, so its centre stays open.
  if (side == 0) return bars + upright(opening.Middle(), opening.bottom, 0.035F);
  for (const float share : {1 / 3.0F, 2 / 3.0F}) {
    const float y = glm::mix(opening.bottom, transom, share);
    bars += rail(opening.from, opening.from + side, y) + rail(opening.to - side, opening.to, y);
  }
  return bars;
}

/// One curtain, hanging from x = 0 towards +x. In the past it is tied back; in the present it hangs straight.
Model Drape(const Opening& opening, Era era, Color cloth) {
  constexpr int kFolds = 4;
  // The cloth's width is a share of the window's, and `hem` scales it at each height to shape the
  // free edge.
  const float width = opening.Width() * 0.16F;
  const float tie = opening.bottom + 0.65F;
  // Rows go from the bottom to the top, as distance from the window's side and height. The tie at
  // 0.36 is the narrowest point. The third row is 1.25 above the sill, so a past window must be
  // taller than that for the rows to stay in order.
  const std::vector<Vec2> hem = era == Era::Past
                                    ? std::vector<Vec2>{{width * 0.55F, opening.bottom},
                                                        {width * 0.36F, tie},
                                                        {width * 0.85F, tie + 0.6F},
                                                        {width * 1.2F, opening.top}}
                                    : std::vector<Vec2>{{width * 0.72F, opening.bottom}, {width * 0.9F, opening.top}};
  // Even folds lie deeper than odd ones, which makes pleats. The edge at x = 0 stays straight at
  // all heights, because fold 0 multiplies the hem by zero.
  const auto at = [&](int fold, size_t row) {
    return Vec3(hem[row].x * float(fold) / kFolds, hem[row].y, fold % 2 == 0 ? -0.135F : -0.1F);
  };
  Model drape;
  for (size_t row = 1; row < hem.size(); ++row) {
    for (int fold = 0; fold < kFolds; ++fold) {
      drape += Facet({at(fold, row - 1), at(fold + 1, row - 1), at(fold + 1, row), at(fold, row)},
                     Darker(cloth, fold % 2 == 0 ? 0 : 0.14F));
    }
  }
  return drape;
}

Model Valance(const Opening& opening, Era era, Color cloth) {
  constexpr float kOut = -0.09F;
  if (era == Era::Present)
    return Plate({opening.from, opening.to, opening.top - 0.2F, opening.top}, kOut, Lighter(cloth, 0.3F));
  // Rounding down makes the scallops at least 0.45 wide: a window of 1.2 gets two of 0.6. The
  // opening must be no narrower than 0.45, or the count is zero and the division below has no
  // usable result.
  const int scallops = int(opening.Width() / 0.45F);
  const float width = opening.Width() / float(scallops);
  // A lower half circle one unit across, so scaling by `width` makes neighbours just touch. It
  // hangs 0.25 deep.
  const Model scallop = Polygon(ArcPoints({0, 0}, 0.5F, 180, 360, 4), Lighter(cloth, 0.5F)).Scaled({width, 0.5F, 1});
  return scallop.At(opening.from + width / 2, opening.top - 0.04F, kOut).Repeated(scallops, {width, 0, 0});
}

}  // namespace

Model WindowSurrounds(Quarter quarter, Era era) {
  const Color stone = StoneOf(era);
  const Color joinery = PaintIn(era, StyleOf(quarter).joinery);
  Model all;
  for (const Opening& opening : OpeningsOf(quarter)) {
    // Shop windows and other doors get no stone surround here.
    if (opening.kind != Window && opening.kind != BalconyDoor) continue;
    Model surround = Architrave(opening, stone);
    // The sill and the painted frame are for windows; a balcony door has just the architrave.
    if (opening.kind == Window)
      surround += Sill(opening, stone) + Border(Patch::Of(opening), kFrameWidth, -0.03F, joinery);
    if (HasShutters(quarter, opening, era)) {
      constexpr float kLeaf = 0.44F;
      const Color paint = Lighter(joinery, 0.1F);
      surround += Shutter(opening.from - 0.1F - kLeaf, kLeaf, opening, paint) +
                  Shutter(opening.to + 0.1F, kLeaf, opening, paint);
    }
    all += ToFace(surround, opening.face);
  }
  return all;
}

Model DeepSill(Quarter quarter, Era era) {
  if (quarter != Quarter::Dennis && quarter != Quarter::Jack && quarter != Quarter::TomJessBedroom) return {};
  constexpr float kDepth = 0.62F;
  // A shelf one unit wide, centred on the drip. Its top is 0.003 higher than that of an ordinary
  // sill on an opening that starts at `kSillHeight`, so the two do not flicker.
  const Patch shelf{kDripSpot.x - 0.5F, kDripSpot.x + 0.5F, kSillHeight - 0.09F, kSillHeight + 0.005F};
  const Model brackets = Bracket(shelf.from + 0.14F, shelf.bottom, 0.4F, Iron).Repeated(2, {0.72F, 0, 0});
  // Hidden in the wall, it holds the sill up while a look-in is open.
  const Model stump = BoxBetween({shelf.from, 0, 0.01F - kWallThickness}, {shelf.to, shelf.bottom, -0.01F}, Stone);
  return ToFace(Block(shelf, kDepth, StoneOf(era), -kWallThickness) + brackets + stump, Face::Right);
}

Model Glazing(Patch patch, float out) {
  const Vec2 size = patch.Size();
  // A slanted band that is clear at the bottom and faintly white at the top. `share`, `width` and
  // the lean of 0.3 must add up to no more than 1 to stay on the pane: the two bands here reach
  // 0.81 and 0.90.
  const auto streak = [&](float share, float width) {
    const float x = patch.from + size.x * share;
    const float lean = size.x * 0.3F;
    return Facet({{x, patch.bottom, out},
                  {x + width, patch.bottom, out},
                  {x + width + lean, patch.top, out},
                  {x + lean, patch.top, out}},
                 White)
        .Painted(
            [&](const Vertex& vertex) { return WithAlpha(White, vertex.position.y > patch.Center().y ? 0.17F : 0); });
  };
  const Model sheet = Plate(patch, out, Glass).Painted([&](const Vertex& vertex) {
    return WithAlpha(Glass, vertex.position.y > patch.Center().y ? 0.2F : 0.05F);
  });
  return sheet + streak(0.38F, size.x * 0.13F) + streak(0.56F, size.x * 0.04F);
}

Model Pane(Quarter quarter, const Opening& opening, Era era) {
  const Color paint = era == Era::Past ? White : StyleOf(quarter).joinery;
  return ToFace(Glazing(Patch::Of(opening), -kGlassDepth) + GlazingBars(opening, era, paint), opening.face);
}

// A border slightly smaller than the lower half of the opening, placed behind the outer frame and
// in front of the bars, so that it can slide without cutting through either.
Model Sash(Quarter quarter, const Opening& opening) {
  const Patch lowerHalf{opening.from, opening.to, opening.bottom, opening.bottom + opening.Height() / 2};
  return ToFace(Border(lowerHalf.Grown(-0.03F), 0.07F, -0.04F, Lighter(StyleOf(quarter).joinery, 0.3F)), opening.face);
}

Model Curtains(Quarter quarter, Era era) {
  constexpr float kPatternSize = 0.22F;
  const Color cloth = StyleOf(quarter).curtains;
  Model all;
  for (const Opening& opening : OpeningsOf(quarter)) {
    if (opening.kind != Window) continue;
    const Model drape = Drape(opening, era, cloth);
    // One drape serves both sides: its mirror image hangs from the far edge.
    const Model pair = drape.At(opening.from, 0, 0) + drape.Scaled({-1, 1, 1}).At(opening.to, 0, 0);
    // Mapping by position after the pair is placed keeps the pattern unmirrored and the same size
    // on every window, with one tile for each 0.22 units.
    all += ToFace(Mapped(pair + Valance(opening, era, cloth), [](Vec3 p) { return Vec2(p) / kPatternSize; }),
                  opening.face);
  }
  // The room's lamp shines through them.
  return all.Glowing(0.28F);
}

// The margins take 0.24 of the width and 0.64 of the height, so a leaf must be larger than that.
// `DoorLeaf` cuts its hole with this same patch, so glass made to it fits.
Patch DoorLight(Patch leaf) { return {leaf.from + 0.12F, leaf.to - 0.12F, leaf.bottom + 0.5F, leaf.top - 0.14F}; }

Model DoorLeaf(Patch patch, Color paint) {
  constexpr float kThickness = 0.05F;
  const Patch light = DoorLight(patch);
  const Vec2 corner(patch.from, patch.bottom);
  // `WallWithHoles` measures from the leaf's own corner, so the patch's corner is taken off here
  // and added back by `At`. For a leaf that starts at 1.0 the glass starts at 1.12, and the hole
  // at 0.12.
  const Hole hole{Vec2(light.from, light.bottom) - corner, Vec2(light.to, light.top) - corner};
  const Model leaf = WallWithHoles(patch.Size(), kThickness, {hole}, paint).At(Vec3(corner, kThickness / 2));
  const Model panel = Plate({light.from, light.to, patch.bottom + 0.12F, light.bottom - 0.1F}, kThickness / 2 + 0.004F,
                            Darker(paint, 0.25F));
  return leaf + panel + Box({0.04F, 0.16F, 0.14F}, Brass).At(patch.to - 0.06F, patch.bottom + 1, 0);
}

}  // namespace ondrevo
