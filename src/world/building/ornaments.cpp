/*
 * Builds the small things fixed to a flat's two outer faces and picks which of them a quarter
 * shows in each era. A typical helper models its object around the origin of the wall's space and
 * shifts it into place as the last step, so that turning and mirroring happen while it is still
 * centred. `Ornaments` fetches the quarter's openings, hands the first to the right face's switch
 * and the second to the left face's, and brings both results into the quarter's frame with
 * `ToFace`. Things strung on a wire share `Strung`, which takes its curve from `OnSlack`.
 * `WallLamp` and the functions after it take no quarter, and the roof uses some of them as well.
 */
#include "world/building/ornaments.h"

#include "world/building/greenery.h"
#include "world/building/style.h"

namespace ondrevo {
namespace {

using namespace palette;

/// The middles of the piers beside a side window.
constexpr float kInnerPier = 0.5F;
// Both piers fit a side window that runs from 1 to 3. The balcony quarters have other openings on
// this face, so their cases below give their own positions instead.
constexpr float kOuterPier = 3.35F;

Vec3 OnSlack(Vec3 from, Vec3 to, float share) {
  return glm::mix(from, to, share) - kUp * (share * (1 - share) * glm::distance(from, to) * 0.3F);
}

/// A slack wire with `count` things along it.
Model Strung(Vec3 from, Vec3 to, int count, const std::function<Model(int)>& thing) {
  // The wire is drawn as five straight pieces, while the things on it are placed on the true
  // curve, so more segments would bring the two closer together.
  constexpr int kSegments = 5;
  std::vector<Vec3> path;
  for (int i = 0; i <= kSegments; ++i) path.push_back(OnSlack(from, to, float(i) / kSegments));
  Model line = Tube(path, 0.011F, Charcoal, 3);
  // Each thing must be modelled hanging from its own origin. The offsets leave equal gaps at both
  // ends: four things sit at shares 0.16, 0.39, 0.61 and 0.84. With a count of zero only the wire
  // is left.
  for (int i = 0; i < count; ++i) line += thing(i).At(OnSlack(from, to, (float(i) + 0.7F) / (float(count) + 0.4F)));
  return line;
}

// The number of flags follows from the straight distance, rounded down: 3.05 / 0.26 gives 11. The
// colours repeat in order, so the list must hold at least one.
Model Bunting(Vec3 from, Vec3 to, const std::vector<Color>& colors) {
  return Strung(from, to, int(glm::distance(from, to) / 0.26F), [&](int i) {
    return Polygon({{-0.1F, 0}, {0.1F, 0}, {0, -0.24F}}, colors[size_t(i) % colors.size()]).TwoSided();
  });
}

Model PaperLanterns(Vec3 from, Vec3 to) {
  return Strung(from, to, 4, [](int i) {
    return Ellipsoid({0.12F, 0.11F, 0.12F}, i % 2 ? Orange : Red, 6).Up(-0.11F).Glowing(0.5F);
  });
}

Model AirConditioner(Vec2 at) {
  // The louvres and the fan lie 0.004 in front of the casing's face at 0.3, and the hub a little
  // further out again. Surfaces at the same depth would flicker through each other. `at` is the
  // middle of the casing's bottom edge.
  const Model louvres = Plate({0.12F, 0.26F, 0.08F, 0.1F}, 0.304F, Slate).Repeated(4, {0, 0.075F, 0});
  const Model fan = Disc(0.16F, Charcoal, 10).At(-0.1F, 0.21F, 0.304F) + Disc(0.05F, Silver, 6).At(-0.1F, 0.21F, 0.31F);
  const Model hose = Tube({{0.2F, 0, 0.04F}, {0.22F, -0.4F, 0.03F}, {0.15F, -0.9F, 0.02F}}, 0.018F, Charcoal, 3);
  return (Block({-0.31F, 0.31F, 0, 0.42F}, 0.3F, Fog) + louvres + fan + hose +
          Bracket(0.22F, 0, 0.22F, Iron, 0.03F).MirroredX())
      .At(Vec3(at, 0));
}

/// An arm from the wall with something hanging from its end.
Model Hung(Vec2 at, const Model& thing) {
  // The hook hangs at this distance from the wall, and the arm runs 0.03 past it.
  constexpr float kReach = 0.42F;
  const Model arm = Rod({0, 0, 0}, {0, 0, kReach + 0.03F}, 0.018F, Iron, 3) +
                    Rod({0, -0.22F, 0}, {0, 0, 0.26F}, 0.014F, Iron, 3) +
                    Rod({0, 0, kReach}, {0, -0.16F, kReach}, 0.01F, Iron, 3);
  // The thing hangs from its own origin, 0.15 below the arm. The hook is 0.16 long, so the two
  // overlap and no gap shows.
  return (arm + thing.At(0, -0.15F, kReach)).At(Vec3(at, 0));
}

// One bent bar is repeated seven times around the y axis. The bars start at the origin, where
// `Hung` attaches its hook, and end at -0.46, inside the floor that begins at -0.5.
Model Birdcage() {
  const Model bars = Tube({{0, 0, 0}, {0.15F, -0.1F, 0}, {0.17F, -0.46F, 0}}, 0.011F, Brass, 3).Around(7);
  return bars + Cylinder(0.19F, 0.05F, Brass, 7).Up(-0.5F) +
         Ellipsoid({0.08F, 0.06F, 0.05F}, Yellow, 5).Up(-0.33F).Vivid();
}

// The three rods spread to a height of -0.35, which is also the rim of the basket: its base is at
// -0.52 and it is 0.17 tall. Moving one of them means moving the other.
Model HangingBasket(Color flower) {
  return Rod({0, 0, 0}, {0.17F, -0.35F, 0}, 0.008F, Iron, 3).Around(3) + Cone(0.1F, 0.21F, 0.17F, Oak, 6).Up(-0.52F) +
         Foliage({0.24F, 0.1F}, 12, 3, 6, flower).At(0, -0.34F, 0.14F);
}

// The house is 0.24 deep and is moved 0.14 out, which keeps its back just off the wall. The dark
// disc for the hole lies at 0.124, barely in front of the body's face at 0.12.
Model Birdhouse(Vec2 at, Color paint) {
  const Model walls = Extrude({{-0.15F, 0}, {0.15F, 0}, {0.17F, 0.28F}, {0, 0.44F}, {-0.17F, 0.28F}}, 0.24F, paint);
  const Model roof = Box({0.34F, 0.035F, 0.32F}, Red).Rolled(-43).At(0.11F, 0.33F, 0).MirroredX();
  return (walls + roof + Disc(0.055F, Ink, 7).At(0, 0.22F, 0.124F)).At(Vec3(at, 0.14F));
}

// `at` is the point the cat sits on. The tail drops 0.25 below it and comes forward to 0.11, so it
// needs an edge to hang over, such as the window sills that the callers pass.
Model Cat(Vec3 at, Color fur) {
  const Model ears = Cone(0.04F, 0, 0.08F, fur, 3).At(0.05F, 0.39F, 0.02F).MirroredX();
  const Model tail =
      Tube({{0.08F, 0.03F, 0}, {0.16F, 0, 0.1F}, {0.18F, -0.16F, 0.11F}, {0.12F, -0.25F, 0.11F}}, 0.022F, fur, 3);
  return (Lathe({{0.1F, 0}, {0.125F, 0.09F}, {0.06F, 0.3F}}, fur, 6) + Sphere(0.09F, fur, 6).At(0, 0.33F, 0.02F) +
          ears + tail)
      .At(at);
}

/// Jim mends clocks, and one hangs outside his workshop.
Model WallClock(Vec2 at) {
  // The hands turn about the origin and reach 0.03 behind it. They stand at fixed angles and at
  // slightly different depths, so one passes cleanly over the other.
  const Model hands = Plate({-0.012F, 0.012F, -0.03F, 0.2F}, 0.19F, Ink).Rolled(55) +
                      Plate({-0.017F, 0.017F, -0.03F, 0.13F}, 0.192F, Ink).Rolled(-60);
  // The case is 0.18 deep, and the layers in front of it must keep their order: face at 0.184,
  // marks at 0.188, hands at 0.19 and 0.192.
  Model dial =
      Cylinder(0.31F, 0.18F, Brass, 12).Pitched(90) + Disc(0.26F, White, 12).At(0, 0, 0.184F).Glowing(0.35F) + hands;
  for (int hour = 0; hour < 12; ++hour)
    dial += Plate({-0.009F, 0.009F, 0.19F, 0.235F}, 0.188F, Ink).Rolled(float(hour) * 30);
  // The move comes last because the marks and hands are rolled about the origin.
  return dial.At(Vec3(at, 0));
}

/// Carrie wipes her brushes on the sill.
Model PaintDribbles(const Opening& window) {
  // The colours are spread by remainders of the index instead of random numbers, so the pattern is
  // uneven but the same on each build. The fourth, at index 3, runs down 0.81 from the window's
  // edge and is 0.35 long. The last lies 1.32 along, so the window has to be about 1.4 wide or
  // more.
  constexpr std::array kPaints{Red, Yellow, Blue, Pink, Turquoise, Orange, Violet};
  Model dribbles;
  for (size_t i = 0; i < kPaints.size(); ++i) {
    const float along = window.from + 0.3F + 0.17F * float(i) + 0.06F * float(i % 3);
    const float end = window.bottom - 0.2F - 0.05F * float(i * 5 % 4);
    dribbles += Plate({along - 0.02F, along + 0.02F, end, window.bottom}, 0.012F, kPaints[i]) +
                Disc(0.032F, kPaints[i], 5).At(along, end, 0.014F) +
                Plate({along - 0.045F, along + 0.045F, window.bottom - 0.08F, window.bottom}, 0.134F, kPaints[i]);
  }
  return dribbles.Vivid(0.8F);
}

// Each plate spans the whole wheel, so four of them, 45 degrees apart, make eight spokes. `at` is
// the hub, and the tyre reaches about 0.31 from it.
Model BicycleWheel(Vec2 at) {
  Model wheel = Torus(0.29F, 0.025F, Ink, 10, 3).Pitched(90);
  for (int spoke = 0; spoke < 4; ++spoke)
    wheel += Plate({-0.006F, 0.006F, -0.28F, 0.28F}, 0, Silver).Rolled(45 * float(spoke));
  return wheel.At(Vec3(at, 0.12F));
}

/// What hangs on the left face, where `side` is the window.
Model LeftOrnaments(Quarter quarter, const Opening& side, bool past) {
  // Awnings and some window boxes take the colour of the quarter's own woodwork, which depends on
  // the era.
  const Color joinery = PaintIn(past ? Era::Past : Era::Present, StyleOf(quarter).joinery);
  switch (quarter) {
    case Quarter::Kim:
      return past ? Model() : SatelliteDish({kOuterPier, 2.1F});
    case Quarter::Neighbour:
      return past ? Hung({kInnerPier, 2.45F}, Birdcage()) + WindowBox(side, Walnut, White)
                  : AirConditioner({kInnerPier, 1.85F}) + Cat({2.6F, side.bottom, 0.06F}, Orange);
    case Quarter::VeraLivingRoom:
    case Quarter::VeraDiningRoom:
      return Awning(0.9F, 3.1F, 2.66F, 0.5F, joinery) + WindowBox(side, White, past ? Red : Pink);
    case Quarter::JohnBedroom:
      return past ? Model() : AirConditioner({kInnerPier, 1.9F});
    case Quarter::John:
      // The second bracket is the first one repeated 3.6 further along, which puts it under the
      // other end of the line at 3.8. If the line gets longer, that step must change with it.
      return past ? WashingLine({0.2F, 0.62F, 0.3F}, {3.8F, 0.62F, 0.3F}, {White, Sky, White, Denim, Cream}) +
                        Rod({0.2F, 0.52F, 0}, {0.2F, 0.62F, 0.32F}, 0.02F, Iron).Repeated(2, {3.6F, 0, 0})
                  : SatelliteDish({kInnerPier, 1.9F}) + Climber({kOuterPier, 0.1F}, {kOuterPier, 2.3F}, 0.2F, 4);
    case Quarter::Jack:
      return Birdhouse({past ? 0.26F : kInnerPier, 1.75F}, Butter) +
             (past ? WindowBox(side, joinery, Yellow) : Climber({3.4F, 0.1F}, {3.25F, 1.7F}, 0.22F, 9));
    case Quarter::Dennis:
      // This face has a balcony, so these stand out on its deck, which is 1.15 deep. The hub's
      // height of 0.31 about equals the wheel's radius and rests it on the deck.
      return past ? BicycleWheel({1.2F, 0.31F}).At(0, 0, 0.85F) : ShrubInTub(0.24F, Terracotta, 2).At(0.6F, 0, 0.75F);
    case Quarter::Julie:
      return Hung({kOuterPier + 0.3F, 2.5F}, HangingBasket(Pink));
    case Quarter::Carrie:
      return PaintDribbles(side) + (past ? Cat({1.35F, side.bottom, 0.06F}, Charcoal) : Model());
    case Quarter::TomJessBedroom:
      return past ? Hung({kInnerPier, 2.5F}, HangingBasket(White)) : WindowBox(side, Terracotta, Coral);
    case Quarter::TomJessLivingRoom:
      // The second climber starts where the first one ends, near (0.6, 2.6), and carries the
      // growth sideways above the window's head at 2.5.
      return past ? WindowBox(side, joinery, White)
                  : Climber({kInnerPier, 0.1F}, {kInnerPier + 0.1F, 2.6F}, 0.3F, 5) +
                        Climber({0.6F, 2.58F}, {2.3F, 2.62F}, 0.1F, 6) + AirConditioner({kOuterPier, 1.8F});
    case Quarter::Jim:
      return past ? Climber({0.36F, 0.1F}, {0.32F, 2.5F}, 0.14F, 8, 12, Red) : Model();
    case Quarter::Leroy:
      // The awning stops at 2, so it covers the window up to 1.9 and leaves the balcony door from
      // 2.15 free.
      return past ? Awning(0.5F, 2, 2.66F, 0.55F, joinery) : StringOfLights({0.3F, 2.6F, 0.2F}, {3.7F, 2.6F, 0.2F}, 9);
    case Quarter::May:
      return WindowBox(side, joinery, past ? White : Violet) +
             Hung({0.24F, 2.5F}, HangingBasket(past ? White : Yellow));
    case Quarter::JimWorkshop:
      return WallClock({kInnerPier, 2.05F}) +
             (past ? Model() : Climber({kOuterPier, 0.1F}, {kOuterPier, 1.9F}, 0.22F, 11));
    // The flats are all listed above, so what arrives here is the ground floor, which has no
    // ornaments.
    default:
      return {};
  }
}

/// Little hangs on the right face: it has to leave the picture window, the drip and the drain pipe clear.
Model RightOrnaments(Quarter quarter, const Opening& window, bool past) {
  // The strings reach a little past the window on both sides. For the picture window they run from
  // 0.4 to 3.45, short of the drain pipe at 3.68, and their middle sags to about 2.39, just below
  // the window's head.
  const Vec3 from(window.from - 0.15F, 2.62F, 0.2F);
  const Vec3 to(window.to + 0.1F, 2.62F, 0.2F);
  switch (quarter) {
    case Quarter::Kim:
      return past ? Bunting(from, to, {Red, White, Yellow}) : PaperLanterns(from, to);
    case Quarter::JohnBedroom:
      return past ? Bunting(from, to, {Navy, White}) : Model();
    case Quarter::Neighbour:
      // The line ends at 2.9 because this quarter has a drain pipe nearer the corner.
      return past ? Model() : WashingLine({0.2F, 0.5F, 0.25F}, {2.9F, 0.5F, 0.25F}, {Red, White, Blue, Yellow});
    case Quarter::VeraLivingRoom:
      // The climber has grown between the eras, from 1.4 to 2.6 high.
      return WindowBox(window, White, past ? Red : Pink) +
             Climber({0.3F, 0.1F}, {0.3F, past ? 1.4F : 2.6F}, 0.13F, 12, 9, Rose);
    case Quarter::Julie:
      return WindowBox(window, Teal, past ? White : Yellow);
    case Quarter::Carrie:
      return PaintDribbles(window);
    case Quarter::Jim:
      return past ? WindowBox(window, Moss, Red) : Model();
    case Quarter::Leroy:
      return past ? Model() : SatelliteDish({0.32F, 2.15F});
    case Quarter::May:
      return past ? WindowBox(window, Teal, White) : Model();
    default:
      return {};
  }
}

}  // namespace

// Two openings are read without a check, so the quarter must not be on the roof, where the list is
// empty. In a flat the first is the right face's window and the second the left face's window.
Model Ornaments(Quarter quarter, Era era) {
  const std::span<const Opening> openings = OpeningsOf(quarter);
  const bool past = era == Era::Past;
  return ToFace(RightOrnaments(quarter, openings[0], past), Face::Right) +
         ToFace(LeftOrnaments(quarter, openings[1], past), Face::Left);
}

// In both eras `at` is the foot of the glowing part. The present lamp has a hood that stands
// further out than its light, while the lantern is carried 0.26 from the wall on a curved arm.
Model WallLamp(Vec2 at, Era era) {
  if (era == Era::Present) {
    return (Block({-0.11F, 0.11F, 0.26F, 0.31F}, 0.17F, Charcoal) +
            Block({-0.08F, 0.08F, 0, 0.26F}, 0.13F, Lamplight).Glowing())
        .At(Vec3(at, 0));
  }
  const Model lantern = Taper(Vec2(0.12F), Vec2(0.2F), 0.26F, Lamplight).Glowing() +
                        Taper(Vec2(0.27F), Vec2(0.04F), 0.13F, Iron).Up(0.26F) +
                        Taper(Vec2(0.04F), Vec2(0.14F), 0.07F, Iron).Up(-0.07F);
  const Model arm = Tube({{0, -0.22F, 0}, {0, -0.2F, 0.18F}, {0, -0.06F, 0.26F}}, 0.02F, Iron, 3);
  return (lantern.At(0, 0, 0.26F) + arm).At(Vec3(at, 0));
}

// The count of stripes is odd, so both ends show the stripe colour. From 0.9 to 3.1 gives int(4.4)
// * 2 + 1 = 9 stripes, each about 0.244 wide. `to` must be greater than `from`.
Model Awning(float from, float to, float top, float reach, Color stripe) {
  const int stripes = int((to - from) / 0.5F) * 2 + 1;
  const float width = (to - from) / float(stripes);
  const float edge = top - reach * 0.45F;
  Model awning =
      Facet({{from, top, 0}, {from, edge, reach}, {from, edge, 0}}, stripe).TwoSided().Repeated(2, {to - from, 0, 0});
  // The cloth's facets face up and out. This sheet is wound the other way and lies 0.01 lower, so
  // it is what people see from underneath.
  awning +=
      Facet({{from, top - 0.01F, 0}, {to, top - 0.01F, 0}, {to, edge - 0.01F, reach}, {from, edge - 0.01F, reach}},
            Darker(stripe));
  for (int i = 0; i < stripes; ++i) {
    const Color color = i % 2 == 0 ? stripe : White;
    const Model cloth = Facet({{0, top, 0}, {0, edge, reach}, {width, edge, reach}, {width, top, 0}}, color);
    // The scallop hangs from the front edge and is as wide as its stripe, so the seams line up.
    const Model scallop = Polygon(
        {{0, 0}, {0, -0.08F}, {width * 0.28F, -0.135F}, {width * 0.72F, -0.135F}, {width, -0.08F}, {width, 0}}, color);
    awning += (cloth + scallop.At(0, edge, reach)).At(from + width * float(i), 0, 0);
  }
  return awning;
}

// The three outlines, one with sleeves, one plain and one with two legs, are used in turn, each
// with its top edge on the line. An empty list of clothes leaves a bare wire.
Model WashingLine(Vec3 from, Vec3 to, const std::vector<Color>& clothes) {
  static const std::array<std::vector<Vec2>, 3> kCuts{{
      {{-0.16F, 0},
       {0.16F, 0},
       {0.27F, -0.13F},
       {0.2F, -0.19F},
       {0.15F, -0.14F},
       {0.15F, -0.42F},
       {-0.15F, -0.42F},
       {-0.15F, -0.14F},
       {-0.2F, -0.19F},
       {-0.27F, -0.13F}},
      {{-0.17F, 0}, {0.17F, 0}, {0.18F, -0.36F}, {-0.16F, -0.38F}},
      {{-0.13F, 0}, {0.13F, 0}, {0.18F, -0.46F}, {0.05F, -0.46F}, {0, -0.16F}, {-0.05F, -0.46F}, {-0.18F, -0.46F}},
  }};
  return Strung(from, to, int(clothes.size()), [&](int i) {
    // The turn of -9, 0 or 9 degrees follows the same remainder as the outline, so a given outline
    // hangs at the same angle wherever it appears.
    return Polygon(kCuts[size_t(i) % kCuts.size()], clothes[size_t(i)])
        .Shaded(0.15F)
        .TwoSided()
        .Turned(float(i % 3 - 1) * 9);
  });
}

// Each bulb is a four-sided lathe with its top at the origin, where the wire passes. The four
// colours repeat for any number of bulbs.
Model StringOfLights(Vec3 from, Vec3 to, int bulbs) {
  static constexpr std::array kBulbs{Lamplight, Coral, Butter, Turquoise};
  return Strung(from, to, bulbs, [](int i) {
    return Lathe({{0, -0.13F}, {0.055F, -0.08F}, {0, 0}}, kBulbs[size_t(i) % kBulbs.size()], 4).Glowing();
  });
}

// The dish is modelled lying on its back, with its receiver above it. It is tilted and turned
// about its centre before it moves out to the bracket's end at 0.24. Turning it after that move
// would swing it off the bracket.
Model SatelliteDish(Vec2 at) {
  const Model dish = Lathe({{0, 0}, {0.17F, 0.025F}, {0.28F, 0.08F}}, Fog, 9).Shaded(0.35F).TwoSided() +
                     Rod({0, 0.06F, 0.26F}, {0, 0.3F, 0.03F}, 0.012F, Iron, 3) + Box(Vec3(0.06F), Charcoal).Up(0.28F);
  return (dish.Scaled(0.85F).Rotated({60, 30, 0}).At(0, 0, 0.24F) + Rod({0, -0.15F, 0}, {0, 0, 0.24F}, 0.022F, Iron, 3))
      .At(Vec3(at, 0));
}

}  // namespace ondrevo
