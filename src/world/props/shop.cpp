/*
 * Builds shop fittings and goods as models joined from the kit's shapes. StockedShelves is the one
 * whose layout follows from its arguments: it takes a frame from Shelving and spreads packets over
 * it. The others join fixed parts, some borrowed from the neighbouring props, such as ClockFace,
 * Bucket and Crate. Each call returns a model of its own, and the functions share no state.
 */
#include "world/props/shop.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"
#include "world/props/storage.h"

namespace ondrevo::props {

using namespace palette;

Model StockedShelves(float width, Color wood, float plenty, int seed) {
  constexpr int kShelves = 5;
  constexpr float kPitch = 0.2F;
  Model unit = Shelving(width, kShelves, wood);
  // A width of 1.2 gives 1.14 / 0.2, cut down to 5 places on each shelf. Below about 0.26 there
  // are none, so the loop never runs and its divisions by `places` aren't reached.
  const int places = int((width - 0.06F) / kPitch);
  for (int i = 0; i < kShelves * places; ++i) {
    if (Scatter(seed, i) > plenty) continue;
    const int shelf = i / places;
    // Three neighbouring places share a kind, and so a size and a colour. With more than nine
    // places the kinds run over into the next shelf's: place 9 of shelf 0 and place 0 of shelf 1
    // are both kind 3.
    const int kind = shelf * 3 + i % places / 3;
    const Vec2 size(0.12F + Scatter(seed + 1, kind) * 0.05F, 0.16F + Scatter(seed + 2, kind) * 0.13F);
    const Model packet = Patch(size, AnyColor(seed, kind), {0, size.y / 2, 0}) +
                         Patch({size.x * 0.7F, 0.06F}, Paper, {0, size.y / 2, kFilm});
    // The height has to follow Shelving, whose lowest board is at 0.1. Five places run from x =
    // -0.4 to 0.4.
    unit += packet.At(kPitch * (float(i % places) - float(places - 1) / 2), 0.1F + kShelfSpacing * float(shelf), 0.11F);
  }
  return unit;
}

Model ProduceCrate(Color produce) {
  const Model fruit = Lathe({{0.085F, 0}, {0.06F, 0.07F}, {0, 0.1F}}, produce, 4).Shaded(0.35F);
  return Crate() + fruit.At(-0.15F, 0.29F, 0.08F).Repeated(3, {0.15F, 0, 0}).MirroredZ();
}

Model Sack(Color color) {
  return Lathe({{0.2F, 0}, {0.25F, 0.2F}, {0.19F, 0.46F}, {0.05F, 0.56F}, {0.1F, 0.65F}}, color, 6).Shaded();
}

// The profile is drawn from the side, and the turn brings its low end round to +z. Its slope
// climbs 0.2 over a run of 0.21, about 44 degrees, so the keys are laid out upright and then
// pitched back by 46 to lie along it.
Model Till(Color color) {
  return Extrude({{-0.18F, 0}, {0.16F, 0}, {0.16F, 0.3F}, {0.03F, 0.3F}, {-0.18F, 0.1F}}, 0.38F, color)
             .Turned(90)
             .Shaded() +
         Knob(Cream, 0.02F)
             .At(-0.12F, 0.05F, -0.02F)
             .Repeated(4, {0.08F, 0, 0})
             .Repeated(2, {0, 0.08F, 0})
             .Pitched(-46)
             .At(0, 0.12F, 0.16F) +
         Box({0.24F, 0.1F, 0.06F}, Ink).At(0, 0.3F, -0.1F) + Patch({0.18F, 0.05F}, Mint, {0, 0.35F, -0.07F}).Glowing();
}

Model Scales() {
  return Extrude({{-0.07F, 0}, {0.07F, 0}, {0.15F, 0.34F}, {0, 0.4F}, {-0.15F, 0.34F}}, 0.08F, Red) +
         ClockFace(0.09F).At(0, 0.27F, 0.04F) +
         Lathe({{0.04F, 0}, {0.15F, 0.09F}, {0, 0.05F}}, Silver, 6).At(0, 0, 0.17F);
}

Model DrinksCooler() {
  Model cooler = Slab({0.75F, 1.9F, 0.55F}, Blue).Shaded() +
                 Patch({0.63F, 1.4F}, Ice, {0, 0.92F, 0.275F}).Glowing(0.6F) +
                 Patch({0.63F, 0.14F}, White, {0, 1.75F, 0.275F}).Glowing();
  for (int row = 0; row < 4; ++row) {
    cooler += Patch({0.08F, 0.22F}, AnyColor(4, row), {-0.22F, 0.38F + 0.34F * float(row), 0.28F})
                  .Repeated(4, {0.147F, 0, 0});
  }
  return cooler;
}

Model FlowerBucket(Color petals) {
  const Model bloom = Sphere(0.075F, petals, 5);
  return Bucket() + Lathe({{0.08F, 0.2F}, {0.18F, 0.52F}, {0, 0.56F}}, Leaf, 5).Shaded() +
         bloom.At(0.13F, 0.56F, 0).Around(5) + bloom.Up(0.63F);
}

}  // namespace ondrevo::props
