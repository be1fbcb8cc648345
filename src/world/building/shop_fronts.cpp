/*
 * Builds the ground floor's joinery and the things that stand before it. Each front is first
 * modelled flat, with x along the wall, y up from the pavement and z out from the wall, and
 * `ToFace` then turns it to its side of the corner. The store and the bar share `ShopJoinery`,
 * which fits panels and frames to the plan's openings, while the entrance has a portal of its own.
 * The era picks paints, lamps and wares.
 */
#include "world/building/shop_fronts.h"

#include "world/building/greenery.h"
#include "world/building/ornaments.h"
#include "world/building/signs.h"
#include "world/building/style.h"
#include "world/building/windows.h"
#include "world/props/bar.h"
#include "world/props/shop.h"

namespace ondrevo {
namespace {

using namespace palette;

constexpr float kJoineryDepth = 0.09F;

// The shaft's top and bottom are left out because the fascia block, grown by 0.04, covers the one
// and the pavement hides the other.
Model Pilaster(float from, float to, Color paint) {
  return Block({from, to, 0, kFascia.bottom}, kJoineryDepth, paint).WithoutFacing(kUp).WithoutFacing(-kUp) +
         Block({from - 0.02F, to + 0.02F, 0, 0.3F}, kJoineryDepth + 0.03F, Darker(paint)).WithoutFacing(-kUp);
}

/// The panelling under a shop window.
Model Stallriser(const Opening& window, Color paint) {
  // Rounded down, so panels are at least 0.58 wide: a window of 1.5 gets two of 0.75. The window
  // itself has to be that wide to get one.
  const int panels = int(window.Width() / 0.58F);
  const float width = window.Width() / float(panels);
  // Stands 0.005 before the block behind it, as two surfaces at one depth would flicker.
  const Model panel = Plate({0.07F, width - 0.07F, 0.11F, window.bottom - 0.13F}, 0.085F, Darker(paint, 0.3F));
  return Block({window.from, window.to, 0, window.bottom - 0.05F}, 0.08F, paint).WithoutFacing(-kUp) +
         Block({window.from, window.to, window.bottom - 0.05F, window.bottom + 0.003F}, 0.13F, Lighter(paint)) +
         panel.At(window.from, 0, 0).Repeated(panels, {width, 0, 0});
}

Model ShopDoor(const Opening& door, Color paint) {
  const Patch light = DoorLight(Patch::Of(door));
  return DoorLeaf(Patch::Of(door), paint).At(0, 0, -kGlassDepth) +
         Plate({light.from, light.to, 1.78F, 1.82F}, -kGlassDepth, paint);
}

// Takes the quarter's openings that lie on `face`; whatever isn't a street door is fitted out as a
// shop window.
Model ShopJoinery(Quarter quarter, Face face, Color paint) {
  Model front = Block(kFascia.Grown(0.04F), kFasciaDepth, Darker(paint, 0.35F)) + Pilaster(0.28F, 0.46F, paint) +
                Pilaster(3.49F, 3.67F, paint);
  for (const Opening& opening : OpeningsOf(quarter)) {
    if (opening.face != face) continue;
    if (opening.kind == Opening::Kind::StreetDoor) {
      front += ShopDoor(opening, Lighter(paint, 0.1F)) + Pilaster(opening.to, opening.to + 0.2F, paint);
    } else {
      front += Stallriser(opening, paint) + Border(Patch::Of(opening), 0.05F, -0.02F, paint);
    }
  }
  return front;
}

Model StoreFront(Era era) {
  const bool past = era == Era::Past;
  const Color paint = PaintIn(era, past ? Moss : Teal);
  Model right = ShopJoinery(Quarter::Store, Face::Right, paint);
  Model left = ShopJoinery(Quarter::Store, Face::Left, paint);
  if (past) {
    right += Awning(0.4F, 3.56F, 2.3F, 0.6F, Red);
    left += Awning(1.65F, 3.56F, 2.3F, 0.6F, Red);
  } else {
    const Model garland = Foliage({1.6F, 0.07F}, 40, 4, 22, Pink).At(2, 2.17F, kFasciaDepth + 0.03F);
    right += garland + Climber({3.58F, 0.3F}, {3.55F, 2.2F}, 0.1F, 3, 8, Pink).At(0, 0, 0.04F);
    left += garland;
  }
  return ToFace(right, Face::Right) + ToFace(left, Face::Left);
}

Model BarFront(Era era) {
  const Color paint = PaintIn(era, era == Era::Past ? Mahogany : Navy);
  // The pilasters run from 0.28 to 0.46 and from 3.49 to 3.67, so their middles are at 0.37 and
  // 3.58, which is 3.21 further on. Moving a pilaster means moving its lamp too.
  const Model lamps = WallLamp({0.37F, 1.75F}, Era::Past).At(0, 0, kJoineryDepth).Repeated(2, {3.21F, 0, 0});
  // Hung at 0.18 to clear the fascia, which is 0.17 deep. The empty model adds nothing in the
  // past.
  const Model lights = era == Era::Present ? StringOfLights({0.45F, 2.27F, 0.18F}, {3.5F, 2.27F, 0.18F}, 9) : Model();
  return ToFace(ShopJoinery(Quarter::Bar, Face::Right, paint), Face::Right) +
         ToFace(ShopJoinery(Quarter::Bar, Face::Left, paint), Face::Left) + ToBothFaces(lights) +
         ToFace(lamps, Face::Left) + ToFace(WallLamp({1.6F, 1.75F}, Era::Past).At(0, 0, kJoineryDepth), Face::Right);
}

// Models one half of the doorway from its middle line at x = 0, mirrors it, and only then moves
// the whole to the door's middle.
Model FrontDoor(Era era) {
  // Relies on the plan's order: the entrance's window comes first, for the window box in
  // `StreetFront`, and its door second.
  const Opening& door = OpeningsOf(Quarter::Entrance)[1];
  const Color stone = StoneOf(era);
  const Color paint = PaintIn(era, StyleOf(Quarter::Entrance).joinery);
  const float half = door.Width() / 2;
  constexpr float kOut = -0.1F;
  constexpr float kLeafHeight = 1.95F;

  // Details lie 0.005 apart in depth so that the later ones show. The gap of 0.008 at the middle
  // line becomes 0.016 between the leaves, where the portal's darker plate shows through.
  Model side = Plate({0.008F, half, 0, kLeafHeight}, kOut, paint) +
               Plate({0.13F, half - 0.13F, 0.18F, 0.75F}, kOut + 0.005F, Darker(paint, 0.3F)) +
               Plate({0.13F, half - 0.13F, 0.95F, 1.8F}, kOut + 0.005F, Lamplight).Glowing(0.45F) +
               Plate({half / 2 - 0.015F, half / 2 + 0.015F, 0.95F, 1.8F}, kOut + 0.01F, paint) +
               Block({0.04F, 0.08F, 0.8F, 1.05F}, kOut + 0.06F, Brass, kOut);
  side += Block({half, half + 0.22F, 0, door.top}, 0.14F, stone).WithoutFacing(kUp) +
          Block({half - 0.02F, half + 0.27F, 0, 0.4F}, 0.19F, stone) +
          Block({half - 0.02F, half + 0.27F, door.top - 0.14F, door.top}, 0.19F, stone);
  side += WallLamp({half + 0.52F, 1.75F}, era);

  // A half disc of radius 1 with bars as long as its radius. Scaling it afterwards flattens disc
  // and bars together, so they still meet at the rim.
  Model fanlight = Polygon(ArcPoints({0, 0}, 1, 0, 180, 8), Lamplight).Glowing(0.6F);
  for (const float angle : {-60.0F, -30.0F, 0.0F, 30.0F, 60.0F})
    fanlight += Plate({-0.02F, 0.02F, 0, 1}, 0.005F, Darker(paint)).Rolled(angle);
  const Model portal = side.MirroredX() + Plate({-half, half, 0, door.top}, kOut - 0.005F, Darker(paint, 0.4F)) +
                       fanlight.Scaled({half - 0.1F, 0.35F, 1}).At(0, kLeafHeight + 0.05F, kOut) +
                       Block({-half - 0.3F, half + 0.3F, door.top, 2.7F}, 0.18F, stone);
  // Placed along the wall and not from the door's middle, so it is added after the portal has been
  // moved. The top button ends at 1.16 + 4 × 0.055 = 1.38, inside the panel's 1.42.
  const Model entryPhone = Block({0.62F, 0.8F, 1.1F, 1.42F}, 0.04F, Steel) +
                           Plate({0.67F, 0.75F, 1.14F, 1.16F}, 0.045F, Ink).Repeated(5, {0, 0.055F, 0});
  return ToFace(portal.At(door.Middle(), 0, 0) + (era == Era::Present ? entryPhone : Model()), Face::Left);
}

Model FruitCrate(Color fruit) {
  return props::ProduceCrate(fruit).Pitched(20).Up(0.22F) + Box({0.45F, 0.22F, 0.26F}, Oak).WithoutFacing(-kUp);
}

// The past's bin is a profile of radius and height turned round its axis; the step from 0.25 to
// 0.28 at one height makes the lid's rim.
Model Dustbin(Era era) {
  if (era == Era::Past)
    return Lathe({{0.2F, 0}, {0.25F, 0.62F}, {0.28F, 0.62F}, {0.26F, 0.68F}, {0.05F, 0.74F}, {0, 0.8F}}, Steel, 8);
  return Taper({0.38F, 0.4F}, {0.48F, 0.5F}, 0.72F, Moss).WithoutFacing(-kUp) +
         Slab({0.53F, 0.07F, 0.55F}, Forest).Up(0.72F);
}

}  // namespace

Model StreetFront(Quarter quarter, Era era) {
  switch (quarter) {
    case Quarter::Store:
      return StoreFront(era);
    case Quarter::Bar:
      return BarFront(era);
    case Quarter::Entrance:
      return FrontDoor(era) + ToFace(WindowBox(OpeningsOf(quarter)[0], Wine, Red), Face::Right);
    default: {
      const Model ivy = era == Era::Present ? Climber({0.55F, 0.1F}, {0.6F, 2.6F}, 0.32F, 21) : Model();
      return ToFace(ivy + WallLamp({3.35F, 1.9F}, era), Face::Right);
    }
  }
}

Model Doorstep(Quarter quarter, Era era) {
  const bool past = era == Era::Past;
  switch (quarter) {
    case Quarter::Entrance: {
      // Tubs at 0.62 and 3.40 flank the step, which runs from 1 to 3.
      const Model tubs = ShrubInTub(0.27F, past ? Stone : Terracotta, 1, past ? 0 : 9, Pink)
                             .At(0.62F, 0, 0.38F)
                             .Repeated(2, {2.78F, 0, 0});
      return ToFace(Block({1, 3, 0, 0.05F}, 0.45F, StoneOf(era), -kWallThickness) + tubs, Face::Left);
    }
    case Quarter::Store: {
      const auto wares = [past](Color color) { return past ? FruitCrate(color) : props::FlowerBucket(color); };
      return ToFace(wares(Red).At(2.05F, 0, 0.38F) + wares(Yellow).At(2.7F, 0, 0.38F) +
                        wares(past ? Leaf : Lilac).At(3.35F, 0, 0.38F),
                    Face::Left);
    }
    case Quarter::Bar:
      return ToFace((past ? props::Barrel() : ShrubInTub(0.28F, Charcoal, 5)).At(3.85F, 0, 0.42F), Face::Right);
    case Quarter::PowerBoxCorner:
      return ToFace(Dustbin(era).At(3.3F, 0, 0.38F), Face::Right);
    default:
      return {};
  }
}

}  // namespace ondrevo
