/*
 * Builds the furniture and glassware of a bar as Models joined from turned profiles, boxes and
 * tubes. The counter and the back bar derive their layout from a size given by the caller; the
 * other pieces are fixed. The back bar and the neon glass are laid out about a point on the wall,
 * the rest from the ground up.
 */
#include "world/props/bar.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

Model BarCounter(int panels, Color wood) {
  const float width = 0.55F * float(panels);
  return Box({width, 1, 0.45F}, Darker(wood, 0.15F)).Shaded() +
         Slab({width + 0.12F, 0.06F, 0.6F}, Lighter(wood, 0.15F)).Up(kBarHeight - 0.06F) +
         Panel({0.44F, 0.62F}, wood, 0.04F).At(0.275F - width / 2, 0.58F, 0.225F).Repeated(panels, {0.55F, 0, 0}) +
         Rod({-width / 2, 0.18F, 0.3F}, {width / 2, 0.18F, 0.3F}, 0.025F, Brass);
}

Model BarStool(Color seat) {
  return Lathe({{0.18F, 0}, {0.03F, 0.05F}, {0.03F, 0.62F}}, Brass, 5) +
         Lathe({{0.18F, 0.6F}, {0.2F, 0.66F}, {0.15F, kBarStoolHeight}, {0, kBarStoolHeight}}, seat, 7);
}

Model BackBar(float width, Color wood) {
  Model shelves =
      Panel({width, 1.15F}, wood) + Patch({width - 0.16F, 1}, Peach, {0, 0, 0.02F}).Shaded(0.35F).Glowing(0.4F);
  for (int i = 0; i < 2; ++i) {
    // The board is lowered by its own thickness, so that the bottles stand on its top. The number
    // passed on is rounded down: a width of 1.5 gives 7.
    shelves += (Box({width, 0.04F, 0.2F}, wood).Up(-0.04F) + Bottles(int(width / 0.2F), i).Scaled({1.3F, 1.1F, 1}))
                   .At(0, 0.5F * float(i) - 0.48F, 0.11F);
  }
  return shelves;
}

Model BeerTaps() {
  return (Tube({{0, 0, 0}, {0, 0.24F, 0}, {0, 0.22F, -0.1F}}, 0.025F, Brass, 3) +
          TaperedTube({{0, 0.24F, 0}, {0, 0.42F, 0}}, 0.012F, 0.028F, Ink, 3))
      .At(-0.14F, 0, 0)
      .Repeated(3, {0.14F, 0, 0});
}

Model Pint() {
  return Lathe({{0.04F, 0}, {0.052F, 0.13F}}, Ochre, 5) +
         Lathe({{0.052F, 0.13F}, {0.05F, 0.17F}, {0, 0.175F}}, White, 5);
}

Model Barrel() {
  // The hoops have a radius of 0.338 against the barrel's 0.33, so that they stay outside it.
  return Lathe({{0.26F, 0}, {0.33F, 0.28F}, {0.33F, 0.57F}, {0.26F, 0.85F}, {0, 0.84F}}, Teak, 8).Shaded() +
         Lathe({{0.338F, 0.26F}, {0.338F, 0.31F}}, Iron, 8).Repeated(2, {0, 0.28F, 0});
}

Model NeonGlass() {
  const Model glass = Tube({{0, -0.02F, 0}, {0.24F, 0.26F, 0}, {0, 0.26F, 0}}, 0.02F, Pink, 3).MirroredX() +
                      Quad({0.035F, 0.28F}, Pink).Up(-0.15F) + Quad({0.26F, 0.035F}, Pink).Up(-0.29F);
  // The disc joins after the outline has been mirrored, so there is just one.
  return (glass + Disc(0.05F, Lime, 6).At(0.03F, 0.15F, 0)).Glowing().At(0, 0, 0.04F);
}

}  // namespace ondrevo::props
