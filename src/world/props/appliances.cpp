/*
 * Puts together household machines from simple shapes, each returned as one Model standing on the
 * origin with its front towards +z. Parts are joined with +, and a transform applies only to the
 * shape or bracketed group it follows. Flat details sit in thin layers before the surface behind
 * them, so moving a surface means moving its details too.
 */
#include "world/props/appliances.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

namespace {

Model LitScreen(Vec2 size, Vec3 centre) { return Patch(size, ScreenGlow, centre).Shaded(0.45F).Glowing(0.7F); }

}  // namespace

// The glowing disc at z = 0.23 must stay before the patch, which ends up at 0.224. Only the aerial
// rod is mirrored, as the call binds to it alone.
Model OldTelevision(Color wood) {
  return Legs({0.5F, 0.28F}, 0.38F, Ebony, 0.035F, 0.07F) + Slab({0.74F, 0.54F, 0.44F}, wood).Up(0.36F) +
         Patch({0.66F, 0.44F}, Sand, {0, 0.62F, 0.22F}) +
         Disc(0.23F, ScreenGlow, 12).Scaled({1.1F, 0.85F, 1}).Shaded(0.5F).Glowing(0.6F).At(0.06F, 0.62F, 0.23F) +
         Knob(Ebony, 0.035F).At(-0.25F, 0.56F, 0.205F).Repeated(2, {0, 0.14F, 0}) +
         Rod({0, 0.9F, 0}, {0.2F, 1.28F, 0}, 0.01F, Silver, 3).MirroredX();
}

Model FlatTelevision() {
  // The screen lies at z = 0.024, a film before the case, and the picture a further film out at
  // 0.028.
  return Taper({0.4F, 0.2F}, {0.06F, 0.04F}, 0.09F, Ink) + Box({1, 0.58F, 0.04F}, Ink).Up(0.08F) +
         LitScreen({0.94F, 0.52F}, {0, 0.37F, 0.02F}) +
         Polygon({{-0.47F, 0.11F}, {0.47F, 0.11F}, {0.47F, 0.25F}, {0.15F, 0.4F}, {-0.15F, 0.26F}, {-0.47F, 0.34F}},
                 Teal)
             .Glowing(0.5F)
             .At(0, 0, 0.028F);
}

Model OldTelephone(Color color) {
  // The dial leans back 25 degrees to follow the front of the body, which recedes 0.05 over a
  // height of 0.11.
  return Taper({0.22F, 0.2F}, {0.13F, 0.1F}, 0.11F, color) + Disc(0.045F, Cream, 6).Pitched(-25).At(0, 0.058F, 0.08F) +
         Tube({{-0.12F, 0.09F, 0}, {-0.1F, 0.15F, 0}, {0.1F, 0.15F, 0}, {0.12F, 0.09F, 0}}, 0.032F, color, 4);
}

Model Laptop() {
  return Box({0.36F, 0.02F, 0.25F}, Silver) +
         (Box({0.36F, 0.25F, 0.012F}, Silver) + LitScreen({0.32F, 0.2F}, {0, 0.13F, 0.006F}))
             .Pitched(-12)
             .At(0, 0.015F, -0.12F);
}

Model Typewriter() {
  // The outline is drawn from the side; the turn brings its low end, at x = -0.17, to the front.
  return Extrude({{-0.17F, 0}, {0.15F, 0}, {0.15F, 0.15F}, {0, 0.14F}, {-0.17F, 0.04F}}, 0.36F, Forest).Turned(90) +
         Rod({-0.23F, 0.16F, -0.1F}, {0.23F, 0.16F, -0.1F}, 0.035F, Ink) +
         Quad({0.22F, 0.22F}, White).TwoSided().Pitched(-12).At(0, 0.28F, -0.13F);
}

Model SewingMachine() {
  return Slab({0.46F, 0.04F, 0.22F}, Walnut) +
         Extrude({{-0.17F, 0.04F},
                  {-0.07F, 0.04F},
                  {-0.07F, 0.2F},
                  {0.11F, 0.2F},
                  {0.11F, 0.1F},
                  {0.18F, 0.1F},
                  {0.18F, 0.29F},
                  {-0.17F, 0.28F}},
                 0.08F, Ink) +
         Cylinder(0.08F, 0.025F, Brass, 6).Rolled(90).At(-0.18F, 0.22F, 0) +
         Rod({0, 0.28F, 0}, {0, 0.35F, 0}, 0.022F, Red);
}

Model DressForm(Color dress) {
  // The stand runs up to 0.6, inside the dress, whose hem is at 0.5. Only the dress is flattened
  // from front to back.
  return Lathe({{0.2F, 0}, {0.025F, 0.06F}, {0.025F, 0.6F}}, Walnut, 5) +
         Lathe({{0.34F, 0.5F}, {0.2F, 0.92F}, {0.12F, 1.08F}, {0.2F, 1.32F}, {0.17F, 1.42F}, {0.04F, 1.47F}}, dress, 7)
             .Scaled({1, 1, 0.75F})
             .Shaded() +
         Rod({0, 1.45F, 0}, {0, 1.58F, 0}, 0.045F, Linen);
}

}  // namespace ondrevo::props
