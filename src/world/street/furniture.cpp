/*
 * Builds the street's props as models put together from simple solids, which are shaped around the
 * origin, moved into place and joined with +. Heights count up from the ground at zero, and an
 * Era, where one is taken, picks the shape or the paint. The lamp's arms and its glow are both
 * placed from kLampBulb, so they stay together if that point moves.
 */
#include "world/street/furniture.h"

#include "engine/render/particles.h"

namespace ondrevo::street {
namespace {

using namespace palette;

constexpr Color kLampGreen = Rgb(0x37474a);

// Each pair is a radius and a height, from the foot upwards; the last radius of 0 closes the top.
Model Post() {
  return Lathe({{0.15F, 0},
                {0.13F, 0.12F},
                {0.09F, 0.2F},
                {0.08F, 0.75F},
                {0.1F, 0.8F},
                {0.048F, 0.92F},
                {0.036F, 3.1F},
                {0.07F, 3.18F},
                {0, 3.36F}},
               kLampGreen, 6);
}

// The arm is modelled in the post's own coordinates, so it can be added to Post() without being
// moved. In the present the tube ends 0.24 above the bulb, just under the shade's top at 0.05 +
// 0.2 = 0.25.
Model LampArm(Era era) {
  if (era == Era::Present) {
    const Model shade = Lathe({{0.27F, 0}, {0.2F, 0.11F}, {0.05F, 0.2F}, {0, 0.2F}}, Slate);
    return Tube(Curve({0, 2.6F, 0}, {0, 3.5F, 0.25F}, kLampBulb + kUp * 0.24F), 0.028F, kLampGreen, 4) +
           (shade.Up(0.05F) + Ellipsoid({0.2F, 0.11F, 0.2F}, Lamplight).Up(0.04F).Glowing()).At(kLampBulb);
  }
  const Model glass = Taper({0.17F, 0.17F}, {0.3F, 0.3F}, 0.32F, Lamplight).Glowing().Vivid(0.5F);
  // The bar follows one corner of the glass, from half of 0.17 at the bottom to half of 0.3 at the
  // top, and is then copied to the other three.
  const Model bars = Rod({0.085F, 0, 0.085F}, {0.15F, 0.32F, 0.15F}, 0.014F, kLampGreen, 3).Around(4);
  const Model lantern = glass + bars + Taper({0.38F, 0.38F}, {0.06F, 0.06F}, 0.16F, kLampGreen).Up(0.32F) +
                        Taper({0.04F, 0.04F}, {0.2F, 0.2F}, 0.06F, kLampGreen).Up(-0.06F);
  // Lowering the lantern by half the glass's height of 0.32 centres the glass on the bulb. The
  // roof then peaks 0.32 above the bulb and hides the tube's end at 0.3.
  return Tube(Curve({0, 2.7F, 0}, {0, 3.7F, 0.7F}, kLampBulb + kUp * 0.3F), 0.024F, kLampGreen, 4) +
         Torus(0.13F, 0.016F, kLampGreen, 8, 3).Rolled(90).At(0, 3.06F, 0.15F) + lantern.At(kLampBulb - kUp * 0.16F);
}

/// A lump of leaves, sunny above and dark below.
Model Foliage(Vec3 radii, Color leaves, int sides = 7) {
  // The height from -radii.y to radii.y becomes a blend from 0 to 1, so the middle gets an even
  // mix of the dark and the sunny colour.
  return Ellipsoid(radii, leaves, sides).Painted([=](const Vertex& vertex) {
    return Mix(Darker(leaves, 0.35F), Mix(leaves, Butter, 0.22F), vertex.position.y / radii.y * 0.5F + 0.5F);
  });
}

Model Newspaper() {
  // Print lies 0.004 in front of the page, since surfaces in the same plane would flicker through
  // each other.
  return Quad({0.28F, 0.36F}, Paper) + Quad({0.22F, 0.05F}, Ink).At(0, 0.12F, 0.004F) +
         Quad({0.1F, 0.12F}, Slate).At(0.06F, 0, 0.004F) +
         Quad({0.09F, 0.02F}, Grey).At(-0.06F, 0.04F, 0.004F).Repeated(4, {0, -0.05F, 0});
}

}  // namespace

Model Bench(Era era) {
  constexpr float kLength = 1.6F;
  const Color wood = era == Era::Past ? Walnut : Teak;
  const Model slat = Box({kLength, 0.035F, 0.12F}, wood);
  const Model end = Tube({{0, 0, 0.22F}, {0, 0.4F, 0.2F}, {0, 0.62F, 0.22F}, {0, 0.66F, 0.1F}, {0, 0.64F, -0.28F}},
                         0.024F, kLampGreen, 4) +
                    Tube({{0, 0, -0.32F}, {0, 0.4F, -0.23F}, {0, 0.92F, -0.34F}}, 0.026F, kLampGreen, 4);

  // The back's slats rise by 0.135 and step back by 0.028 each, to follow the lean of the rear
  // tube.
  return slat.At(0, 0.41F, -0.13F).Repeated(3, {0, 0, 0.14F}) +
         slat.Pitched(78).At(0, 0.58F, -0.25F).Repeated(3, {0, 0.135F, -0.028F}) +
         end.At(kLength / 2 - 0.06F, 0, 0).MirroredX();
}

Model StreetLamp(Era era) { return Post() + LampArm(era); }
// StreetLamp already brings the post, so only the second arm is added, turned to the opposite
// side.
Model TwinLamp() { return StreetLamp(Era::Past) + LampArm(Era::Present).Turned(180); }

// The disc faces along z; a caller who wants it flat on the ground has to pitch it by -90, as
// LampGlow does.
Model SoftDisc(float radius, Color color, int sides) {
  constexpr float kShoulder = 0.45F;
  const Model cap = Lathe({{radius, 0}, {radius * kShoulder, 0}, {0, 0}}, color, sides).Pitched(90);
  return cap.Painted([=](const Vertex& vertex) {
    // The colour is set at vertices only, so the ring at kShoulder shapes the fade: there inward
    // is 0.55 and the alpha 0.55 * sqrt(0.55), about 0.41 of the full value. The max keeps
    // rounding at the rim from passing a negative number to sqrt.
    const float inward = std::max(1 - glm::length(vertex.position) / radius, 0.F);
    return WithAlpha(color, color.a * inward * std::sqrt(inward));
  });
}

Model LampGlow() {
  constexpr float kHeight = kLampBulb.y;
  // Expects heights measured from the bulb, so the cone is painted before it is moved there. Alpha
  // is 0.27 at the bulb, a quarter of that at the middle ring and 0 at the ground.
  const auto thinning = [](const Vertex& vertex) {
    const float high = 1 + vertex.position.y / kHeight;
    return WithAlpha(kLampColor, 0.27F * high * high);
  };
  const Model cone = Lathe({{1.15F, -kHeight}, {0.64F, -kHeight / 2}, {0.14F, 0}}, kLampColor, 12).Painted(thinning);
  // After the move to the bulb the pool lies 0.06 above the ground, clear of its surface.
  const Model pool = SoftDisc(2.3F, WithAlpha(kLampColor, 0.62F)).Pitched(-90).Up(0.06F - kHeight);
  return (cone + pool).At(kLampBulb).Vivid(0.55F);
}

Model Hydrant(Era era) {
  const Color paint = era == Era::Past ? Iron : Red;
  // The cylinder is first lowered by half its length, so that rolling it leaves equal stubs on
  // both sides of the body.
  return Lathe({{0.14F, 0}, {0.1F, 0.06F}, {0.1F, 0.46F}, {0.135F, 0.48F}, {0.09F, 0.6F}, {0, 0.67F}}, paint, 7) +
         Cylinder(0.05F, 0.34F, Darker(paint), 5).Up(-0.17F).Rolled(90).Up(0.36F);
}

Model Bin(Era era) {
  if (era == Era::Past)
    return Lathe({{0.2F, 0}, {0.25F, 0.6F}, {0.28F, 0.61F}, {0.1F, 0.7F}, {0, 0.75F}}, Steel).Shaded();
  // At height 0.45 the slanted front is about 0.23 from the middle, so the disc at 0.24 sits just
  // clear of it.
  return Taper({0.36F, 0.4F}, {0.46F, 0.5F}, 0.72F, Teal).Shaded() +
         Slab({0.5F, 0.07F, 0.54F}, Darker(Teal)).Up(0.72F) + Disc(0.09F, White, 6).At(0, 0.45F, 0.24F);
}

Model Bollard(Era era) {
  return Lathe({{0.07F, 0}, {0.055F, 0.45F}, {0.08F, 0.52F}, {0, 0.62F}}, era == Era::Past ? Iron : Slate, 5);
}

Model PostBox() {
  return Lathe({{0.24F, 0}, {0.21F, 0.15F}, {0.21F, 0.95F}, {0.26F, 0.98F}, {0.16F, 1.1F}, {0, 1.14F}}, Blue).Shaded() +
         Quad({0.14F, 0.03F}, Ink).At(0, 0.84F, 0.2F) + Quad({0.12F, 0.16F}, Paper).At(0, 0.62F, 0.2F);
}

Model NewspaperStand(Era era) {
  // It is seen from all round, so it has papers on both sides.
  if (era == Era::Past) {
    // The two repeats multiply into four papers, at 0.17 and -0.17 across and at 0.4 and 0.84 up.
    const Model board = Box({0.76F, 1.1F, 0.03F}, Walnut) +
                        Newspaper().At(0.17F, 0.4F, 0.025F).Repeated(2, {-0.34F, 0, 0}).Repeated(2, {0, 0.44F, 0});
    const Model bundle = Slab({0.3F, 0.1F, 0.4F}, Paper);
    // Pitching carries the top of the 1.1 high board about 0.25 inwards, so from 0.27 out it
    // nearly meets its mirrored twin.
    return board.Pitched(-13).At(0, 0, 0.27F).MirroredZ() + (bundle + bundle.Turned(14).Up(0.1F)).At(0.62F, 0, 0.1F);
  }
  const auto box = [](Color paint) {
    const Model front = Quad({0.36F, 0.44F}, Ink).At(0, 0.72F, 0.212F) + Newspaper().At(0, 0.72F, 0.217F);
    return BevelBox({0.46F, 0.72F, 0.42F}, paint, 0.03F).Up(0.34F) + Taper({0.3F, 0.3F}, {0.1F, 0.1F}, 0.34F, Iron) +
           front.Around(2);
  };
  return box(Red).At(-0.25F, 0, 0) + box(Mustard).At(0.25F, 0, 0);
}

Model BusStopSign() {
  const Model bus = Quad({0.26F, 0.14F}, Ink) +
                    Quad({0.05F, 0.05F}, White).At(-0.08F, 0.025F, 0.003F).Repeated(3, {0.08F, 0, 0}) +
                    Disc(0.03F, Ink, 6).At(0.075F, -0.08F, 0).MirroredX();
  const Model face = Disc(0.26F, Red, 12) + Disc(0.2F, White, 12).At(0, 0, 0.004F) + bus.At(0, 0.01F, 0.008F);
  // The face stands 0.03 out, beyond the pole's radius of 0.025 at the top, and is repeated on the
  // back to be read from both directions.
  return Cone(0.04F, 0.025F, 2.1F, Iron, 5) + face.At(0, 2.25F, 0.03F).Around(2) +
         Box({0.28F, 0.38F, 0.09F}, Paper).Up(1.2F);
}

Model DogHouse() {
  std::vector<Vec2> door = ArcPoints({0, 0.38F}, 0.21F, 0, 180, 5);
  // The arc runs from the right side over the top to the left, so the lower left corner must come
  // before the lower right one or the outline would cross itself.
  door.insert(door.end(), {{-0.21F, 0.03F}, {0.21F, 0.03F}});
  // Moved out by 0.34 before the roll, the slab reaches 0.02 past the ridge, so the two halves
  // overlap there without a gap.
  const Model roof = Slab({0.72F, 0.05F, 1.14F}, Red).At(0.34F, 0, 0).Rolled(-37).Up(0.97F).MirroredX();
  const Model bowl = Lathe({{0.13F, 0}, {0.11F, 0.07F}, {0, 0.04F}}, Steel);
  return Extrude({{-0.42F, 0}, {0.42F, 0}, {0.42F, 0.66F}, {0, 0.97F}, {-0.42F, 0.66F}}, 0.95F, Birch).Shaded() + roof +
         Polygon(door, Ink).At(0, 0, 0.48F) + Quad({0.24F, 0.07F}, White).At(0, 0.72F, 0.48F) + bowl.At(0.5F, 0, 0.75F);
}

Model PicketFence(float length) {
  constexpr float kSpacing = 0.2F;
  const Model picket = Polygon({{-0.05F, 0}, {0.05F, 0}, {0.05F, 0.6F}, {0, 0.68F}, {-0.05F, 0.6F}}, White).TwoSided();
  // The division is cut to a whole number and one picket is added for the start: a length of 2.5
  // gives 13 pickets, the last one 0.1 before the rail's end.
  return picket.At(-length / 2, 0, 0.02F).Repeated(int(length / kSpacing) + 1, {kSpacing, 0, 0}) +
         Box({length, 0.05F, 0.02F}, Linen).Up(0.18F).Repeated(2, {0, 0.28F, 0});
}

Model Railings(float length) {
  constexpr float kSpacing = 0.4F;
  const Model bar = Polygon({{-0.035F, 0}, {0.035F, 0}, {0, 1.35F}}, Iron).TwoSided();
  // Bars are counted as in PicketFence. They are flat, hence two-sided, and their feet stand
  // inside the stone base.
  return bar.At(-length / 2, 0, 0).Repeated(int(length / kSpacing) + 1, {kSpacing, 0, 0}) +
         Quad({length, 0.05F}, Iron).TwoSided().Up(0.95F) + Box({length, 0.22F, 0.2F}, Stone);
}

Model Hedge(float length) {
  // The middle tier is 0.1 longer than asked, so the hedge bulges 0.05 past each end.
  return Tiers({{length, 0, 0.7F}, {length + 0.1F, 0.55F, 0.85F}, {length - 0.3F, 0.8F, 0.5F}}, Leaf).Shaded(0.45F);
}

Model FlowerBed(Color petals) {
  // The fixed seed gives each bed the same scatter of flowers; only the petals' colour differs
  // between calls.
  Dice dice(2);
  Model bed = Taper({1.3F, 0.45F}, {1.4F, 0.52F}, 0.3F, Stone).Shaded() +
              Foliage({0.3F, 0.2F, 0.24F}, Leaf, 5).At(-0.42F, 0.36F, 0).Repeated(3, {0.42F, 0, 0});
  for (int i = 0; i < 10; ++i) {
    bed += Lathe({{0, -0.04F}, {0.075F, 0}, {0, 0.04F}}, petals, 3)
               .At(-0.58F + 0.13F * float(i), dice.Float(0.48F, 0.58F), dice.Float(-0.16F, 0.16F));
  }
  return bed;
}

// The tree is modelled about 1 high, with its crown ending at 0.78 + 0.2, and scaled last, so
// thickness grows with height. The same seed repeats the same tree.
Model Tree(float height, Color leaves, unsigned seed) {
  constexpr int kClumps = 4;
  Dice dice(seed);
  Model tree = TaperedTube({{0, 0, 0}, {0.01F, 0.25F, 0}, {-0.01F, 0.55F, 0}}, 0.034F, 0.018F, Walnut, 4) +
               Foliage({0.23F, 0.2F, 0.23F}, leaves).Up(0.78F);
  for (int i = 0; i < kClumps; ++i) {
    const float size = dice.Float(0.15F, 0.21F);
    tree += Foliage({size, size * 0.85F, size}, Darker(leaves, dice.Float(0, 0.2F)), 6)
                .At(dice.Float(0.13F, 0.19F), dice.Float(0.48F, 0.7F), 0)
                .Turned(360 * float(i) / kClumps + dice.Float(0, 30));
  }
  return tree.Scaled(height);
}

Model Poplar(float height, Color leaves) {
  const Model crown =
      Lathe({{0, 0.12F}, {0.12F, 0.26F}, {0.125F, 0.5F}, {0.07F, 0.82F}, {0, 1}}, leaves, 6).Shaded(0.45F);
  // The trunk ends at 0.2, inside the crown that starts at 0.12, so no gap shows between them.
  return (Rod({0, 0, 0}, {0, 0.2F, 0}, 0.02F, Walnut) + crown).Scaled(height);
}

}  // namespace ondrevo::street
