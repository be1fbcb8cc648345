/*
 * Builds fitted kitchen units, cookware and hearths. The counter and wall cupboard make one front
 * and repeat it every 0.5, so their width follows from the number of doors. Doors, knobs and dark
 * openings are layered before a body at set depths, and a change to a body's depth must be carried
 * over to them. Units meet at shared heights, such as kCounterHeight and kMantelHeight.
 */
#include "world/props/kitchen.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

Model Counter(int doors, Color color, Color top) {
  const float width = 0.5F * float(doors);
  const Model front = Panel({0.45F, 0.52F}, color).Up(0.38F) + Knob(Steel).At(0.15F, 0.55F, 0) +
                      Drawer({0.45F, 0.14F}, color).Up(0.75F);
  // The body and the slab add up to 0.85 + 0.05 = kCounterHeight. Fronts are centred as a row: 3
  // doors are 1.5 wide and sit at x = -0.5, 0 and 0.5.
  return Box({width, 0.85F, 0.54F}, Darker(color, 0.15F)).Shaded() + Slab({width + 0.02F, 0.05F, 0.6F}, top).Up(0.85F) +
         front.At(0.25F - width / 2, 0, 0.27F).Repeated(doors, {0.5F, 0, 0});
}

Model Sink() {
  // Unlike Patch, FlatPatch adds no film, so it is added here to lift the basin off the slab.
  return Slab({0.55F, 0.02F, 0.42F}, Silver) + FlatPatch({0.44F, 0.3F}, Slate).Up(0.02F + kFilm) +
         Tube({{0, 0, -0.2F}, {0, 0.26F, -0.2F}, {0, 0.3F, -0.1F}, {0, 0.22F, -0.03F}}, 0.02F, Silver, 3);
}

Model Cooker(Color color) {
  return Slab({0.6F, kCounterHeight, 0.58F}, color).Shaded() +
         Box({0.6F, 0.16F, 0.05F}, color).At(0, kCounterHeight, -0.26F) +
         Disc(0.09F, Ink, 6).Pitched(-90).At(0.14F, kCounterHeight + kFilm, 0.12F).MirroredX().MirroredZ() +
         Panel({0.5F, 0.5F}, color).At(0, 0.42F, 0.29F) + Patch({0.34F, 0.24F}, Ink, {0, 0.42F, 0.31F}) +
         Knob(Ink).At(-0.18F, 0.78F, 0.27F).Repeated(4, {0.12F, 0, 0});
}

Model OldFridge(Color color) {
  return Extrude(Arch({0.66F, 1.45F}, 0.14F, 5), 0.58F, color).Shaded() +
         Patch({0.66F, 0.02F}, Slate, {0, 0.22F, 0.29F}) + Box({0.04F, 0.24F, 0.04F}, Silver).At(0.24F, 0.8F, 0.31F);
}

Model TallFridge() {
  return Slab({0.64F, 1.8F, 0.6F}, Fog).Shaded() + Patch({0.64F, 0.02F}, Slate, {0, 0.68F, 0.3F}) +
         Patch({0.03F, 0.36F}, Slate, {0.25F, 1, 0.3F}) + Patch({0.17F, 0.22F}, Butter, {-0.1F, 1.4F, 0.3F}) +
         Patch({0.2F, 0.15F}, Pink, {0, 1.1F, 0.3F});
}

Model WallCupboard(int doors, Color color) {
  const float width = 0.5F * float(doors);
  const Model door = Panel({0.45F, 0.54F}, color) + Knob(Steel).At(0.15F, -0.17F, 0);
  // Hangs on a wall, so the body is lowered by half its height and moved forward by half its
  // depth, leaving its back at z = 0.
  return Box({width, 0.6F, 0.3F}, Darker(color, 0.15F)).At(0, -0.3F, 0.15F) +
         door.At(0.25F - width / 2, 0, 0.3F).Repeated(doors, {0.5F, 0, 0});
}

Model HangingPans() {
  const auto pan = [](float radius, Color color) {
    return Patch({0.03F, 0.22F}, Iron, {0, -0.11F, 0.02F}) +
           Disc(radius, color, 8).Shaded().At(0, -0.18F - radius, 0.04F);
  };
  return Patch({0.85F, 0.04F}, Walnut, {0, 0, 0.01F}) + pan(0.14F, Copper).At(-0.26F, 0, 0) +
         pan(0.11F, Iron).At(0.04F, 0, 0) + pan(0.09F, Copper).At(0.28F, 0, 0);
}

Model CookingPot(Color color) {
  return Lathe({{0.12F, 0}, {0.14F, 0.14F}, {0.02F, 0.19F}, {0.025F, 0.22F}, {0, 0.22F}}, color, 6).Shaded();
}

Model Fireplace(bool lit, Color surround) {
  Model fireplace =
      Box({1.2F, 1.08F, 0.28F}, surround).Shaded() + Taper({1.24F, 0.3F}, {1.4F, 0.38F}, 0.07F, surround).Up(1.08F) +
      Patch({0.86F, 0.9F}, Brick, {0, 0.45F, 0.14F}) + Polygon(Arch({0.62F, 0.76F}, 0.2F), Ink).At(0, 0, 0.15F) +
      Slab({1.3F, 0.05F, 0.3F}, Slate).At(0, 0, 0.25F) +
      Rod({-0.22F, 0.09F, 0.22F}, {0.22F, 0.13F, 0.25F}, 0.055F, Ebony);
  if (lit) {
    const Model flames = Polygon(
        {{-0.2F, 0}, {0.2F, 0}, {0.18F, 0.26F}, {0.09F, 0.17F}, {0.01F, 0.46F}, {-0.08F, 0.2F}, {-0.16F, 0.32F}},
        Orange);
    // The smaller, paler copy shrinks towards the origin, so both flames share the same base. At z
    // = 0.17 they burn between the dark opening and the middle of the log.
    fireplace += (flames + flames.Scaled(0.55F).Painted(Butter).At(0, 0, kFilm)).Glowing().At(0, 0.1F, 0.17F);
  }
  return fireplace;
}

Model IronStove() {
  // The legs reach 0.2, a little above the body's lowest edge at 0.16, so that no gap shows.
  return Legs({0.26F, 0.26F}, 0.2F, Iron, 0.04F, 0.05F) +
         Lathe({{0.2F, 0.16F}, {0.28F, 0.45F}, {0.2F, 0.78F}, {0.26F, 0.84F}, {0, 0.85F}}, Iron, 6).Turned(30) +
         Patch({0.13F, 0.12F}, Flame, {0, 0.45F, 0.25F}).Glowing() +
         Tube({{0, 0.8F, 0}, {0, 2.3F, 0}, {0, 2.45F, -0.12F}, {0, 2.45F, -0.3F}}, 0.075F, Charcoal);
}

Model Radiator(Color color) {
  // The feet end 0.01 inside the body. Seven dark stripes run from x = -0.33 to 0.33.
  return Pad({0.84F, 0.62F, 0.12F}, color).Up(0.12F) + Legs({0.7F, 0.04F}, 0.13F, Grey) +
         Patch({0.03F, 0.48F}, Darker(color, 0.4F), {-0.33F, 0.42F, 0.06F}).Repeated(7, {0.11F, 0, 0});
}

}  // namespace ondrevo::props
