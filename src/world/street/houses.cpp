/*
 * Builds a neighbouring house as a single model, with doors and windows laid on the walls as flat
 * patches instead of cut into them. HouseModel raises the body, sets the result of RoofOf on the
 * eaves, and then hangs Openings on the front and on the sides that stand free. Patches are
 * stacked in steps of 0.03, and a higher layer hides a lower one. One Dice goes through all of it,
 * so adding, dropping or moving a throw changes everything that is thrown after it.
 */
#include "world/street/houses.h"

#include <array>
#include <optional>

namespace ondrevo::street {
namespace {

using namespace palette;

constexpr float kStorey = 2.8F;
constexpr float kPlinth = 0.4F;
// The least width for one window. A wall of 5.4 gets two, at x = -1.35 and 1.35.
constexpr float kBay = 1.85F;
constexpr float kRoofHeight = 2.2F;
constexpr Color kDarkGlass = Rgb(0x56687c);
constexpr std::array kAccents{Teal, Wine, Forest, Denim, Rust, Mustard};
constexpr std::array kTiles{Terracotta, Slate, Brick, Rgb(0x7a7078)};

/// A flat patch on a wall, `layer` coats of paint out from it.
Model Coat(Vec2 size, Color color, float y, int layer) { return Quad(size, color).At(0, y, 0.03F * float(layer)); }

/// How the openings of one house are painted.
struct Joinery {
  Color trim;
  Color accent;
  bool hasBars;
  // Empty means that the house has none.
  std::optional<Color> shutters;
};

// Stacked from the wall outwards: shutters at 0.03, trim at 0.06, glass at 0.09, bar at 0.12. The
// shutters are one patch behind the trim, which leaves 0.28 of it showing on either side.
Model Window(const Joinery& joinery, Dice& dice) {
  Model window =
      WindowPane({0.84F, 1.4F}, kDarkGlass, 0.36F, dice).At(0, 0, 0.09F) + Coat({1.06F, 1.66F}, joinery.trim, 0, 2);
  if (joinery.hasBars) window += Coat({0.07F, 1.4F}, joinery.trim, 0, 4);
  if (joinery.shutters) window += Coat({1.62F, 1.44F}, *joinery.shutters, 0, 1);
  return window;
}

Model ShopFront(float width, Color accent, Dice& dice) {
  constexpr int kStripes = 7;
  // The width left for the display beside the door. At a width of 5.4 it is 3, and after the shift
  // by -0.6 the glass spans -2.1 to 0.9, while the door starts at 1.275. The width has to be well
  // above 2.4.
  const float glass = width - 2.4F;
  Model shop = Coat({width - 0.5F, 2.9F}, Darker(accent, 0.25F), 1.45F, 1) +
               Coat({0.85F, 2.1F}, kDarkGlass, 1.05F, 2).At(width / 2 - 1, 0, 0) +
               Coat({width / 2, 0.18F}, Cream, 2.68F, 2);
  // Bars at a sixth of the glass on either side of its middle divide it into three equal panes.
  // The mirroring has to come before the shift at the end.
  Model display = WindowPane({glass, 1.5F}, kDarkGlass, 0.8F, dice).At(0, 1.35F, 0.06F) +
                  Coat({0.07F, 1.5F}, Darker(accent), 1.35F, 3).At(glass / 6, 0, 0).MirroredX();
  const float stripe = (glass + 0.3F) / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    const Color color = i % 2 == 0 ? accent : Cream;
    // The sloping cloth comes down to y = 1.94 at z = 0.945, which is where the hanging strip
    // begins. A change to the slope or its length has to move the strip too.
    const Model cloth =
        Quad({stripe, 1.05F}, color).Pitched(-58).At(0, 2.22F, 0.5F) + Quad({stripe, 0.2F}, color).At(0, 1.84F, 0.945F);
    const int fromMiddle = i - kStripes / 2;
    display += cloth.At(stripe * float(fromMiddle), 0, 0);
  }
  return shop + display.At(-0.6F, 0, 0);
}

/// The windows of one wall, which lies in the plane z = 0.
Model Openings(float width, int storeys, bool hasShop, bool hasDoor, const Joinery& joinery, Dice& dice) {
  const int bays = std::max(int(width / kBay), 1);
  Model wall = hasShop ? ShopFront(width, joinery.accent, dice) : Model();
  // A shop takes the place of the whole ground floor and brings its own door, so the door below is
  // for houses without one.
  for (int storey = hasShop ? 1 : 0; storey < storeys; ++storey) {
    for (int bay = 0; bay < bays; ++bay) {
      const float x = width * ((float(bay) + 0.5F) / float(bays) - 0.5F);
      if (hasDoor && storey == 0 && bay == 0) {
        wall +=
            (Coat({1.25F, 2.55F}, joinery.trim, 1.28F, 1) + Coat({0.95F, 2.2F}, joinery.accent, 1.15F, 2)).At(x, 0, 0);
      } else {
        wall += Window(joinery, dice).At(x, kPlinth + kStorey * (float(storey) + 0.5F), 0);
      }
    }
  }
  return wall;
}

Model Dormer(Color trim, Color tiles, Dice& dice) {
  return Box({0.95F, 1, 1.6F}, trim).WithoutFacing(-kUp) + Taper({1.2F, 1.8F}, {0, 1.8F}, 0.45F, tiles).Up(1) +
         WindowPane({0.6F, 0.7F}, kDarkGlass, 0.4F, dice).At(0, 0.55F, 0.83F);
}

/// About the middle of the house, from the eaves up.
Model RoofOf(const House& house, Era era, Color trim, Dice& dice) {
  const float width = house.width;
  const float depth = House::kDepth;
  // Thrown before the shape is looked at, so roofs that do not use these tiles take the throw as
  // well.
  const Color tiles = dice.Pick(kTiles);
  switch (house.roof) {
    case House::Roof::Pitched:
      return Taper({width + 0.3F, depth + 0.7F}, {width - 1.6F, 0}, kRoofHeight, tiles).Shaded() +
             Dormer(trim, tiles, dice).At(-0.6F, 0.4F, depth / 2 - 1.3F);
    case House::Roof::Gable: {
      const float half = width / 2;
      const float peak = kRoofHeight + 0.5F;
      const Model front = Polygon({{-half, 0},
                                   {half, 0},
                                   {half, 0.7F},
                                   {half * 0.55F, 0.9F},
                                   {half * 0.3F, peak - 0.2F},
                                   {0, peak + 0.3F},
                                   {-half * 0.3F, peak - 0.2F},
                                   {-half * 0.55F, 0.9F},
                                   {-half, 0.7F}},
                                  house.wall);
      const Model eye = Disc(0.45F, trim, 8).At(0, 0, 0.03F) + Disc(0.32F, kDarkGlass, 8).At(0, 0, 0.06F);
      // The roof behind is 1.7 high and the tip of the front is at 3, so the back of the front
      // shows above it and has to be drawn.
      return Taper({width, depth - 0.1F}, {0, depth - 0.1F}, kRoofHeight - 0.5F, tiles).Shaded() +
             (front.TwoSided() + eye.Up(1.2F)).At(0, 0, depth / 2);
    }
    case House::Roof::Mansard:
      // The dormer is mirrored after its throws, so both windows are lit or dark together.
      return Tiers({{width, 0, depth}, {width - 0.9F, 1.7F, depth - 1.3F}, {width - 3.5F, kRoofHeight, 1}}, Slate)
                 .Shaded() +
             Dormer(trim, Slate, dice).At(width / 5, 0.2F, depth / 2 - 0.85F).MirroredX();
    case House::Roof::Flat:
      break;
  }
  Model roof =
      Box({width - 0.5F, 0.04F, depth - 0.5F}, Grey) + Box({1.8F, 1.7F, 2}, Darker(house.wall, 0.1F)).At(-1, 0, -1);
  if (era == Era::Past) return roof;
  return roof + Box({1.7F, 0.06F, 1.1F}, Navy).Pitched(25).At(-1.2F, 0.4F, 2).Repeated(2, {1.9F, 0, 0});
}

}  // namespace

float House::EavesHeight() const { return kPlinth + kStorey * float(storeys) + 0.3F; }
// Relative to the house's own origin. HouseModel puts the tops of the pots here and AddRow lets
// smoke rise from here, so both follow a change. It counts from `kRoofHeight` whatever the roof's
// shape.
Vec3 House::ChimneyTop() const { return {width / 2 - 0.9F, EavesHeight() + kRoofHeight + 0.9F, -kDepth / 2}; }

Model WindowPane(Vec2 size, Color glass, float litShare, Dice& dice) {
  // A dark pane costs one throw and a lit one three, so another `litShare` also alters the windows
  // that come after.
  if (!dice.Chance(litShare)) return Quad(size, glass);
  return Quad(size, Mix(Rgb(0xf2be70), Rgb(0xf0d8a0), dice.Float(0, 1))).Glowing(dice.Float(0.65F, 1)).Vivid(0.25F);
}

Model HouseModel(const House& house, Era era, Dice& dice) {
  constexpr float kDepth = House::kDepth;
  const float width = house.width;
  const float eaves = house.EavesHeight();
  const Color trim = Lighter(house.wall, 0.6F);
  const Color accent = dice.Pick(kAccents);
  Joinery joinery{trim, accent, !house.isFar, std::nullopt};
  // The throw comes before the test of `isFar`, so near and far houses use up the same number
  // here.
  if (dice.Chance(0.45F) && !house.isFar) joinery.shutters = Mix(accent, house.wall, 0.3F);

  const Model cornice =
      Tiers({{width, -0.45F, kDepth}, {width + 0.4F, -0.15F, kDepth + 0.5F}, {width + 0.4F, 0, kDepth + 0.5F}}, trim);
  // The walls stop 0.4 below the eaves, just inside the cornice, which starts at 0.45 below. That
  // hides their open top.
  const Model body = Box({width, eaves - 0.4F, kDepth}, house.wall).WithoutFacing(kUp).Shaded(0.28F) +
                     (cornice + RoofOf(house, era, trim, dice)).Up(eaves);
  Model model = body.WithoutFacing(-kUp).At(0, 0, -kDepth / 2) + Coat({width, 0.16F}, trim, kPlinth + kStorey, 1) +
                Openings(width, house.storeys, house.hasShop, true, joinery, dice);
  for (const int side : {0, 1}) {
    if (!house.windowsOnSide[side]) continue;
    const float sign = side == 0 ? -1 : 1;
    // The side wall is 6.5 wide here and gets three bays. Turning it by 90 or -90 makes it face
    // outwards.
    model += Openings(kDepth - 1, house.storeys, false, false, joinery, dice)
                 .Turned(90 * sign)
                 .At(sign * width / 2, 0, -kDepth / 2);
  }
  // A flat roof has no chimney; AddRow makes the same test before it adds smoke.
  if (house.roof == House::Roof::Flat) return model;
  const Model pots = Rod({0, -0.4F, 0.25F}, {0, 0, 0.25F}, 0.13F, Terracotta).MirroredZ();
  // The stack runs from 3 to 0.4 below the top of the pots, so its missing underside is hidden in
  // the roof, 0.1 above the eaves.
  return model + (Box({0.6F, 2.6F, 1.1F}, Brick).WithoutFacing(-kUp).Up(-3) + pots).At(house.ChimneyTop());
}

}  // namespace ondrevo::street
