/*
 * Builds sleeping places for people and a dog. Bed and IronBed differ only in their frames: both
 * add the same Bedding, which is laid out for a bed 2 long and brings the top to kBedHeight. The
 * cot has its own smaller mattress and mirrors one side to get the other.
 */
#include "world/props/beds.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

namespace {

Model Bedding(float width, Color blanket) {
  const Model pillow = Pad({0.56F, 0.13F, 0.34F}, White, 0.08F).Pitched(16).At(0, kBedHeight - 0.01F, -0.76F);
  // The layers grow outwards so that none is hidden: the mattress is narrower than the blanket,
  // and the two bands across it are 0.01 wider on each side. The blanket's top is at 0.18 + 0.32 =
  // 0.5.
  return Pad({width - 0.04F, 0.2F, 1.92F}, Linen).Up(0.27F) +
         Pad({width + 0.04F, 0.32F, 1.25F}, blanket, 0.07F).At(0, 0.18F, 0.32F) +
         Pad({width + 0.06F, 0.25F, 0.24F}, White, 0.07F).At(0, 0.265F, -0.36F) +
         Pad({width + 0.06F, 0.35F, 0.22F}, Lighter(blanket, 0.45F), 0.07F).At(0, 0.16F, 0.55F) +
         (width > 1.2F ? pillow.At(width / 4, 0, 0).MirroredX() : pillow);
}

}  // namespace

Model Bed(Color blanket, Color wood, float width) {
  const auto board = [&](float height) {
    return Extrude(Arch({width + 0.08F, height}, 0.14F), 0.06F, wood).Shaded().Up(0.14F);
  };
  // The frame's top, at 0.28, reaches just into the mattress, which starts at 0.27.
  return Legs({width, 1.96F}, 0.16F, Darker(wood), 0.045F) + Box({width, 0.12F, 1.92F}, Darker(wood)).Up(0.16F) +
         board(0.9F).At(0, 0, -0.98F) + board(0.46F).At(0, 0, 0.98F) + Bedding(width, blanket);
}

Model IronBed(Color blanket, Color metal, float width) {
  const auto end = [&](float height) {
    const float x = width / 2;
    // Four bars from -0.6 to 0.6 of the half width, 0.4 apart, keep clear of the posts.
    const Model bar = Rod({-x * 0.6F, 0.25F, 0}, {-x * 0.6F, height, 0}, 0.016F, metal, 3);
    return Tube({{-x, 0, 0},
                 {-x, height - 0.12F, 0},
                 {0.12F - x, height, 0},
                 {x - 0.12F, height, 0},
                 {x, height - 0.12F, 0},
                 {x, 0, 0}},
                0.03F, metal, 3) +
           bar.Repeated(4, {x * 0.4F, 0, 0});
  };
  return end(1.1F).At(0, 0, -0.98F) + end(0.76F).At(0, 0, 0.98F) + Bedding(width, blanket);
}

Model Cot(Color wood, Color blanket) {
  // Bars are flat, so they need both faces to be seen from inside and outside. Seven of them run
  // from z = -0.42 to 0.42, and their tops meet the rail at 0.86.
  const Model bars = Quad({0.03F, 0.52F}, wood).TwoSided().Turned(90).At(0.3F, 0.6F, -0.42F).Repeated(7, {0, 0, 0.14F});
  const Model side = bars + Rod({0.3F, 0.86F, -0.55F}, {0.3F, 0.86F, 0.55F}, 0.025F, wood);
  return side.MirroredX() + Extrude(Arch({0.64F, 0.72F}, 0.12F), 0.04F, wood).At(0, 0.28F, 0.55F).MirroredZ() +
         Legs({0.56F, 1.1F}, 0.3F, wood) + Pad({0.58F, 0.16F, 1.06F}, blanket).Up(0.3F) +
         Tube(Curve({0, 0.95F, -0.55F}, {0, 1.6F, -0.55F}, {0, 1.5F, -0.1F}, 3), 0.014F, wood, 3) +
         Sphere(0.07F, Yellow, 4).At(0, 1.43F, -0.1F);
}

Model DogBasket(Color cushion) {
  // The profile climbs the outside, turns over the rim and comes down inside. The cushion is
  // slightly wider than the hollow at its height, which leaves no gap.
  return Lathe({{0.3F, 0}, {0.38F, 0.18F}, {0.31F, 0.17F}, {0.29F, 0.08F}}, Cardboard, 8).Shaded() +
         Disc(0.31F, cushion, 8).Pitched(-90).Up(0.11F);
}

}  // namespace ondrevo::props
