/*
 * Builds the contents of a workshop from boxes, rods and flat outlines. Most of the numbers depend
 * on one another: parts that touch share a point or an angle, so moving one means moving its
 * partner. ToolBoard alone changes its look by a flag, and Planks derives each board from its
 * index.
 */
#include "world/props/workshop.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Workbench() {
  const Model vice =
      Box({0.16F, 0.14F, 0.22F}, Blue) + Rod({-0.12F, 0.05F, 0.14F}, {0.12F, 0.05F, 0.14F}, 0.014F, Silver, 3);
  // The top's surface is at 0.81 + 0.09 = 0.9. The vice is placed by `kCounterHeight` instead, so
  // the two have to agree. The legs go 0.01 into the top.
  return Box({0.09F, 0.82F, 0.09F}, Walnut).At(0.82F, 0, 0.25F).MirroredX().MirroredZ().Shaded() +
         Slab({1.9F, 0.09F, 0.65F}, Walnut).Up(0.81F) + Box({1.7F, 0.04F, 0.52F}, Oak).Up(0.2F) +
         Drawer({0.6F, 0.15F}, Oak).At(0.33F, 0.73F, 0.28F).MirroredX() + vice.At(0.75F, kCounterHeight, 0.22F);
}

Model ToolBoard(bool complete) {
  const Model saw = Polygon({{-0.06F, 0.2F}, {0.08F, 0.2F}, {0.02F, -0.34F}, {-0.06F, -0.34F}}, Silver) +
                    Polygon(Arch({0.16F, 0.15F}, 0.06F, 3), Rust).Up(0.2F);
  const Model hammer = Quad({0.04F, 0.4F}, Birch) + Quad({0.19F, 0.07F}, Silver).Up(0.235F);
  const Model spanner = Polygon({{-0.02F, -0.2F},
                                 {0.02F, -0.2F},
                                 {0.02F, 0.1F},
                                 {0.065F, 0.15F},
                                 {0.04F, 0.23F},
                                 {0, 0.15F},
                                 {-0.04F, 0.23F},
                                 {-0.065F, 0.15F},
                                 {-0.02F, 0.1F}},
                                Steel);
  const Model chisel = Quad({0.045F, 0.13F}, Red).Up(0.2F) + Quad({0.02F, 0.2F}, Silver).Up(0.035F);
  const Model square = Polygon({{0, 0}, {0.34F, 0}, {0.34F, 0.05F}, {0.05F, 0.05F}, {0.05F, 0.2F}, {0, 0.2F}}, Yellow);
  // These are the tools that can be away: the saw, the large spanner and three chisels. When
  // `complete` is false they stay in the model but are painted one dark green, so that each leaves
  // its outline on the board.
  const Model lent =
      saw.At(0.58F, 0, 0) + spanner.At(0.06F, 0.06F, 0) + chisel.At(-0.62F, 0, 0).Repeated(3, {0.12F, 0, 0});
  const Model kept = hammer.At(0.3F, 0, 0) + spanner.Scaled(0.75F).At(-0.14F, 0.1F, 0) + square.At(-0.62F, -0.35F, 0);
  return Panel({1.6F, 0.9F}, Forest) + (kept + (complete ? lent : lent.Painted(Darker(Forest, 0.5F)))).At(0, 0, 0.026F);
}

Model Toolbox(Color color) {
  return Slab({0.48F, 0.22F, 0.22F}, color, 0.05F).Shaded() +
         Tube({{-0.1F, 0.22F, 0}, {-0.08F, 0.28F, 0}, {0.08F, 0.28F, 0}, {0.1F, 0.22F, 0}}, 0.014F, Ink, 3);
}

Model Sawhorse() { return Legs({0.65F, 0.05F}, 0.55F, Oak, 0.045F, 0.15F) + Box({0.95F, 0.08F, 0.1F}, Pine).Up(0.52F); }

Model Planks() {
  Model planks;
  for (int i = 0; i < 3; ++i) {
    // The boards get shorter, 2.2, 1.9 and 1.6, and the first angle grows from -6 to -10. Each is
    // rotated before it is moved, so the feet stay 0.15 apart.
    planks += Box({0.15F, 2.2F - 0.3F * float(i), 0.03F}, i % 2 ? Oak : Birch)
                  .Rotated({-6.0F - 2 * float(i), 0, 2.0F * float(i - 1)})
                  .At(0.15F * float(i - 1), 0, 0.1F);
  }
  return planks;
}

Model Stepladder(Color color) {
  // One leg is mirrored into four. The front pair recedes by 0.32 over a height of 1.4, about 0.08
  // for each 0.35, and the treads step back by 0.085 to keep to that slope.
  return Rod({0.26F, 0, 0.35F}, {0.18F, 1.4F, 0.03F}, 0.032F, color).MirroredX().MirroredZ() +
         Box({0.42F, 0.035F, 0.1F}, color).At(0, 0.35F, 0.27F).Repeated(4, {0, 0.35F, -0.085F});
}

Model Birdhouse(Color roof) {
  // The roof boards follow the gable, which climbs 0.1 over 0.12, close to 40 degrees. The hole
  // lies at 0.095, just clear of the front at 0.09.
  return Extrude({{-0.1F, 0}, {0.1F, 0}, {0.12F, 0.2F}, {0, 0.3F}, {-0.12F, 0.2F}}, 0.18F, Birch) +
         Disc(0.04F, Ink, 6).At(0, 0.16F, 0.095F) +
         Box({0.22F, 0.025F, 0.24F}, roof).Rolled(-40).At(0.075F, 0.235F, 0).MirroredX();
}

Model Bicycle(Color color) {
  const Model wheel = Torus(0.32F, 0.026F, Ink, 14, 3).Pitched(90).At(0.52F, 0.34F, 0);
  // The bars share these named points, so moving one carries all the bars that meet there.
  const Vec3 pedals(-0.08F, 0.3F, 0);
  const Vec3 saddle(-0.24F, 0.82F, 0);
  const Vec3 head(0.36F, 0.82F, 0);
  const auto bar = [color](Vec3 from, Vec3 to) { return Rod(from, to, 0.024F, color, 3); };
  // The fork runs straight from the front hub to the handlebar and passes x = 0.3625 at y = 0.82,
  // so it meets the frame at `head`. If `head` or either end of the fork moves, that has to be
  // worked out again.
  return wheel.MirroredX() + bar(pedals, saddle) + bar(saddle, head) + bar(head, pedals) +
         bar(saddle, {-0.52F, 0.34F, 0}) + bar(pedals, {-0.52F, 0.34F, 0}) + bar({0.52F, 0.34F, 0}, {0.31F, 0.98F, 0}) +
         Rod({0.31F, 0.98F, -0.2F}, {0.31F, 0.98F, 0.2F}, 0.02F, Silver, 3) +
         Box({0.24F, 0.05F, 0.11F}, Walnut).At(saddle);
}

}  // namespace ondrevo::props
