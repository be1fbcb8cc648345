/*
 * Builds seats facing +z, with their backs towards -z, from legs, pads, rods and extruded
 * outlines. Side pieces are made once and mirrored in x, and tilted parts are pitched before they
 * are moved, so they lean about their own base. Armchair is simply a Sofa with one seat; the
 * others are assembled on their own.
 */
#include "world/props/seating.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Chair(Color wood, Color seat) {
  const Model post = Rod({0.19F, kSeatHeight, -0.19F}, {0.19F, 0.92F, -0.25F}, 0.025F, wood, 3).MirroredX();
  const Model crest = Polygon(Arch({0.44F, 0.15F}, 0.06F, 3), wood).TwoSided().At(0, 0.82F, -0.225F);
  const Model rail = Quad({0.38F, 0.06F}, wood).TwoSided().At(0, 0.66F, -0.215F);
  return Legs({0.36F, 0.36F}, 0.4F, Darker(wood), 0.034F, 0.02F) + Pad({0.44F, 0.06F, 0.44F}, seat, 0.025F).Up(0.39F) +
         post + crest + rail;
}

Model ShellChair(Color color) {
  // A closed side view: along the upper surface from front to back, then back along the underside.
  // Extruding gives it width, and the turn by 90 takes its +x end to -z, where the back belongs.
  const std::vector<Vec2> side{{-0.22F, 0.45F}, {0.12F, 0.45F}, {0.19F, 0.54F}, {0.24F, 0.86F},
                               {0.28F, 0.85F},  {0.23F, 0.48F}, {0.14F, 0.4F},  {-0.2F, 0.41F}};
  return Extrude(side, 0.44F, color).Turned(90) + Legs({0.26F, 0.24F}, 0.41F, Birch, 0.025F, 0.08F);
}

Model OfficeChair(Color color) {
  return Rod({0, 0.1F, 0}, {0.28F, 0.02F, 0}, 0.025F, Ink, 3).Around(5) +
         Rod({0, 0.08F, 0}, {0, 0.4F, 0}, 0.035F, Steel) + Pad({0.46F, 0.08F, 0.46F}, color).Up(0.37F) +
         Rod({0, 0.4F, -0.22F}, {0, 0.7F, -0.28F}, 0.03F, Ink) +
         Extrude(Arch({0.42F, 0.42F}, 0.12F), 0.06F, color).At(0, 0.58F, -0.24F);
}

Model Stool(Color color, float height) {
  // The seat is 0.07 thick and ends exactly at `height`, while the legs reach 0.01 into it. The
  // height has to be well above 0.07.
  return Legs({0.18F, 0.18F}, height - 0.06F, Walnut, 0.028F, 0.06F) +
         Cylinder(0.19F, 0.07F, color, 7).Up(height - 0.07F);
}

Model Pouffe(Color color) { return Lathe({{0.2F, 0}, {0.28F, 0.15F}, {0.22F, 0.3F}, {0, 0.33F}}, color, 7).Shaded(); }

Model Cushion(Color color) {
  // Pushes points out most where x and z are both large and not at all on the axes, which turns
  // the round outline into four corners. At x = z = 0.134 the factor is about 1.12.
  const auto cornered = [](Vec3 p) { return p * (1 + 6.5F * std::abs(p.x * p.z)); };
  // Darkens by 0.3 at the seam, y = 0, fading to almost nothing at y = 0.09. It reads y as
  // thickness, so painting has to come before the cushion is pitched onto its edge.
  const auto plump = [color](const Vertex& vertex) { return Darker(color, 0.3F - 3.3F * std::abs(vertex.position.y)); };
  return Ellipsoid({0.19F, 0.09F, 0.19F}, color).Turned(22.5F).Warped(cornered).Painted(plump).Pitched(72).Up(0.17F);
}

Model Sofa(Color color, int seats) {
  constexpr float kSeatWidth = 0.62F;
  const float width = kSeatWidth * float(seats);
  const Model place = Pad({kSeatWidth - 0.01F, 0.15F, 0.62F}, Lighter(color, 0.1F)).At(0, 0.3F, 0.08F) +
                      Pad({kSeatWidth - 0.01F, 0.56F, 0.22F}, color, 0.09F).Pitched(-8).At(0, 0.34F, -0.25F);
  // Seats are centred as a row: two give a width of 1.24 and places at x = -0.31 and 0.31. The
  // arms, 0.18 wide and centred 0.08 beyond the seats, overlap them by 0.01.
  return Legs({width + 0.16F, 0.58F}, 0.14F, Walnut, 0.04F, 0.02F) +
         Box({width, 0.2F, 0.72F}, Darker(color, 0.25F)).Up(0.13F) +
         place.At((kSeatWidth - width) / 2, 0, 0).Repeated(seats, {kSeatWidth, 0, 0}) +
         Pad({0.18F, 0.5F, 0.76F}, color, 0.07F).At(width / 2 + 0.08F, 0.13F, 0).MirroredX();
}

Model Armchair(Color color) { return Sofa(color, 1); }

Model WingChair(Color color) {
  const Model wing =
      Extrude({{-0.02F, 0.6F}, {0.3F, 0.6F}, {0.36F, 1.1F}, {0.1F, 1.08F}, {0, 0.9F}}, 0.08F, Darker(color, 0.1F));
  // The cloth lies one film in front of the back's face, at half its thickness of 0.14, and is
  // joined to it before the tilt so that both lean together.
  const Model back = Extrude(Arch({0.66F, 0.9F}, 0.16F), 0.14F, color).Shaded(0.3F) +
                     Polygon({{-0.17F, 0.84F}, {0.17F, 0.84F}, {0.17F, 0.68F}, {0, 0.58F}, {-0.17F, 0.68F}}, Cream)
                         .At(0, 0, 0.07F + kFilm);
  return Legs({0.62F, 0.56F}, 0.2F, Ebony, 0.045F, 0.03F) + Box({0.6F, 0.14F, 0.68F}, Darker(color, 0.25F)).Up(0.18F) +
         Pad({0.56F, 0.15F, 0.6F}, Lighter(color, 0.12F)).At(0, 0.3F, 0.07F) + back.Pitched(-6).At(0, 0.3F, -0.25F) +
         (Pad({0.16F, 0.48F, 0.68F}, color, 0.07F).Up(0.18F) + wing.Turned(90)).At(0.35F, 0, 0).MirroredX();
}

Model RockingChair(Color wood, Color cushion) {
  const Model rocker = Tube(Curve({0.23F, 0.12F, -0.5F}, {0.23F, -0.07F, 0}, {0.23F, 0.1F, 0.42F}, 3), 0.028F, wood, 3);
  const Model arm = Tube({{0.24F, 0.42F, 0.2F}, {0.26F, 0.66F, 0.2F}, {0.22F, 0.68F, -0.25F}}, 0.028F, wood, 3);
  const Model spindle = Rod({-0.19F, 0.42F, -0.2F}, {-0.19F, 1.05F, -0.34F}, 0.02F, wood, 3);
  // The legs are raised by 0.04 to stand on the curved rockers. Four spindles at steps of 0.127
  // run from x = -0.19 to 0.191, and their tops end inside the crest rail.
  return (rocker + arm).MirroredX() + Legs({0.42F, 0.38F}, 0.36F, wood, 0.03F, 0.02F).Up(0.04F) +
         Pad({0.48F, 0.07F, 0.46F}, cushion).Up(0.38F) + spindle.Repeated(4, {0.127F, 0, 0}) +
         Extrude(Arch({0.5F, 0.16F}, 0.08F, 3), 0.04F, wood).At(0, 1, -0.335F);
}

Model Beanbag(Color color) {
  return Lathe({{0.36F, 0}, {0.46F, 0.1F}, {0.45F, 0.25F}, {0.3F, 0.42F}, {0, 0.42F}}, color, 10)
      .Warped([](Vec3 p) { return Vec3(p.x, p.y * (1 - p.z * 1.2F), p.z - p.y * 0.3F); })
      .Shaded();
}

}  // namespace ondrevo::props
