/*
 * Paints the masonry, curtain and paving textures. `LayCourses` lays the stones of a `Bond`, and
 * the painters for walls, paving and brickwork choose the bond, with weathering and shade added
 * over the walls. Masonry is measured in units of the world, not in pixels. Dice start from fixed
 * seeds, so a picture comes out the same each time, and the textures are kept in static storage
 * once made.
 */
#include "world/building/textures.h"

#include "engine/render/particles.h"
#include "engine/ui/painter.h"
#include "world/building/masonry.h"

namespace ondrevo {
namespace {

using namespace palette;

constexpr Vec2 kWallSize{kQuarterSize, kStoreyHeight};
constexpr int kWallPixels = 384;

/// Stones of one size in staggered rows.
struct Bond {
  // Measured from one stone to the next, so it includes the joint.
  Vec2 stone;
  float joint;
  Color color;
  Color mortar;
  /// How much one stone differs from the next.
  float variety;
  float rounding = 0.01F;
};

// Tints towards ochre first, then shades: a variety of 0.2 gives up to 0.12 of ochre, and anything
// from 0.2 darker to 0.14 lighter.
Color Varied(Color color, float variety, Dice& dice) {
  const float shade = dice.Float(-variety, variety);
  const Color tinted = Mix(color, Ochre, dice.Float(0, variety * 0.6F));
  return shade < 0 ? Darker(tinted, -shade) : Lighter(tinted, shade * 0.7F);
}

void LayCourses(Painter& painter, const Bond& bond, Dice& dice) {
  painter.Rectangle({0, 0}, painter.Size(), bond.mortar);
  // Rounded, because a quotient a hair under a whole number would otherwise lose a row or column.
  const glm::ivec2 count(glm::round(painter.Size() / bond.stone));
  for (int row = 0; row < count.y; ++row) {
    // The stone that is cut by the edge has one colour on both sides, so that the picture tiles.
    const Color cut = Varied(bond.color, bond.variety, dice);
    // Odd rows start half a stone to the left, so one more column is needed to fill the right
    // edge. There the first and last columns show two halves of the same stone, which is why both
    // take `cut`.
    for (int column = 0; column <= count.x; ++column) {
      // Half the joint goes on each side: the first brick of an odd row starts at -0.125 + 0.009 =
      // -0.116.
      const Vec2 corner = Vec2(float(column) - float(row % 2) / 2, row) * bond.stone + bond.joint / 2;
      const Color color = column % count.x == 0 ? cut : Varied(bond.color, bond.variety, dice);
      painter.Rectangle(corner, bond.stone - bond.joint, color, bond.rounding);
    }
  }
}

Bond Bricks(Color color) { return {{0.25F, 0.1F}, 0.018F, color, Mix(color, Linen, 0.42F), 0.2F}; }
Bond Stucco(Color color) { return {{2, 0.375F}, 0.016F, color, Darker(color, 0.16F), 0.03F}; }
Bond Ashlar(Color color) { return {{0.8F, 0.3F}, 0.03F, color, Darker(color, 0.35F), 0.1F, 0.025F}; }

/// The past is seen in greys, so its storeys alternate between light and dark.
Bond BondOf(int floor, Era era) {
  const bool past = era == Era::Past;
  switch (floor) {
    case 1:
      return past ? Stucco(Linen) : Stucco(Mix(Sage, Mint, 0.45F));
    case 2:
      return Bricks(past ? Lighter(Terracotta, 0.08F) : Mix(Terracotta, Rose, 0.45F));
    case 3:
      return past ? Stucco(Sand) : Stucco(Mix(Mustard, Peach, 0.55F));
    case kGroundFloor:
      return Ashlar(past ? Stone : Mix(Stone, Sand, 0.5F));
    default:
      return Bricks(past ? Lighter(Brick, 0.05F) : Brick);
  }
}

/// A place where the stucco has come away from the bricks.
void PaintBarePatch(Painter& painter, Vec2 at, Dice& dice) {
  const Vec2 brick(0.2F, 0.085F);
  for (int row = 0; row < 4; ++row) {
    // The rows have one, two, two and one bricks, for a ragged outline.
    for (int column = 0; column < (row % 3 == 0 ? 1 : 2); ++column) {
      const Vec2 corner = at + Vec2(float(column) + float(row % 2) / 2, row) * brick;
      painter.Rectangle(corner - 0.025F, brick + 0.04F, WithAlpha(Linen, 0.7F), 0.03F);
      painter.Rectangle(corner, brick - 0.016F, Varied(Terracotta, 0.2F, dice), 0.012F);
    }
  }
}

void PaintWeathering(Painter& painter, bool stucco, Dice& dice) {
  for (int streak = 0; streak < 14; ++streak) {
    const Vec2 top(dice.Float(0, kWallSize.x), 0.25F);
    const Vec2 size(dice.Float(0.04F, 0.16F), dice.Float(0.4F, 1.6F));
    painter.Rectangle(top, size,
                      Paint::Linear(top, WithAlpha(Ebony, 0.16F), top + Vec2(0, size.y), WithAlpha(Ebony, 0)));
  }
  if (!stucco) return;
  PaintBarePatch(painter, {0.25F, 2.05F}, dice);
  PaintBarePatch(painter, {3.15F, 2.55F}, dice);
}

Image PaintWall(int floor, Era era) {
  Painter painter(kWallSize, kWallPixels);
  // Gives each floor and era a seed of its own.
  Dice dice(floor * 2 + int(era));
  const Bond bond = BondOf(floor, era);
  LayCourses(painter, bond, dice);
  // Stucco is told by its blocks, which are 2 wide, while the other wall bonds stay under 1. A new
  // bond wider than 1 would get bare patches too.
  if (era == Era::Present) PaintWeathering(painter, bond.stone.x > 1, dice);

  const Color dusk = WithAlpha(Plum * Grey, 0.4F);
  // The shade holds its full strength down to 0.25 and has faded out at 0.8.
  painter.Rectangle({0, 0}, {kWallSize.x, 0.8F}, Paint::Linear({0, 0.25F}, dusk, {0, 0.8F}, WithAlpha(dusk, 0)));
  return painter.Grain(0.04F, {0.5F, 0.35F}, floor).Finish();
}

Image PaintCloth(int type) {
  // Near white, so the picture carries the pattern and not the flat's curtain colour.
  Painter painter({1, 1}, 32, Rgb(0xe0dcd8));
  if (type == 0)
    return painter.Rectangle({0, 0.1F}, {1, 0.25F}, Color(1)).Rectangle({0, 0.6F}, {1, 0.12F}, Silver).Finish();
  return painter.Circle({0.25F, 0.25F}, 0.15F, Color(1)).Circle({0.75F, 0.75F}, 0.13F, Silver).Finish();
}

Image PaintPaving(Era era) {
  Painter painter(Vec2(kPavingTile), 128);
  Dice dice(7);
  const Bond cobbles{{0.25F, 0.25F}, 0.04F, Sand, Darker(Stone, 0.15F), 0.18F, 0.07F};
  const Bond flagstones{{1, 0.5F}, 0.03F, Mix(Concrete, Sand, 0.55F), Darker(Concrete, 0.15F), 0.08F};
  LayCourses(painter, era == Era::Past ? cobbles : flagstones, dice);
  return painter.Finish();
}

Image PaintBrickwork() {
  Painter painter(Vec2(kBrickworkTile), 96);
  Dice dice(3);
  LayCourses(painter, Bricks(Terracotta), dice);
  return painter.Finish();
}

TextureRef Tiling(std::function<Image()> paint) {
  TextureRef texture = MakeTexture(std::move(paint));
  texture->repeats = true;
  return texture;
}

}  // namespace

TextureRef WallTexture(int floor, Era era) {
  static std::array<std::array<TextureRef, kEras.size()>, kFloorCount> textures;
  TextureRef& texture = textures[floor][int(era)];
  // Made when first asked for. The function copies `floor` and `era`, so it can run after this
  // call has ended.
  if (!texture) texture = MakeTexture([=] { return PaintWall(floor, era); });
  return texture;
}

TextureRef CurtainTexture(int type) {
  // `type` is the index and has to be 0 or 1, as in `FlatStyle::curtainType`.
  static const std::array textures{Tiling([] { return PaintCloth(0); }), Tiling([] { return PaintCloth(1); })};
  return textures[type];
}

TextureRef BrickworkTexture() {
  static const TextureRef texture = Tiling(PaintBrickwork);
  return texture;
}

TextureRef PavingTexture(Era era) {
  // In the order of `Era`, past first, as its value is the index.
  static const std::array textures{Tiling([] { return PaintPaving(Era::Past); }),
                                   Tiling([] { return PaintPaving(Era::Present); })};
  return textures[int(era)];
}

}  // namespace ondrevo
