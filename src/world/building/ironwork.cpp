#include "world/building/ironwork.h"

#include <cmath>

#include "world/building/style.h"

namespace ondrevo {
namespace {

using namespace palette;

/// One paint from Jim's balcony to the roof, so that the parts are seen to belong together.
constexpr Color kEscapePaint = Rgb(0x337f82);
constexpr Color kEscapeTreads = Rgb(0x8cc7bd);
constexpr Color kPipePaint = Rgb(0xc9773f);
constexpr float kStairWidth = 0.5F;
constexpr int kSteps = 12;

/// The landing by the roof is short, and leaves the edge free for sitting on.
float DeckEnd(Quarter quarter) { return FloorOf(quarter) == kRoofFloor ? 1.5F : kDeckTo; }

bool HasDeck(Quarter quarter) { return HasBalcony(quarter) || HasFireEscape(quarter); }

/// The escape is lined up at night, in the present, so there it keeps some of its colour in the dark.
Model EscapeOnFace(const Model& part, Era era) {
  return ToFace(era == Era::Present ? part.Glowing(0.22F) : part, Face::Left);
}

Model Bar(Vec3 from, Vec3 to, Color paint, float radius = 0.016F) { return Rod(from, to, radius, paint, 3); }

/// A handrail over balusters, above the line between two points.
Model Railing(Vec3 from, Vec3 to, float spacing, Color paint) {
  const Vec3 rise(0, kRailingHeight, 0);
  const int gaps = std::max(1, int(std::lround(glm::distance(from, to) / spacing)));
  return Rod(from + rise, to + rise, 0.032F, paint) +
         Bar(from, from + rise, paint).Repeated(gaps + 1, (to - from) / float(gaps));
}

/// The front and the two ends of a deck, in the wall's space.
Model DeckRailings(Quarter quarter, float spacing, Color paint) {
  constexpr float kFront = kDeckDepth - 0.03F;
  const Vec3 near(kDeckFrom + 0.03F, 0, kFront);
  const Vec3 far(DeckEnd(quarter) - 0.03F, 0, kFront);
  const Vec3 back(0, 0, 0.05F - kFront);
  const Model post = Rod(near, near + Vec3(0, kRailingHeight + 0.08F, 0), 0.04F, paint);
  return Railing(near, far, spacing, paint) + Railing(near + back, near, spacing, paint) +
         Railing(far + back, far, spacing, paint) + post.Repeated(2, far - near) +
         Bar(near + Vec3(0, 0.14F, 0), far + Vec3(0, 0.14F, 0), paint);
}

/// The wrought rings under the handrail that the balconies have since lost.
Model Scrollwork(int rings, Color paint) {
  const float spacing = (kDeckTo - kDeckFrom - 0.06F) / float(rings);
  const Vec2 radii(spacing / 2, 0.11F);
  const Vec3 centre(kDeckFrom + 0.03F + radii.x, kRailingHeight - 0.14F, kDeckDepth - 0.03F);
  Model lozenge;
  for (const float x : {-1.0F, 1.0F}) {
    for (const float y : {-1.0F, 1.0F}) {
      lozenge += Facet(
          {{x * radii.x, 0, 0}, {0, y * radii.y, 0}, {0, y * (radii.y - 0.03F), 0}, {x * (radii.x - 0.035F), 0, 0}},
          paint);
    }
  }
  const Model flat = lozenge.TwoSided().WithoutFacing(-kForward);
  return flat.At(centre).Repeated(rings, {spacing, 0, 0});
}

Model Balcony(Era era) {
  const Color stone = StoneOf(era);
  return Block({kDeckFrom - 0.04F, kDeckTo + 0.04F, -0.06F, 0.004F}, kDeckDepth + 0.04F, stone) +
         Block({kDeckFrom + 0.03F, kDeckTo - 0.03F, -0.13F, -0.06F}, kDeckDepth - 0.03F, Darker(stone, 0.1F));
}

Model BalconyRailings(Quarter quarter, Era era) {
  constexpr int kBays = 12;
  const Color paint = quarter == Quarter::Jim ? kEscapePaint : PaintIn(era, Darker(StyleOf(quarter).joinery, 0.25F));
  const Model railings = DeckRailings(quarter, (kDeckTo - kDeckFrom) / kBays, paint);
  return era == Era::Past ? railings + Scrollwork(kBays, paint) : railings;
}

Model Landing(Quarter quarter) {
  const Patch edge{kDeckFrom, DeckEnd(quarter), -0.08F, 0.004F};
  const Model planks =
      Ground({kDeckFrom + 0.06F, 0.12F}, {edge.to - 0.06F, 0.27F}, 0.008F, kEscapeTreads).Repeated(5, {0, 0, 0.2F});
  return Block(edge, kDeckDepth, kEscapePaint) + planks;
}

/// The first `steps` steps of a flight, in the wall's space.
Model Steps(Flight flight, int steps) {
  const auto inWallSpace = [](Vec3 p) { return Vec3(p.z, p.y, p.x - kQuarterSize); };
  const Vec3 foot = inWallSpace(flight.foot);
  const Vec3 step = (inWallSpace(flight.head) - foot) / float(kSteps);
  const Vec3 end = foot + step * float(steps);
  const Vec3 aside(0, 0, kStairWidth / 2);

  const Model treads = Box({0.26F, 0.04F, kStairWidth}, kEscapeTreads)
                           .WithoutFacing(-kForward)
                           .At(foot + step - Vec3(0, 0.04F, 0))
                           .Repeated(steps, step);
  const Model stringer =
      Extrude({Vec2(foot), Vec2(foot) + Vec2(step.x * 0.6F, 0), Vec2(end) - Vec2(0, 0.17F), Vec2(end) - Vec2(0, 0.02F)},
              0.035F, kEscapePaint)
          .At(0, 0, foot.z - aside.z - 0.02F);
  return treads + stringer.Repeated(2, aside * 2.0F + Vec3(0, 0, 0.04F)) +
         Railing(foot + aside, end + aside, 0.65F, kEscapePaint);
}

/// A builder's barrier across the top of the steps that have been put up so far.
Model Barrier(Vec3 foot) {
  const Model stripe =
      Polygon({{0, 0}, {0.12F, 0}, {0.22F, 0.2F}, {0.1F, 0.2F}}, Red).Vivid(0.8F).At(-0.5F, 0.62F, 0.024F);
  const Model legs = Rod({-0.42F, 0, -0.03F}, {-0.42F, 0.9F, -0.03F}, 0.03F, Pine).MirroredX();
  const Model planks = Box({1.1F, 0.06F, 0.3F}, Pine).Repeated(3, {0.06F, 0.07F, 0}).At(0.4F, 0, -0.45F);
  return (Box({1.05F, 0.2F, 0.04F}, White).Up(0.62F) + stripe.Repeated(4, {0.26F, 0, 0}) + legs + planks).At(foot);
}

Model PipeLength(float bottom, float top) {
  constexpr float kRadius = 0.085F;
  const Model socket =
      Lathe({{kRadius, top - 0.26F}, {0.14F, top - 0.14F}, {0.14F, top}, {0, top - 0.05F}}, Lighter(kPipePaint), 8);
  const Model clamp = Box({0.22F, 0.06F, 0.42F}, Darker(kPipePaint, 0.35F)).At(0, (bottom + top) / 2, -0.1F);
  return Lathe({{0, bottom}, {kRadius, bottom}, {kRadius, top - 0.2F}}, kPipePaint, 8) + socket + clamp;
}

}  // namespace

Model Deck(Quarter quarter, Era era) {
  if (!HasDeck(quarter)) return {};
  return HasBalcony(quarter) ? ToFace(Balcony(era), Face::Left) : EscapeOnFace(Landing(quarter), era);
}

Model Railings(Quarter quarter, Era era) {
  if (!HasDeck(quarter)) return {};
  const Model railings =
      HasBalcony(quarter) ? BalconyRailings(quarter, era) : DeckRailings(quarter, 0.58F, kEscapePaint);
  return HasFireEscape(quarter) ? EscapeOnFace(railings, era) : ToFace(railings, Face::Left);
}

Model Stair(Quarter quarter, Era era) {
  if (!HasFireEscape(quarter) || FloorOf(quarter) == kRoofFloor) return {};
  if (quarter != kMissingFlight || era == Era::Present) return EscapeOnFace(Steps(FlightOf(quarter), kSteps), era);
  return ToFace(Steps(FlightOf(quarter), 2) + Barrier({2.1F, 0, 0.95F}), Face::Left);
}

Model DeckShadowCaster(Quarter quarter) {
  if (!HasDeck(quarter)) return {};
  return ToFace(BoxBetween({kDeckFrom, -0.07F, 0}, {DeckEnd(quarter), -0.05F, kDeckDepth - 0.05F}, White), Face::Left);
}

/// What says that the lengths belong together: each socket gapes dark at its top, a little wider than the pipe, and
/// each foot has a pale collar of the same paint, the size of the mouth that it fits.
Model SocketMouth(float top) {
  return Disc(0.12F, Darker(kPipePaint, 0.75F), 10).Pitched(-90).Up(top - 0.02F) +
         Torus(0.135F, 0.022F, Lighter(kPipePaint), 10).Up(top);
}
Model FootCollar(float bottom) { return Cylinder(0.11F, 0.1F, Lighter(kPipePaint), 10).Up(bottom + 0.02F); }

Model DrainPipe(Quarter quarter) {
  // Each length hangs a little below its floor, into the socket of the next.
  constexpr float kBottom = -0.08F;
  constexpr float kTop = kDrainPipePivot.y;
  constexpr float kVivid = 0.7F;
  switch (quarter) {
    case Quarter::Neighbour: {
      const Model hopper = Taper({0.2F, 0.2F}, {0.5F, 0.42F}, 0.3F, Lighter(kPipePaint)).Up(kTop - 0.32F);
      return (PipeLength(kBottom, kTop - 0.1F) + hopper + FootCollar(kBottom)).At(kDrainPipeFoot).Vivid(kVivid);
    }
    case Quarter::JohnBedroom:
      return (PipeLength(kBottom, kTop) + SocketMouth(kTop) + FootCollar(kBottom)).At(kDrainPipeFoot).Vivid(kVivid);
    case Quarter::TomJessBedroom: {
      const Vec3 bend = kDrainPipeFoot + Vec3(0, 2.45F, 0);
      const Model spout =
          Tube(Curve(bend + Vec3(0, 0.1F, 0), bend - Vec3(0.05F, 0.25F, 0), kDrainPipeMouth + Vec3(0.1F, 0.07F, 0), 4),
               0.085F, kPipePaint, 8);
      const Model lip =
          TaperedTube({kDrainPipeMouth + Vec3(0.14F, 0.08F, 0), kDrainPipeMouth}, 0.09F, 0.13F, Lighter(kPipePaint), 8)
              .TwoSided();
      return ((PipeLength(bend.y, kTop) + SocketMouth(kTop)).At(kDrainPipeFoot) + spout + lip).Vivid(kVivid);
    }
    default:
      return {};
  }
}

}  // namespace ondrevo
