/*
 * Builds lamps and other lights, with glowing parts joined to plain stands, cords and arms. Shade
 * serves the lamps with a closed shade and has its origin at the middle of its lower edge, so each
 * lamp places it by that point. Standing lamps grow up from the origin, while hanging ones start
 * there and go down.
 */
#include "world/props/lamps.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

namespace {

Model Shade(float foot, float top, float height, Color color) {
  const auto litFromBelow = [=](const Vertex& vertex) {
    // The wall has vertices only at its two edges, so the lower ones take the light and the colour
    // fades upwards between them.
    return vertex.position.y < height / 2 ? Mix(color, Lamplight, 0.55F) : color;
  };
  // The disc is turned to face down and closes the shade from below.
  return (Lathe({{foot, 0}, {top, height}, {0, height}}, color, 8) + Disc(foot, Lamplight, 8).Pitched(90))
      .Painted(litFromBelow)
      .Glowing(0.8F);
}

}  // namespace

Model FloorLamp(Color shade) {
  // The shade starts at 1.42, below the pole's end at 1.45, so that the two connect.
  return Lathe({{0.18F, 0}, {0.025F, 0.06F}, {0.02F, 1.45F}}, Walnut, 5) + Shade(0.28F, 0.16F, 0.34F, shade).Up(1.42F);
}

Model ArcLamp(Color shade) {
  return Cylinder(0.16F, 0.05F, Charcoal, 6) +
         Tube(Curve({0, 0, 0}, {0, 2.4F, -0.1F}, {0, 1.95F, 0.7F}, 5), 0.018F, Steel, 3) +
         Shade(0.2F, 0.08F, 0.17F, shade).At(0, 1.79F, 0.7F);
}

Model TableLamp(Color shade, Color base) {
  return Lathe({{0.06F, 0}, {0.09F, 0.1F}, {0.02F, 0.27F}}, base, 5) + Shade(0.17F, 0.1F, 0.2F, shade).Up(0.26F);
}

Model DeskLamp(Color color) {
  return Lathe({{0.09F, 0}, {0, 0.04F}}, color, 6) +
         Tube({{0, 0, 0}, {-0.1F, 0.28F, 0}, {0.1F, 0.48F, 0}}, 0.015F, Steel, 3) +
         Shade(0.1F, 0.035F, 0.13F, color).Up(-0.11F).Rolled(35).At(0.1F, 0.48F, 0);
}

Model PendantLamp(Color shade, float drop) {
  // The shade is 0.2 high and its top meets the cord's end: with a drop of 0.5 it spans -0.7 to
  // -0.5.
  return Rod({0, -drop, 0}, {0, 0, 0}, 0.012F, Ink, 3) + Shade(0.28F, 0.08F, 0.2F, shade).Up(-drop - 0.2F);
}

Model PaperLantern(Color color) {
  return Rod({0, -0.25F, 0}, {0, 0, 0}, 0.012F, Ink, 3) +
         Ellipsoid({0.24F, 0.2F, 0.24F}, color, 11).Shaded(0.15F).Glowing(0.8F).Up(-0.42F);
}

Model BareBulb() {
  return Rod({0, -0.5F, 0}, {0, 0, 0}, 0.014F, Ink, 3) +
         Ellipsoid({0.06F, 0.08F, 0.06F}, Lamplight, 5).Glowing().Up(-0.56F);
}

Model Chandelier() {
  // An arm and its candle are made once, reaching out along +x, and then copied round the middle.
  const Model arm = Tube({{0, -0.52F, 0}, {0.2F, -0.62F, 0}, {0.36F, -0.48F, 0}}, 0.018F, Brass, 3) +
                    Lathe({{0.075F, 0}, {0.04F, 0.13F}}, Lamplight, 5).Glowing().At(0.36F, -0.48F, 0);
  return Lathe({{0, -0.68F}, {0.06F, -0.54F}, {0.015F, -0.4F}, {0.015F, 0}}, Brass, 4) + arm.Around(5);
}

Model Sconce(Color shade) {
  return Tube({{0, -0.14F, 0}, {0, -0.16F, 0.12F}, {0, 0, 0.14F}}, 0.016F, Brass, 3) +
         Lathe({{0.11F, -0.03F}, {0.06F, 0.14F}}, shade, 6).Glowing(0.8F).At(0, 0, 0.14F);
}

Model Candle() {
  return Lathe({{0.055F, 0}, {0.014F, 0.03F}, {0.025F, 0.14F}}, Brass, 4) +
         Rod({0, 0.14F, 0}, {0, 0.3F, 0}, 0.018F, White) +
         Lathe({{0, 0.3F}, {0.022F, 0.325F}, {0, 0.39F}}, Flame, 3).Glowing();
}

Model FairyLights(float width) {
  constexpr Color kBulbs[] = {Lamplight, Pink, Turquoise, Yellow};
  const std::vector<Vec3> string = Curve({-width / 2, 0, 0.02F}, {0, -0.45F, 0.02F}, {width / 2, 0, 0.02F}, 7);
  Model lights = Tube(string, 0.008F, Charcoal, 3);
  // Each point of the string gets a bulb, both ends included. A bulb hangs by its own radius, so
  // its upper edge touches the string, and the colours repeat after four.
  for (size_t i = 0; i < string.size(); ++i)
    lights += Disc(0.04F, kBulbs[i % 4], 5).Glowing().At(string[i] + Vec3(0, -0.04F, 0.01F));
  return lights;
}

}  // namespace ondrevo::props
