/*
 * Builds toys from simple solids and flat shapes. Symmetrical ones are drawn as one half or one
 * corner and mirrored, and repeated parts are made once, by a local model or a lambda, then placed
 * several times. Colouring by position is done before the toy is tilted, so the pattern tilts with
 * it.
 */
#include "world/props/toys.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Teddy(Color fur) {
  // One side's leg, arm and ear, mirrored together at the end. The ear is a bare disc and needs
  // both sides to be seen from behind.
  const Model limbs = TaperedTube({{0.06F, 0.05F, 0}, {0.13F, 0.04F, 0.17F}}, 0.05F, 0.035F, fur, 4) +
                      TaperedTube({{0.07F, 0.2F, 0}, {0.17F, 0.12F, 0.06F}}, 0.04F, 0.025F, fur, 3) +
                      Disc(0.04F, Darker(fur), 5).TwoSided().At(0.075F, 0.39F, 0);
  return Ellipsoid({0.11F, 0.13F, 0.1F}, fur, 5).Up(0.12F) + Sphere(0.095F, fur, 6).Up(0.31F) +
         Disc(0.035F, Cream, 5).At(0, 0.295F, 0.09F) + limbs.MirroredX();
}

Model Ball(Color color, float radius) {
  // The band is white within a quarter of the radius of the equator, so for a radius of 0.13 where
  // y is within 0.0325 of the centre. That test only works while the ball is still centred on the
  // origin, before the roll and the lift.
  const auto banded = [=](const Vertex& vertex) { return std::abs(vertex.position.y) < radius / 4 ? White : color; };
  return Sphere(radius, color, 7).Painted(banded).Rolled(35).Up(radius);
}

Model ToyBricks() {
  const auto block = [](Color color) { return Box(Vec3(0.12F), color); };
  return block(Red).At(-0.07F, 0, 0) + block(Blue).Turned(15).At(0.08F, 0, 0) + block(Yellow).Turned(-10).Up(0.12F) +
         block(Leaf).Turned(40).At(0.3F, 0, 0.12F);
}

Model ToyPlane(Color color) {
  const Model wing = Box({0.5F, 0.014F, 0.1F}, color).At(0, -0.035F, 0.06F);
  // The body is turned on an upright axis, and the pitch lays it down with its nose at z = 0.2,
  // where the propeller sits. One wing makes both main wings, 0.1 apart, and a smaller copy makes
  // the tailplane.
  return Lathe({{0, -0.24F}, {0.05F, 0.05F}, {0.045F, 0.16F}, {0, 0.2F}}, color, 5).Pitched(90) + wing + wing.Up(0.1F) +
         wing.Scaled(0.42F).At(0, 0.015F, -0.21F) +
         Extrude({{0.12F, 0}, {0.24F, 0}, {0.23F, 0.11F}}, 0.012F, White).Turned(90) +
         Quad({0.18F, 0.025F}, Cream).TwoSided().Rolled(35).At(0, 0, 0.2F);
}

Model ToyTrain() {
  // One wheel becomes four by mirroring both ways. Its centre is as high as its radius, so it
  // touches the floor.
  const Model wheels = Disc(0.04F, Ink, 6).At(0.07F, 0.04F, 0.055F).MirroredX().MirroredZ();
  const auto wagon = [&](Color color) { return Box({0.22F, 0.09F, 0.1F}, color).Up(0.03F) + wheels; };
  // The vehicles are 0.22 long and placed 0.26 apart, which leaves 0.04 between them.
  return (wagon(Forest) + Box({0.09F, 0.1F, 0.1F}, Red).At(-0.065F, 0.12F, 0) +
          Rod({0.07F, 0.12F, 0}, {0.07F, 0.2F, 0}, 0.025F, Ink))
             .At(0.26F, 0, 0) +
         wagon(Yellow) + wagon(Blue).At(-0.26F, 0, 0);
}

Model RockingHorse(Color color) {
  const Model body = Extrude({{-0.3F, 0.36F},
                              {0.22F, 0.36F},
                              {0.3F, 0.62F},
                              {0.42F, 0.56F},
                              {0.47F, 0.63F},
                              {0.3F, 0.8F},
                              {0.2F, 0.76F},
                              {0.1F, 0.55F},
                              {-0.28F, 0.54F}},
                             0.14F, color);
  return body +
         Tube(Curve({-0.5F, 0.15F, 0.13F}, {0, -0.1F, 0.13F}, {0.5F, 0.15F, 0.13F}, 4), 0.028F, Red, 3).MirroredZ() +
         Legs({0.4F, 0.08F}, 0.32F, color, 0.04F, 0.09F).Up(0.06F) +
         Box({0.2F, 0.12F, 0.16F}, Red).At(-0.06F, 0.45F, 0) +
         TaperedTube({{-0.28F, 0.52F, 0}, {-0.42F, 0.3F, 0}}, 0.02F, 0.05F, Walnut, 3);
}

Model DollsHouse() {
  // The gable climbs 0.23 over 0.3, about 37 degrees, and the roof board is rolled to match. It
  // and the windows are mirrored for the other half.
  return Extrude({{-0.3F, 0}, {0.3F, 0}, {0.3F, 0.45F}, {0, 0.68F}, {-0.3F, 0.45F}}, 0.3F, Blush).Shaded() +
         Box({0.46F, 0.035F, 0.36F}, Wine).Rolled(-37).At(0.17F, 0.55F, 0).MirroredX() +
         Patch({0.1F, 0.18F}, Teal, {0, 0.09F, 0.15F}) +
         Patch({0.1F, 0.11F}, Navy, {0.17F, 0.14F, 0.15F}).Repeated(2, {0, 0.2F, 0}).MirroredX();
}

Model Kite(Color color) {
  // This holds the upper right and the lower left quarter. Its reflection fills the other two and
  // is painted separately, which gives the chequered pattern that a plain mirrored copy in one
  // colour would not.
  const Model half = Polygon({{0, 0.3F}, {0.24F, 0.08F}, {0, 0.08F}}, color) +
                     Polygon({{0, -0.4F}, {-0.24F, 0.08F}, {0, 0.08F}}, color);
  return (half + half.Scaled({-1, 1, 1}).Painted(Butter) +
          Disc(0.04F, color, 3).Up(-0.5F).Repeated(3, {0.05F, -0.12F, 0}))
      .Rolled(-15)
      .At(0, 0, 0.02F);
}

Model Skateboard(Color color) {
  return (Extrude(Arch({0.2F, 0.78F}, 0.1F), 0.025F, color) +
          Box({0.22F, 0.05F, 0.06F}, Butter).At(0, 0.13F, 0.04F).Repeated(2, {0, 0.45F, 0}))
      .Pitched(-12);
}

Model Punchbag() {
  // Everything lies below the origin. The rod runs down to -0.8, just past the tip of the bag at
  // -0.78, so the two join without a gap.
  return Rod({0, 0, 0}, {0, -0.8F, 0}, 0.014F, Steel, 3) +
         Lathe({{0, -1.85F}, {0.19F, -1.78F}, {0.19F, -0.92F}, {0, -0.78F}}, Wine, 7).Shaded();
}

}  // namespace ondrevo::props
