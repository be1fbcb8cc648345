/*
 * Builds the small models that people hold, each put together from coloured solids when it is
 * asked for, with nothing kept between calls. PropModel is the way in: it picks by Prop, assembles
 * the simpler things on the spot and leaves the longer ones to the helpers above it. Coordinates
 * are offsets from the model's own origin, and the closing At, Up or Rolled settles how the thing
 * lies about that point.
 */
#include "world/kit/shapes.h"
#include "world/people/body.h"

namespace ondrevo {
namespace {

using namespace palette;

/// Open towards the reader, who is at -z.
Model OpenPages(Vec2 leaf, Color cover) {
  // The cover fills z 0 to 0.01 and the paper z -0.012 to 0, so they touch without overlapping.
  // The paper has 0.94 of the leaf's width and 0.92 of its height, which leaves a rim of cover
  // showing.
  const Model half = BoxBetween({0, -leaf.y / 2, 0}, {leaf.x, leaf.y / 2, 0.01F}, cover) +
                     BoxBetween({0, -leaf.y * 0.46F, -0.012F}, {leaf.x * 0.94F, leaf.y * 0.46F, 0}, Paper);
  return half.Turned(16).MirroredX().At(0, 0.05F, 0.06F);
}

Model Newspaper() {
  const Model print = Quad({0.19F, 0.05F}, Ink).At(0.13F, 0.11F, 0) +
                      Quad({0.19F, 0.02F}, Grey).Repeated(5, {0, -0.04F, 0}).At(0.13F, 0.04F, 0);
  // The print takes the same Turned, MirroredX and At as the leaves in OpenPages; change one chain
  // alone and the lines leave the page. At z 0.013 it lies 0.003 outside the cover's face, on the
  // side away from the reader.
  return OpenPages({0.26F, 0.36F}, Paper) + print.At(0, 0, 0.013F).Turned(16).MirroredX().At(0, 0.05F, 0.06F);
}

Model Guitar() {
  const Model body = Cylinder(0.17F, 0.08F, Pine, 10) + Cylinder(0.125F, 0.078F, Pine, 10).At(0, 0, -0.19F);
  // Pitched(90) turns the cylinders' axis from y to z, and the shift of -0.04 centres their 0.08
  // of depth, so the front is at z 0.04. The disc and the dark strip sit at 0.043 to stay clear of
  // it.
  const Model upright = body.Shaded(0.6F).Pitched(90).At(0, 0, -0.04F) + Disc(0.048F, Ebony, 8).At(0, 0.13F, 0.043F) +
                        BoxBetween({-0.024F, 0.18F, 0.01F}, {0.024F, 0.62F, 0.048F}, Walnut) +
                        BoxBetween({-0.036F, 0.62F, 0.005F}, {0.036F, 0.73F, 0.04F}, Oak) +
                        Quad({0.11F, 0.025F}, Ebony).At(0, -0.05F, 0.043F);
  return upright.Rolled(68);
}

Model WateringCan() {
  return (Cone(0.095F, 0.08F, 0.18F, Steel).Up(-0.17F) + Rod({0, -0.13F, 0.07F}, {0, 0.02F, 0.27F}, 0.016F, Steel) +
          Cone(0.014F, 0.04F, 0.04F, Brass, 6).Pitched(55).At(0, 0.02F, 0.27F) +
          Tube(Curve({0, -0.12F, -0.09F}, {0, 0.12F, -0.2F}, {0, 0.01F, 0.02F}, 4), 0.012F, Steel, 4))
      .At(0, -0.02F, 0.11F);
}

Model ToyPlane() {
  return (Ellipsoid({0.04F, 0.045F, 0.2F}, Red, 6) + Box({0.44F, 0.014F, 0.1F}, Red).At(0, 0, 0.04F) +
          Box({0.17F, 0.012F, 0.05F}, Red).At(0, 0, -0.16F) + Box({0.012F, 0.09F, 0.05F}, Red).At(0, 0, -0.16F))
      .Up(0.08F)
      .Vivid();
}

}  // namespace

Model PropModel(Prop prop) {
  switch (prop) {
    case Prop::None:
      return {};
    case Prop::Book:
      return OpenPages({0.15F, 0.22F}, Wine);
    case Prop::Newspaper:
      return Newspaper();
    case Prop::Photo:
      return (Box({0.2F, 0.22F, 0.008F}, White) + Box({0.16F, 0.15F, 0.004F}, Denim).At(0, 0.05F, -0.005F))
          .At(0, -0.03F, 0.02F);
    case Prop::WineGlass:
      return (Lathe({{0, -0.05F}, {0.035F, -0.05F}, {0.007F, -0.04F}, {0.007F, 0.04F}}, Glass, 6) +
              Lathe({{0.007F, 0.04F}, {0.045F, 0.08F}, {0.04F, 0.13F}, {0, 0.13F}}, Wine, 6))
          .At(-0.02F, 0, 0.03F);
    case Prop::Beer:
      return (Cone(0.038F, 0.048F, 0.14F, Ochre, 6) + Cylinder(0.049F, 0.03F, White, 6).Up(0.14F))
          .At(-0.04F, -0.06F, 0.03F);
    case Prop::Bottle:
      return Lathe({{0, -0.12F}, {0.042F, -0.12F}, {0.042F, 0.06F}, {0.016F, 0.11F}, {0.016F, 0.18F}, {0, 0.18F}}, Moss,
                   6)
          .At(-0.03F, 0, 0.02F);
    case Prop::Mug:
      return Cylinder(0.048F, 0.1F, White, 7).At(-0.05F, -0.03F, 0.03F);
    case Prop::Fork:
      return Rod({0, 0, 0}, {-0.1F, 0, 0.09F}, 0.008F, Silver);
    case Prop::Cigarette:
      // A touch thick, so that it reads at the size people are seen.
      return Rod({0, 0.03F, 0}, {0, 0.05F, 0.12F}, 0.011F, White) +
             Sphere(0.015F, Flame, 4).At(0, 0.05F, 0.12F).Vivid();
    case Prop::Brush:
      return Rod({0, -0.02F, -0.06F}, {0, 0.06F, 0.17F}, 0.008F, Pine) +
             Ellipsoid({0.015F, 0.015F, 0.035F}, Red, 4).At(0, 0.065F, 0.19F);
    case Prop::Phone:
      return Box({0.07F, 0.14F, 0.014F}, Ink).At(-0.02F, -0.03F, 0.02F);
    case Prop::Guitar:
      return Guitar();
    case Prop::WateringCan:
      return WateringCan();
    case Prop::Parcel:
      return (BevelBox({0.34F, 0.26F, 0.26F}, Cardboard) + Box({0.05F, 0.266F, 0.266F}, Linen).Up(-0.003F))
          .At(0, -0.06F, 0.02F);
    case Prop::Bag:
      // The body starts at y -0.35 and is 0.25 high, so its top meets the strap's ends at -0.1.
      // The strap's middle passes through the origin, from which the bag hangs.
      return Taper({0.11F, 0.32F}, {0.07F, 0.28F}, 0.25F, Teak).At(0.02F, -0.35F, 0) +
             Tube({{0.02F, -0.1F, -0.07F}, {0, 0, 0}, {0.02F, -0.1F, 0.07F}}, 0.01F, Ebony, 3);
    case Prop::ToyPlane:
      return ToyPlane();
    case Prop::Cane:
      return Tube({{0, -0.79F, 0.04F}, {0, -0.03F, 0.04F}, {0, 0, 0}, {0, -0.02F, -0.07F}}, 0.015F, Walnut, 4);
  }
  // Reached only by a value that matches no case, and gives the same empty model as None.
  return {};
}

}  // namespace ondrevo
