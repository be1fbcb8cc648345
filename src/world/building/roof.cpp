/*
 * Builds the top storey: a parapet and floor covering that the quarters share, and then the hut,
 * garden, water tower or billboard that belongs to one of them. `Roof` makes the coloured parts,
 * while `RoofBrickwork` and `WaterTank` make walls that are left out of it and have to be added
 * for the picture to be complete. `RoofSolids` gives plain boxes for the bulk of some of these
 * shapes. All of them read the same constants for the hut, the chimneys, the tank and the parapet,
 * which is what keeps the separate pieces aligned.
 */
#include "world/building/roof.h"

#include "world/building/greenery.h"
#include "world/building/ornaments.h"
#include "world/building/signs.h"
#include "world/building/style.h"
#include "world/building/textures.h"

namespace ondrevo {
namespace {

using namespace palette;

// The parapet lies inside the outer face, from z = -0.24 to 0 in the wall's space.
constexpr float kParapetThickness = 0.24F;
/// The way through the parapet to the fire escape's landing.
constexpr Patch kGate{0.45F, 1.35F, 0, kParapetHeight};
// Door, roof, brick walls and solid are all placed from these bounds, so the hut can be moved or
// resized here alone.
constexpr Bounds kHut{{0.1F, 0, 0.25F}, {1.75F, 2.05F, 1.9F}};
constexpr Bounds kChimney{{0.3F, 0, 2.75F}, {1.2F, 1.85F, kChimneySide.z}};
constexpr Bounds kSmallChimney{{0.25F, 0, 0.3F}, {0.85F, 1.3F, 0.8F}};
// The parapet stops at 3.7, inside the corner pier, which is 0.42 wide about 3.85 and hides the
// ends.
constexpr float kParapetEnd = kQuarterSize - 0.3F;
// The coping's underside is also the height of the balusters in the past and of the brickwork in
// the present.
constexpr float kCopingFoot = kParapetHeight - 0.08F;
// This is the middle of the tank's underside. Its height is also the length of the tower's legs.
constexpr Vec3 kTankFoot{1.85F, 1.35F, 1.45F};
constexpr float kTankRadius = 0.95F;
constexpr float kTankHeight = 1.45F;

/// Whatever `length` makes between two points of a face, all along the quarter's edge but for the gate.
Model AlongEdge(Quarter quarter, const std::function<Model(float, float)>& length) {
  // `length` is called afresh for each stretch, not cut from a longer one, so its pattern can fit
  // the stretch. Where there is a fire escape the left face gets two, 0 to 0.45 and 1.35 to 3.7,
  // with the gate between them.
  const Model whole = length(0, kParapetEnd);
  const Model left = HasFireEscape(quarter) ? length(0, kGate.from) + length(kGate.to, kParapetEnd) : whole;
  return ToFace(whole, Face::Right) + ToFace(left, Face::Left);
}

// The spacing is stretched so that the row fills its length, with half a space at each end. A
// length of 3.7 gives 13 balusters 0.285 apart, and the 0.45 beside the gate gives one in its
// middle. The minimum of one also keeps the division from failing on very short pieces.
Model Balusters(float from, float to) {
  const int count = std::max(1, int((to - from) / 0.27F));
  const float spacing = (to - from) / float(count);
  const Model baluster = Lathe({{0.045F, 0}, {0.085F, 0.11F}, {0.04F, kCopingFoot}}, StoneOf(Era::Past), 4);
  return baluster.At(from + spacing / 2, 0, -kParapetThickness / 2).Repeated(count, {spacing, 0, 0});
}

/// The coping rests on balusters in the past. They have since been replaced by brickwork.
Model Parapet(Quarter quarter, Era era) {
  const Color stone = StoneOf(era);
  // The coping juts out 0.04 on both sides of the parapet.
  const Model coping = AlongEdge(quarter, [&](float from, float to) {
    return BoxBetween({from, kCopingFoot, -kParapetThickness - 0.04F}, {to, kParapetHeight, 0.04F}, stone);
  });
  const Model pier = Tiers(
      {{0.42F, 0, 0.42F}, {0.42F, 0.5F, 0.42F}, {0.54F, 0.55F, 0.54F}, {0.54F, 0.61F, 0.54F}, {0.14F, 0.7F, 0.14F}},
      stone);
  const Vec3 corner(3.85F, 0, 3.85F);
  // The present parapet gets no filling under the coping here, because `RoofBrickwork` supplies
  // it.
  if (era == Era::Present) return coping + pier.At(corner);
  return coping + AlongEdge(quarter, Balusters) + (pier + Sphere(0.15F, stone, 7).Up(0.82F)).At(corner);
}

/// Boards, or sheets of felt.
Model Covering(int strips, Color color) {
  // The strips run to 3.84, a little way under the parapet, whose inner side is at 3.76, so no gap
  // shows at its foot.
  const float width = kRoomFar / float(strips);
  Model covering;
  for (int i = 0; i < strips; ++i) {
    // The remainder makes the shades go 0, 0.12, 0.06 and round again, so neighbouring strips
    // differ and their joints can be seen.
    covering +=
        Ground({width * float(i), 0}, {width * float(i + 1), kRoomFar}, 0, Darker(color, 0.06F * float(i * 2 % 3)));
  }
  return covering;
}

// The stack has to stand on y = 0, since its height is used as the level of its top. The pots are
// centred as a row: two on a stack 0.9 wide are 0.45 apart, at -0.225 and 0.225. `pots` must not
// be zero.
Model ChimneyTop(const Bounds& stack, int pots, Era era) {
  const Vec3 size = stack.Size();
  const Model cap = Slab({size.x + 0.14F, 0.12F, size.z + 0.14F}, StoneOf(era)) +
                    Box({size.x + 0.06F, 0.05F, size.z + 0.06F}, StoneOf(era)).Up(-0.22F);
  // The profile ends below the rim, at 0.4 against 0.44, which gives the pot a sunken mouth.
  const Model pot = Lathe({{0.13F, 0}, {0.09F, 0.36F}, {0.12F, 0.38F}, {0.12F, 0.44F}, {0, 0.4F}}, Peach, 6);
  const float spacing = size.x / float(pots);
  return (cap + pot.At((spacing - size.x) / 2, 0.12F, 0).Repeated(pots, {spacing, 0, 0}))
      .At(stack.Center().x, size.y, stack.Center().z);
}

// The second set of tines is a smaller copy, 0.4 lower and turned 60 degrees from the first.
Model Aerial(float height) {
  const Model tines = Rod({-0.3F, 0, -0.2F}, {-0.3F, 0, 0.2F}, 0.012F, Iron, 3).Repeated(4, {0.2F, 0, 0});
  const Model array = tines + Rod({-0.4F, 0, 0}, {0.4F, 0, 0}, 0.016F, Iron, 3);
  return Rod({0, 0, 0}, {0, height, 0}, 0.022F, Iron, 3) + array.Pitched(50).Up(height - 0.1F) +
         array.Scaled(0.7F).Rotated({50, 60, 0}).Up(height - 0.5F);
}

// The bird is modelled looking along +z with its feet at the origin, so `yaw` turns it on the spot
// before it is moved.
Model Pigeon(Vec3 at, float yaw) {
  return (Ellipsoid({0.07F, 0.075F, 0.14F}, Silver, 5).Pitched(-25).Up(0.09F) +
          Sphere(0.05F, Slate, 4).At(0, 0.2F, 0.1F))
      .Turned(yaw)
      .At(at);
}

Model WeatherVane() {
  const Model arrow = Polygon({{0.34F, 0},
                               {0.2F, 0.08F},
                               {0.2F, 0.015F},
                               {-0.16F, 0.015F},
                               {-0.32F, 0.12F},
                               {-0.26F, 0},
                               {-0.32F, -0.12F},
                               {-0.16F, -0.015F},
                               {0.2F, -0.015F},
                               {0.2F, -0.08F}},
                              Brass);
  return Rod({0, 0, 0}, {0, 0.65F, 0}, 0.018F, Iron, 3) + Sphere(0.07F, Brass, 5).Up(0.2F) +
         arrow.TwoSided().Turned(45).Up(0.5F);
}

/// All but the walls of the hut at the top of the stairs.
Model AccessHut(Era era) {
  // The parts are modelled about the hut's middle, and the last step moves them together to where
  // the brick walls stand.
  const Vec3 size = kHut.Size();
  const bool past = era == Era::Past;
  const Color stone = StoneOf(era);
  const Color paint = PaintIn(era, StyleOf(Quarter::RoofAccess).joinery);
  // The door's layers step outwards from 0.03 to 0.045, so each one shows in front of the one
  // before.
  const Model door = Block({-0.48F, 0.48F, 0, 1.86F}, 0.03F, stone) + Plate({-0.4F, 0.4F, 0, 1.78F}, 0.035F, paint) +
                     Plate({-0.28F, 0.28F, 0.15F, 0.8F}, 0.04F, Darker(paint)) +
                     Plate({-0.28F, 0.28F, 1.1F, 1.62F}, 0.04F, Lamplight).Glowing(0.6F) +
                     Disc(0.04F, Brass, 5).At(0.31F, 0.95F, 0.045F) + WallLamp({0.65F, 1.4F}, era);
  const Model bar = Plate({-0.015F, 0.015F, -0.25F, 0.25F}, 0.05F, paint);
  const Model roundWindow = Cylinder(0.34F, 0.04F, stone, 12).Pitched(90) +
                            Disc(0.25F, Lamplight, 12).At(0, 0, 0.045F).Glowing(0.6F) + bar + bar.Rolled(90);
  // This is still in a wall's space. It is pushed out by half the hut's width and then turned 90
  // degrees to the +x side; the other order would leave it on the door's side.
  const Model side = roundWindow.Up(1.35F) + (past ? Model() : Climber({-0.6F, 0.1F}, {-0.55F, 1.8F}, 0.2F, 14));

  const Color slates = past ? Steel : Darker(Turquoise, 0.25F);
  Model roof = Box({size.x + 0.16F, 0.12F, size.z + 0.16F}, stone).Up(-0.1F);
  // These are the widths of the slate courses as shares of the eaves, and five values make four
  // courses. A course narrows to 0.92 of the next one's width, so the next overhangs it: with
  // eaves of 2.01 the first ends at 1.33 and the second starts at 1.45. They are 0.24 tall but
  // 0.23 apart, which closes the joints.
  constexpr std::array kRows{1.0F, 0.72F, 0.48F, 0.26F, 0.03F};
  for (size_t row = 1; row < kRows.size(); ++row) {
    const Vec2 eaves = Vec2(size.x, size.z) + 0.36F;
    roof += Taper(eaves * kRows[row - 1], eaves * kRows[row] * 0.92F, 0.24F, slates)
                .Shaded(-0.15F)
                .Up(0.02F + 0.23F * float(row - 1));
  }
  // The foot at 0.85 is sunk into the peak, which reaches 0.95.
  roof += (past ? Aerial(1.1F) : WeatherVane()).Up(0.85F);
  return (door.At(0, 0, size.z / 2) + side.At(0, 0, size.x / 2).Turned(90) + roof.Up(size.y))
      .At(kHut.Center().x, 0, kHut.Center().z);
}

/// A crown of leaves and blossom about the origin.
Model Crown(float radius, Color leaf, unsigned seed) {
  // The tufts of blossom sit near the surface of the shrub, four around it. The seed also turns
  // them, so crowns with different seeds don't look like copies.
  const Model tuft = Foliage(Vec2(radius * 0.55F), 7, seed, 4, Blush).At(0, 0, radius * 0.88F).TwoSided();
  return Shrub(radius, leaf, seed).Up(-radius * 0.8F) + tuft.Pitched(-15).Around(4).Turned(float(seed) * 25);
}

// One post is repeated along x and then along z to make four, and their undersides are dropped
// because they stand on the floor.
Model Pergola(Color wood) {
  const Model posts = Box({0.1F, 2.1F, 0.1F}, wood)
                          .WithoutFacing(-kUp)
                          .At(0.4F, 0, 0.4F)
                          .Repeated(2, {1.6F, 0, 0})
                          .Repeated(2, {0, 0, 1.6F});
  const Model beams = Box({2.1F, 0.11F, 0.07F}, wood).At(1.2F, 2.05F, 0.4F).Repeated(2, {0, 0, 1.6F});
  return posts + beams +
         Box({0.06F, 0.09F, 2.15F}, Lighter(wood, 0.1F)).At(0.4F, 2.16F, 1.2F).Repeated(5, {0.4F, 0, 0});
}

Model Garden(Era era) {
  const Model table = Lathe(
      {{0.24F, 0}, {0.04F, 0.08F}, {0.04F, 0.7F}, {0.45F, 0.71F}, {0.45F, kGardenTableTop.y}, {0, kGardenTableTop.y}},
      White, 10);
  // The soil lies 0.004 above the top of the box, so it isn't lost in it.
  const Model bed =
      Box({1.5F, 0.4F, 0.55F}, Teak).WithoutFacing(-kUp) + Ground({-0.69F, -0.22F}, {0.69F, 0.22F}, 0.404F, Soil);
  // The table is there in both eras, at the place and height given by `kGardenTableTop`.
  Model garden = table.At(kGardenTableTop.x, 0, kGardenTableTop.z);
  if (era == Era::Past) {
    // Before it was a garden it was the drying ground, with one bed of seedlings and a sapling.
    const Model pole = Rod({0, 0, 0}, {0, 2.05F, 0}, 0.04F, Walnut);
    const Vec3 from(0.35F, 0, 3.1F);
    const Vec3 to(3.1F, 0, 0.35F);
    // The poles are about 3.89 apart on the diagonal, so the line runs from -1.94 to 1.94 and is
    // turned 45 degrees about their midpoint. The warp stretches what is below y = 2 by 1.45,
    // which lengthens the clothes and the sag but leaves the ends on the poles.
    garden += pole.At(from) + pole.At(to) +
              WashingLine({-1.94F, 2, 0}, {1.94F, 2, 0}, {White, Linen, Denim, White, Rose})
                  .Warped([](Vec3 p) { return Vec3(p.x, 2 + (p.y - 2) * 1.45F, p.z); })
                  .Turned(45)
                  .At((from + to) / 2.0F);
    garden += (bed + Foliage({0.6F, 0.05F}, 8, 2).Up(0.48F).TwoSided()).At(1.2F, 0, 3.35F);
    return garden + (Cone(0.17F, 0.24F, 0.35F, Terracotta, 7) + Rod({0, 0, 0}, {0, 1, 0}, 0.025F, Walnut) +
                     Shrub(0.24F, Leaf, 3).Up(0.9F))
                        .At(1.15F, 0, 1.15F);
  }
  const Model flowers = Shrub(0.3F, Leaf, 1, 8, Pink).At(-0.45F, 0.3F, 0) +
                        Shrub(0.24F, Moss, 2, 7, Yellow).At(0.02F, 0.33F, 0) +
                        Shrub(0.28F, Lime, 3, 8, White).At(0.47F, 0.3F, 0);
  const Model vine = Foliage({1.05F, 0.17F}, 34, 6, 14, Lilac).At(1.2F, 2.15F, 2.08F) +
                     StringOfLights({0.4F, 1.95F, 2.06F}, {2, 1.95F, 2.06F}, 5);
  // The tree stands where the sapling stood in the past.
  const Model tree = TaperedTube({{0, 0, 0}, {0.06F, 1.3F, 0}, {-0.04F, 2.6F, 0.05F}}, 0.11F, 0.06F, Walnut) +
                     Cone(0.36F, 0.46F, 0.5F, Terracotta, 8) + Crown(0.68F, Leaf, 4).Up(3.05F) +
                     Crown(0.46F, Lime, 5).At(0.58F, 2.75F, -0.25F) + Crown(0.46F, Leaf, 6).At(-0.3F, 2.7F, 0.58F);
  const Model border = (bed + flowers).At(1.2F, 0, 3.35F) + vine;
  // Mirroring and then turning by 90 degrees swaps x and z, so the bed at (1.2, 3.35) is repeated
  // at (3.35, 1.2) along the other edge. A turn alone would put it at z = -1.2, outside the
  // quarter.
  return garden + Pergola(Birch) + tree.At(1.15F, 0, 1.15F) + border + border.Scaled({-1, 1, 1}).Turned(90);
}

Model WaterTower(Era era) {
  constexpr float kSpread = 0.68F;
  const float height = kTankFoot.y;
  // This is one leg, leaning in by 0.08, with the crossed braces of one side. Four copies around
  // the axis complete the frame.
  const Model side =
      Rod({kSpread, 0, kSpread}, {kSpread - 0.08F, height, kSpread - 0.08F}, 0.06F, Iron) +
      Rod({kSpread, 0.15F, kSpread}, {0.08F - kSpread, height - 0.15F, kSpread - 0.08F}, 0.02F, Iron, 3).MirroredX();
  // The hoops are 0.015 wider than the tank so that they stay visible outside the staves.
  const Model hoops =
      Lathe({{kTankRadius + 0.015F, 0}, {kTankRadius + 0.015F, 0.05F}}, Iron, 14).Up(0.18F).Repeated(3, {0, 0.5F, 0});
  const Model cap = Lathe({{0, 0}, {kTankRadius + 0.14F, 0}, {0.35F, 0.45F}, {0.05F, 0.75F}, {0, 1}},
                          era == Era::Past ? Steel : Rust, 14)
                        .Faceted();
  const Model ladder =
      Rod({0.15F, -height, 0}, {0.15F, kTankHeight, 0}, 0.02F, Iron, 3).MirroredX() +
      Rod({-0.15F, 0.3F - height, 0}, {0.15F, 0.3F - height, 0}, 0.015F, Iron, 3).Repeated(9, {0, 0.29F, 0});
  // Here y = 0 is the tank's underside, so the legs, ladder and pipe go down by `height` to reach
  // the roof. The tank's sides are missing on purpose: they come from `WaterTank`, placed at the
  // same foot.
  const Model tower = side.Around(4).Up(-height) + Cylinder(kTankRadius + 0.08F, 0.09F, Walnut, 10).Up(-0.09F) + hoops +
                      cap.Up(kTankHeight) + ladder.At(0, 0, kTankRadius + 0.1F).Turned(90) +
                      Rod({0, -height, 0}, {0, 0, 0}, 0.08F, Copper, 6);
  return tower.At(kTankFoot) + ChimneyTop(kChimney, 2, era) +
         Pigeon(OnFace(Face::Left, 2.9F, kParapetHeight, -0.1F), 20) +
         Pigeon(OnFace(Face::Left, 3.25F, kParapetHeight, -0.1F), 150);
}

// The runners are 0.1 high and the boards 0.035 thick, which gives the step of 0.135 used to stack
// pallets.
Model Pallet(Color wood) {
  return Box({0.09F, 0.1F, 0.8F}, Darker(wood)).WithoutFacing(-kUp).At(-0.45F, 0, 0).Repeated(3, {0.45F, 0, 0}) +
         Box({1, 0.035F, 0.2F}, wood).WithoutFacing(-kUp).At(0, 0.1F, -0.3F).Repeated(3, {0, 0, 0.3F});
}

Model Hoarding(Era era) {
  // The frame shows as a border 0.08 wide around the billboard.
  const Vec2 size = kBillboardSize + 0.16F;
  const float top = kBillboardCentre.y + size.y / 2;
  const Color frame = era == Era::Past ? Oak : Steel;
  // A post, a sloping stay behind it and one diagonal brace are made for one side and then
  // mirrored, which also makes the braces cross.
  const Model legs = Rod({1.15F, 0, -0.17F}, {1.15F, top, -0.17F}, 0.06F, frame) +
                     Rod({1.15F, 0, -0.62F}, {1.15F, top - 0.3F, -0.2F}, 0.04F, frame) +
                     Rod({1.15F, 0.1F, -0.17F}, {-1.15F, 1, -0.17F}, 0.025F, frame, 3);
  const Model lamp = Tube({{0, 0, -0.05F}, {0, 0.26F, 0.08F}, {0, 0.24F, 0.36F}}, 0.018F, Iron, 3) +
                     Cone(0.14F, 0.03F, 0.12F, Iron, 6).At(0, 0.12F, 0.36F) +
                     Sphere(0.06F, Lamplight, 4).At(0, 0.11F, 0.36F).Glowing();
  const Model board =
      Box({size.x, size.y, 0.1F}, frame).At(0, top - size.y, -0.06F) +
      Box({size.x, 0.08F, 0.05F}, Darker(frame, 0.3F)).At(0, top - size.y + 0.2F, -0.13F).Repeated(3, {0, 0.65F, 0}) +
      legs.MirroredX() + lamp.At(-1.05F, top, 0).Repeated(3, {1.05F, 0, 0});
  const Model stack = Pallet(Pine) + Pallet(Birch).Turned(9).Up(0.135F) + Pallet(Oak).Turned(-6).Up(0.27F);
  // The load rests at 0.4, slightly below the top of the three pallets at 0.405, so no light shows
  // under it.
  const Model load = era == Era::Past ? Box({0.24F, 0.24F, 0.5F}, Brick).At(-0.26F, 0.4F, 0).Repeated(3, {0.26F, 0, 0})
                                      : BevelBox({0.7F, 0.14F, 0.6F}, Coral, 0.06F).Up(0.4F);
  // The 45 degree turn makes the board face the quarter's outer corner.
  return board.Turned(45).At(kBillboardCentre.x, 0, kBillboardCentre.z) + (stack + load).Turned(10).At(2.95F, 0, 3.1F) +
         Pallet(Birch).Turned(80).At(3.2F, 0, 1.9F) + ChimneyTop(kSmallChimney, 1, era);
}

}  // namespace

// Only the present garden has boards; the other roofs have five wide sheets. The default case is
// the pallet corner, so the quarter has to be one on the roof.
Model Roof(Quarter quarter, Era era) {
  const bool decked = quarter == Quarter::RoofGarden && era == Era::Present;
  const Model roof = Parapet(quarter, era) + (decked ? Covering(16, Oak) : Covering(5, Mix(Concrete, Rose, 0.25F)));
  switch (quarter) {
    case Quarter::RoofAccess:
      return roof + AccessHut(era);
    case Quarter::RoofGarden:
      return roof + Garden(era);
    case Quarter::RoofWaterTower:
      return roof + WaterTower(era);
    default:
      return roof + Hoarding(era);
  }
}

Model RoofBrickwork(Quarter quarter, Era era) {
  // Only the four sides are kept, since the tops are covered by a coping, cap or roof and the
  // bottoms rest on the floor. They are plain white, which leaves the colour to the texture.
  const auto walls = [](const Bounds& box) {
    return BoxBetween(box.min, box.max, Color(1)).WithoutFacing(kUp).WithoutFacing(-kUp).Shaded(0.2F);
  };
  Model brickwork;
  if (era == Era::Present)
    brickwork += AlongEdge(quarter, [&](float from, float to) {
      return walls({{from, 0, -kParapetThickness}, {to, kCopingFoot, 0}});
    });
  if (quarter == Quarter::RoofAccess) brickwork += walls(kHut);
  if (quarter == Quarter::RoofWaterTower) brickwork += walls(kChimney);
  if (quarter == Quarter::RoofPallets) brickwork += walls(kSmallChimney);
  // On an upright wall along either axis x or z is constant, so x + z runs evenly along it and has
  // the same value for both walls at a shared corner. One formula thus serves them all without
  // stretching the bricks.
  return Mapped(brickwork, [](Vec3 p) { return Vec2(p.x + p.z, -p.y) / kBrickworkTile; });
}

Model WaterTank() {
  constexpr int kStaves = 14;
  // Each stave is one side of a regular polygon with 14 sides whose corners lie on the tank's
  // radius. That makes it 2 * 0.95 * sin(12.86°) = 0.423 wide and sets it 0.926 from the axis, so
  // neighbours meet edge to edge.
  const Model stave = Quad({2 * kTankRadius * std::sin(glm::radians(180.0F / kStaves)), kTankHeight})
                          .At(0, kTankHeight / 2, kTankRadius * std::cos(glm::radians(180.0F / kStaves)));
  Model tank;
  // Three shades alternate, and the last stave's differs from the first's where the ring closes.
  for (int i = 0; i < kStaves; ++i)
    tank += stave.Painted(Darker(Color(1), 0.07F * float(i * 2 % 3))).Turned(360.0F * float(i) / kStaves + 90);
  return tank.At(kTankFoot);
}

std::vector<Bounds> RoofSolids(Quarter quarter) {
  // The floor's box stops 0.02 below the visible covering, so the two surfaces stay apart.
  std::vector<Bounds> solids{{{0, -0.08F, 0}, {kQuarterSize, -0.02F, kQuarterSize}}};
  // The box is drawn in by 0.04 on each side to stay within the visible walls.
  if (quarter == Quarter::RoofAccess) solids.push_back({kHut.min + 0.04F, kHut.max - 0.04F});
  if (quarter == Quarter::RoofWaterTower) {
    // The box must fit inside the round tank. Half its width is 0.627, so its corners are 0.887
    // from the axis, within the staves at 0.926.
    const Vec3 reach(kTankRadius * 0.66F, 0, kTankRadius * 0.66F);
    solids.push_back({kTankFoot - reach, kTankFoot + reach + kUp * kTankHeight});
    solids.push_back({kChimney.min + 0.04F, kChimney.max - 0.04F});
  }
  return solids;
}

}  // namespace ondrevo
