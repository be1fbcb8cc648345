/*
 * Builds the contents of a painter's room. StretchedCanvas is the shared piece: CanvasStack leans
 * three of them one before another, and Easel takes any model to stand on its ledge. Tin likewise
 * serves as both jar and paint tin.
 */
#include "world/props/studio.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

Model StretchedCanvas(Motif motif, Vec2 size) {
  // The picture is 0.02 smaller than the canvas each way, which leaves a linen edge of 0.01 all
  // round.
  return Box({size.x, size.y, 0.03F}, Linen) + Poster(motif, size - 0.02F).At(0, size.y / 2, 0.012F);
}

Model Easel(const Model& canvas) {
  const Model front = Rod({0.34F, 0, 0}, {0.06F, 1.85F, 0}, 0.03F, Pine).MirroredX() +
                      Box({0.75F, 0.04F, 0.1F}, Pine).At(0, 0.78F, 0.05F) + canvas.At(0, 0.82F, 0.05F);
  // The canvas is joined to the frame before the pitch, so both lean together. Nine degrees carry
  // the top back by about 0.29, from z = 0.22 to -0.07, where the rear leg meets it.
  return front.Pitched(-9).At(0, 0, 0.22F) + Rod({0, 0, -0.45F}, {0, 1.75F, -0.08F}, 0.03F, Pine);
}

Model CanvasStack(Motif front) {
  return StretchedCanvas(Motif::Blank, {0.8F, 1}).Pitched(-9) +
         StretchedCanvas(Motif::Hills, {0.9F, 0.7F}).Pitched(-13).At(0.12F, 0, 0.1F) +
         StretchedCanvas(front, {0.5F, 0.6F}).Pitched(-16).At(-0.12F, 0, 0.2F);
}

Model BrushJar() {
  Model jar = Tin(Ice, 0.15F);
  for (int i = 0; i < 3; ++i)
    jar += TaperedTube({{0, 0.1F, 0}, {0.08F, 0.36F, 0}}, 0.008F, 0.018F, AnyColor(1, i), 3).Turned(120 * float(i));
  return jar;
}

// The third tin rests on the other two, so its 0.16 must match Tin's default height.
Model PaintTins() { return Tin(Red) + Tin(Blue).At(0.16F, 0, 0.03F) + Tin(Yellow).At(0.08F, 0.16F, 0.015F); }

Model PaintSplashes(int seed) {
  Model splashes;
  for (int i = 0; i < 7; ++i) {
    // Every splash lies 0.001 above the last, so that overlapping ones don't share a plane.
    splashes +=
        Disc(0.04F + Scatter(seed, i) * 0.07F, AnyColor(seed, i), 5)
            .Pitched(-90)
            .At(Scatter(seed + 1, i) * 1.2F - 0.6F, 0.014F + 0.001F * float(i), Scatter(seed + 2, i) * 1.2F - 0.6F);
  }
  return splashes;
}

Model PlasterBust() {
  return Lathe({{0.08F, 0}, {0.05F, 0.07F}, {0.17F, 0.18F}, {0.04F, 0.25F}}, White, 6).Scaled({1, 1, 0.6F}).Shaded() +
         Ellipsoid({0.08F, 0.1F, 0.085F}, White, 6).Up(0.33F);
}

}  // namespace ondrevo::props
