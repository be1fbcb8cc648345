/*
 * Builds household objects, each as a new model returned by value, from lathed profiles, tubes,
 * boxes and flat patches. Where a function takes a seed, its variety comes from passing that seed
 * and an index to Scatter and AnyColor, with no state kept between calls. Some objects are parts
 * of others: Bottles scales and lines up Bottle, and MantelClock carries a ClockFace. Shapes are
 * usually finished about their own origin and moved afterwards, so the order of the chained calls
 * matters.
 */
#include "world/props/small_things.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

// Fills the row from left to right until 0.05 or less is left, so it may end a little short of
// `width`, and a width of 0.05 or less gives an empty model. The last book is cut to the room that
// remains. With a width of 0.3, two books 0.1 thick end at x = 0.05, and the third can be at most
// 0.1 thick.
Model Books(float width, int seed) {
  Model row;
  int index = 0;
  for (float x = -width / 2; x < width / 2 - 0.05F; ++index) {
    const Vec3 size(std::min(0.06F + Scatter(seed, index) * 0.06F, width / 2 - x),
                    0.19F + Scatter(seed + 1, index) * 0.1F, 0.16F);
    const Model spine = Quad(size, AnyColor(seed, index)).At(0, size.y / 2, 0.08F).Shaded();
    // Only the outer books show their sides, so those between are just a spine. The second test is
    // the loop's own end condition applied to the next x, and the two must change together.
    const bool atEnd = index == 0 || x + size.x >= width / 2 - 0.05F;
    row += (atEnd ? Box(size, AnyColor(seed, index)).WithoutFacing(-kUp).Shaded() : spine).At(x + size.x / 2, 0, 0);
    x += size.x;
  }
  return row;
}

Model BookStack(int count, int seed) {
  Model stack;
  for (int i = 0; i < count; ++i) {
    // Each book is turned about its own middle before it is lifted. The lift equals the book's
    // thickness, so each lies on the one below.
    stack += Box({0.28F - Scatter(seed, i) * 0.06F, 0.055F, 0.19F}, AnyColor(seed, i))
                 .Turned(Scatter(seed + 1, i) * 40 - 20)
                 .Up(0.055F * float(i));
  }
  return stack;
}

Model Vase(Color color, float height) {
  // The profile is one unit tall and scaled as a whole, so a taller vase is wider too: at a height
  // of 0.26 its widest radius is 0.32 * 0.26, about 0.083.
  return Lathe({{0.18F, 0}, {0.32F, 0.4F}, {0.14F, 0.8F}, {0.2F, 1}}, color, 6).Scaled(height).Shaded();
}

Model Urn(Color color, Color ribbon) {
  const Color rim = Lighter(color, 0.25F);
  const Model body = Lathe({{0.075F, 0},
                            {0.075F, 0.018F},
                            {0.05F, 0.03F},
                            {0.036F, 0.05F},
                            {0.06F, 0.075F},
                            {0.095F, 0.12F},
                            {0.108F, 0.165F},
                            {0.1F, 0.2F},
                            {0.075F, 0.232F},
                            {0.052F, 0.248F},
                            {0.05F, 0.262F},
                            {0.064F, 0.27F},
                            {0.064F, 0.28F}},
                           color, 10)
                         .Shaded();
  // The lid starts at y = 0.28, where the body ends. The stem starts at 0.316, just inside the
  // lid, and reaches 0.33, where the knob begins.
  const Model lid = Lathe({{0.06F, 0.28F}, {0.052F, 0.3F}, {0.026F, 0.315F}, {0.014F, 0.318F}}, color, 10) +
                    Lathe({{0.018F, 0.33F}, {0.02F, 0.345F}, {0.012F, 0.356F}, {0, 0.358F}}, rim, 6) +
                    Cylinder(0.01F, 0.014F, rim, 5).Up(0.316F);
  // A band about the neck, tied in a bow at the front, its two ends lying down over the shoulder.
  Model bow = Lathe({{0.058F, 0.239F}, {0.056F, 0.264F}}, ribbon, 10) + Sphere(0.011F, ribbon).At(0, 0.252F, 0.058F);
  for (const float side : {-1.0F, 1.0F}) {
    bow += Sphere(0.016F, ribbon).Scaled({1.4F, 0.8F, 0.6F}).At(side * 0.024F, 0.256F, 0.056F);
    // These points follow the body's profile and must move with it. Each end is about 0.117 from
    // the axis, where the body's radius is about 0.108, which leaves room for the tube's own
    // 0.0085.
    bow += Tube({{side * 0.008F, 0.25F, 0.06F}, {side * 0.016F, 0.215F, 0.094F}, {side * 0.028F, 0.168F, 0.114F}},
                0.0085F, ribbon, 4);
  }
  return body + lid + bow;
}

Model Bottle(Color color) { return Lathe({{0.048F, 0}, {0.048F, 0.17F}, {0.016F, 0.23F}, {0.016F, 0.31F}}, color, 4); }

Model Bottles(int count, int seed) {
  constexpr Color kGlass[] = {Moss, Ochre, Wine, Ice, Forest, Rust, Turquoise};
  Model row;
  for (int i = 0; i < count; ++i) {
    // Steps of 3 through 7 colours use each one before any comes back: seed 0 gives 0, 3, 6, 2, 5,
    // 1, 4. The cast to an unsigned type keeps the index in range for a negative seed.
    const Model bottle = Bottle(kGlass[size_t(seed + i * 3) % std::size(kGlass)]);
    // Only the height is scaled, so the bottles keep their girth and the spacing of 0.14 holds.
    // Three of them stand at -0.14, 0 and 0.14.
    row += bottle.Scaled({1, 0.8F + Scatter(seed, i) * 0.4F, 1}).At(0.14F * (float(i) - float(count - 1) / 2), 0, 0);
  }
  return row;
}

// The profile turns back to the axis just below the rim, which closes the top with a shallow
// hollow and needs no inner wall.
Model Cup(Color color) { return Lathe({{0.035F, 0}, {0.05F, 0.09F}, {0, 0.085F}}, color, 5); }

Model WineGlass(Color drink) {
  return Lathe({{0.035F, 0}, {0.006F, 0.02F}, {0.008F, 0.08F}}, Ice, 3) +
         Lathe({{0.008F, 0.08F}, {0.045F, 0.12F}, {0.04F, 0.18F}}, drink, 4);
}

Model Plate(Color color, float radius) { return Disc(radius, color, 7).Pitched(-90).Up(0.012F); }

Model Teapot(Color color) {
  return Lathe({{0.06F, 0}, {0.1F, 0.07F}, {0.06F, 0.15F}, {0, 0.19F}}, color, 6).Shaded(0.15F) +
         TaperedTube({{0.07F, 0.05F, 0}, {0.18F, 0.16F, 0}}, 0.03F, 0.014F, color, 3) +
         Tube({{-0.07F, 0.13F, 0}, {-0.16F, 0.12F, 0}, {-0.08F, 0.04F, 0}}, 0.014F, color, 3);
}

Model FruitBowl(Color color) {
  return Lathe({{0.07F, 0}, {0.18F, 0.09F}, {0, 0.07F}}, color, 7) + Sphere(0.06F, Orange, 4).At(0.06F, 0.12F, 0.02F) +
         Sphere(0.06F, Red, 4).At(-0.06F, 0.12F, 0.04F) + Sphere(0.06F, Lime, 4).At(0, 0.14F, -0.05F);
}

Model Cake(Color icing) {
  return Lathe({{0.08F, 0}, {0.03F, 0.06F}, {0.2F, 0.08F}}, White, 6) + Cylinder(0.16F, 0.11F, icing).Up(0.08F) +
         Cylinder(0.1F, 0.08F, Cream, 6).Up(0.19F) + Sphere(0.03F, Red, 4).Up(0.29F);
}

Model Tin(Color color, float height) {
  return Lathe({{0.07F, 0}, {0.07F, height}}, color, 5) + Disc(0.07F, Silver, 5).Pitched(-90).Up(height);
}

Model ClockFace(float radius) {
  // The patch has its lower end at the origin, so rolling it swings the hand about the middle of
  // the dial.
  const auto hand = [radius](float length, float angle) {
    return Patch({radius * 0.13F, radius * length}, Ink, {0, radius * length / 2, kFilm}).Rolled(angle);
  };
  return Disc(radius, White, 14).At(0, 0, kFilm) + hand(0.55F, -55) + hand(0.8F, 60);
}

Model MantelClock(Color wood) {
  return Extrude({{-0.2F, 0},
                  {0.2F, 0},
                  {0.2F, 0.05F},
                  {0.12F, 0.1F},
                  {0.07F, 0.23F},
                  {-0.07F, 0.23F},
                  {-0.12F, 0.1F},
                  {-0.2F, 0.05F}},
                 0.1F, wood) +
         ClockFace(0.075F).At(0, 0.13F, 0.05F);
}

// Made one unit tall, plinth included, and scaled at the end, so the proportions hold at any
// height. The cup starts at 0.2, the top of the plinth.
Model Trophy(float height) {
  const Model cup = Lathe({{0.16F, 0.2F}, {0.05F, 0.3F}, {0.06F, 0.5F}, {0.24F, 0.68F}, {0.28F, 1}}, Yellow, 5) +
                    Tube({{0.24F, 0.92F, 0}, {0.46F, 0.88F, 0}, {0.2F, 0.62F, 0}}, 0.04F, Brass, 3).MirroredX();
  return (Box({0.42F, 0.2F, 0.42F}, Ebony) + cup).Scaled(height);
}

Model Globe() {
  // The colour depends on x and y alone, so points in front and behind with the same x and y
  // match. Painting comes before the roll, which tilts the pattern along with the ball.
  const auto continents = [](const Vertex& v) {
    return Scatter(int(v.position.x * 90), int(v.position.y * 70)) < 0.4F ? Lime : Blue;
  };
  return Lathe({{0.09F, 0}, {0.015F, 0.04F}, {0.015F, 0.12F}}, Brass, 5) +
         Sphere(0.14F, Blue, 7).Painted(continents).Rolled(20).Up(0.25F);
}

Model Papers(int seed) {
  Model papers;
  for (int i = 0; i < 4; ++i) {
    // Each sheet lies one film above the last, so that overlapping sheets never share a plane.
    papers += FlatPatch({0.2F, 0.28F}, i % 2 ? White : Linen)
                  .Turned(Scatter(seed, i) * 180)
                  .At(Scatter(seed + 1, i) * 0.4F - 0.2F, kFilm * float(i + 4), Scatter(seed + 2, i) * 0.2F - 0.1F);
  }
  return papers;
}

Model Shoes(Color color) {
  // A turn of 90 would point the toes straight along +z. The other 6 degrees turn them outwards,
  // and the mirrored shoe turns the opposite way.
  return Extrude({{-0.13F, 0}, {0.12F, 0}, {0.12F, 0.1F}, {0.02F, 0.1F}, {-0.12F, 0.045F}}, 0.09F, color)
      .Turned(96)
      .At(0.07F, 0, 0)
      .MirroredX();
}

Model KnittingBasket() {
  return Lathe({{0.14F, 0}, {0.2F, 0.2F}, {0, 0.18F}}, Cardboard, 6).Shaded() +
         Sphere(0.09F, Red, 5).At(0.07F, 0.23F, 0) + Sphere(0.08F, Cream, 5).At(-0.08F, 0.22F, 0.03F) +
         Rod({0, 0.2F, 0}, {0.14F, 0.46F, 0}, 0.01F, Silver, 3).MirroredX();
}

Model Cat(Color fur) {
  const Model ear = Lathe({{0.035F, 0}, {0, 0.07F}}, Darker(fur), 3).At(0.04F, 0.055F, 0).MirroredX();
  // The ears are mirrored about the head's centre and joined to it before the head is moved.
  // Mirroring after the move would put a second head at the other end.
  return Ellipsoid({0.2F, 0.1F, 0.14F}, fur, 6).Up(0.085F).Shaded() +
         (Sphere(0.08F, Lighter(fur), 5) + ear).At(0.15F, 0.12F, 0.08F) +
         Tube(Curve({-0.17F, 0.05F, 0}, {-0.22F, 0.03F, 0.22F}, {0.04F, 0.03F, 0.18F}, 3), 0.03F, Darker(fur), 3);
}

Model Birdcage(Color bird) {
  const Model wire = Tube({{0.17F, 0, 0}, {0.17F, 0.3F, 0}, {0, 0.46F, 0}}, 0.009F, Brass, 3).Around(6);
  const Model cage =
      Cylinder(0.19F, 0.05F, Brass, 6) + wire + Ellipsoid({0.07F, 0.05F, 0.04F}, bird, 4).Rolled(35).Up(0.2F);
  // The cage is built at floor level and lifted by 1.15, which must stay equal to the height of
  // the stand.
  return Lathe({{0.2F, 0}, {0.02F, 0.06F}, {0.02F, 1.15F}}, Iron, 5) + cage.Up(1.15F);
}

Model Bucket(Color color) { return Lathe({{0.12F, 0}, {0.16F, 0.28F}, {0.1F, 0.1F}}, color, 7).Shaded(); }

Model Broom() {
  return (Rod({0, 0.25F, 0}, {0, 1.4F, 0}, 0.02F, Pine) + Taper({0.28F, 0.06F}, {0.08F, 0.04F}, 0.32F, Mustard))
      .Pitched(-9);
}

}  // namespace ondrevo::props
