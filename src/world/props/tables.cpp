/*
 * Builds tables by setting a top on legs or a stem whose height is worked out from that of the
 * top. Desk and DressingTable start from a Table and fit their drawers beneath it, so they depend
 * on its default height and the thickness of its top.
 */
#include "world/props/tables.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Table(Vec2 size, Color wood, float height) {
  return Legs(size - 0.16F, height - 0.05F, Darker(wood), 0.05F) +
         Slab({size.x, 0.05F, size.y}, wood).Up(height - 0.05F);
}

Model ClothTable(Vec2 size, Color cloth, Color hem) {
  // The cloth widens downwards from `size` to this, and the hem takes the same measure so that the
  // two meet at y = 0.55. The cloth's 0.2 then brings the top to 0.75.
  const Vec2 flared = size + 0.06F;
  return Legs(size - 0.2F, 0.55F, Walnut, 0.055F) + Box({flared.x, 0.04F, flared.y}, hem).WithoutFacing(kUp).Up(0.51F) +
         Taper(flared, size, 0.2F, cloth).Shaded(0.12F).Up(0.55F);
}

Model RoundTable(float radius, Color wood, float height) {
  return Lathe({{radius * 0.6F, 0}, {0.04F, 0.1F}, {0.055F, height - 0.04F}}, Darker(wood), 5) +
         Cylinder(radius, 0.04F, wood, 9).Up(height - 0.04F);
}

Model CoffeeTable(Color wood) {
  return Legs({0.6F, 0.26F}, 0.34F, Darker(wood), 0.035F, 0.07F) +
         Cylinder(0.5F, 0.04F, wood, 10).Scaled({1, 1, 0.58F}).Up(kCoffeeTableHeight - 0.04F);
}

Model Desk(Color wood) {
  const Model drawers = Box({0.4F, 0.45F, 0.52F}, Darker(wood, 0.15F)) +
                        Drawer({0.35F, 0.19F}, wood).At(0, 0.12F, 0.26F).Repeated(2, {0, 0.21F, 0});
  // The drawers fill the space from 0.25 to 0.7, which is the underside of the table's top.
  return Table({1.3F, 0.6F}, wood) + drawers.At(0.41F, 0.25F, 0);
}

Model Nightstand(Color wood) {
  return Legs({0.3F, 0.28F}, 0.26F, Darker(wood), 0.03F, 0.02F) + Carcass({0.38F, 0.3F, 0.34F}, wood).Up(0.25F) +
         Drawer({0.32F, 0.18F}, wood).At(0, 0.39F, 0.17F);
}

Model DressingTable(Color wood) {
  const Model mirror = Disc(0.3F, wood, 10) + Disc(0.255F, Glass, 10).Shaded(0.3F).At(0, 0, kFilm);
  return Table({1, 0.45F}, wood) + Box({0.86F, 0.15F, 0.38F}, Darker(wood, 0.12F)).Up(0.55F) +
         Drawer({0.38F, 0.11F}, wood).At(0.21F, 0.625F, 0.19F).MirroredX() +
         mirror.Scaled({1, 1.3F, 1}).At(0, 1.12F, -0.17F);
}

Model IroningBoard(Color cover) {
  // The arch stands on its base, so it is first lowered by half its length to centre it, and then
  // laid flat and turned along x. Half its thickness above 0.8 gives the 0.815 at which the iron
  // rests.
  const Model board = Extrude(Arch({0.34F, 1.2F}, 0.4F), 0.03F, cover).Up(-0.6F).Pitched(90).Turned(90).Up(0.8F);
  const Model iron = Extrude({{-0.11F, 0}, {0.13F, 0}, {0.05F, 0.08F}, {0.03F, 0.14F}, {-0.1F, 0.14F}}, 0.09F, Steel);
  return board + Rod({-0.4F, 0, 0.13F}, {0.3F, 0.79F, 0.08F}, 0.018F, Steel, 3).MirroredX().MirroredZ() +
         iron.At(-0.35F, 0.815F, 0);
}

}  // namespace ondrevo::props
