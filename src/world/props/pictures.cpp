/*
 * Builds wall decorations, and a few standing pieces, from thin layers stacked towards +z.
 * Painting picks a scene by Motif and draws it on a Canvas, a square from -1 to 1. Poster
 * stretches that square to the wanted size, and Framed, Photograph and Calendar build on Poster.
 * Because of the stretch, Poster also passes in a squash factor that keeps round things round. The
 * remaining pieces are assembled directly from primitives, with small z steps deciding what covers
 * what.
 */
#include "world/props/pictures.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

namespace {

/// Paints flat shapes, each over the last, on a square from -1 to 1.
class Canvas {
 public:
  /// `squash` undoes the stretch to the picture's shape, for what has to stay round.
  Canvas(Vec2 squash, Color top, Color bottom)
      : _squash(squash, 1),
        _paint(Quad({2, 2}).Painted([=](const Vertex& vertex) { return vertex.position.y > 0 ? top : bottom; })) {}

  // Moves a layer forward before placing the shape, so the first one already clears the background
  // at z = 0. Call order is therefore painting order: later shapes cover earlier ones.
  Canvas& Add(const Model& shape) {
    _paint += shape.At(0, 0, _depth += kLayer);
    return *this;
  }
  Canvas& Shape(const std::vector<Vec2>& outline, Color color) { return Add(Polygon(outline, color)); }
  // The squash is applied before the move, so it changes the disc's shape but not where its centre
  // lands. Discs with a radius over 0.4 get more corners, as their edges would look more angular.
  Canvas& Spot(Vec2 centre, float radius, Color color) {
    return Add(Disc(radius, color, radius > 0.4F ? 14 : 8).Scaled(_squash).At(Vec3(centre, 0)));
  }
  // Spans the full width between two heights. A band from -1 to -0.35 is a quad 0.65 high centred
  // on -0.675.
  Canvas& Band(float bottom, float top, Color color) {
    return Add(Quad({2, top - bottom}, color).Up((top + bottom) / 2));
  }
  // Head and shoulders rising from the bottom edge, with `x` as the centre. Scarf and Hat repeat
  // this scaling and placement, so they fit only when given the same `x` and `size` and called
  // after it.
  Canvas& Sitter(float x, float size, Color clothes, Color hair) {
    const Model shoulders = Polygon({{-0.7F, 0}, {0.7F, 0}, {0.5F, 0.7F}, {0, 0.85F}, {-0.5F, 0.7F}}, clothes);
    // Hair and face use thirds of a layer, so the whole sitter takes up one layer and the next
    // shape still clears it. The face is smaller and set lower than the hair, which leaves hair
    // showing above and beside it.
    const Model head =
        Disc(0.44F, hair, 9).At(0, 1.24F, kLayer / 3) + Disc(0.35F, SkinFair, 9).At(0, 1.1F, kLayer * 2 / 3);
    // The squash is held to at least 0.85, so people in long pictures come out somewhat stretched
    // instead of narrow. At a squash of 0.75 across, a sitter is drawn 0.85 / 0.75, or about 1.13
    // times, as wide as true proportions.
    return Add((shoulders + head).Scaled(Vec3(size, size, 1) * glm::max(_squash, 0.85F)).At(x, -1, 0));
  }
  /// Over the sitter at `x` of this `size`: a scarf about the neck, its end down the chest.
  Canvas& Scarf(float x, float size, Color color) {
    const Model scarf = Polygon({{-0.4F, 0.66F}, {0.4F, 0.66F}, {0.33F, 0.86F}, {-0.33F, 0.86F}}, color) +
                        Polygon({{-0.28F, 0.7F}, {-0.06F, 0.7F}, {-0.1F, 0.1F}, {-0.3F, 0.14F}}, color);
    return Add(scarf.Scaled(Vec3(size, size, 1) * glm::max(_squash, 0.85F)).At(x, -1, 0));
  }
  /// Over the sitter at `x` of this `size`: a wide-brimmed hat.
  Canvas& Hat(float x, float size, Color color) {
    // Brim and crown share a depth, which does not show because they have the same colour. The
    // band differs in colour, so it is raised by a third of a layer.
    const Model hat = Disc(0.66F, color, 14).Scaled({1, 0.2F, 1}).Up(1.5F) +
                      Disc(0.34F, color, 10).Scaled({1, 0.7F, 1}).Up(1.62F) +
                      Quad({0.64F, 0.07F}, Darker(color, 0.35F)).Up(1.53F).At(0, 0, kLayer / 3);
    return Add(hat.Scaled(Vec3(size, size, 1) * glm::max(_squash, 0.85F)).At(x, -1, 0));
  }
  // Refers to a member of the canvas. Painting returns a Model by value, so the copy is made
  // before the temporary canvas at the start of the chain is destroyed.
  const Model& Paint() const { return _paint; }

 private:
  // Distance between layers. Poster leaves z unscaled, so it is the same at any picture size.
  static constexpr float kLayer = 0.003F;
  Vec3 _squash;
  Model _paint;
  // Depth of the topmost layer so far; it only grows.
  float _depth = 0;
};

// The cases list shapes from back to front. Points given to Shape are stretched with the picture,
// while Spot and the sitters allow for `squash`.
Model Painting(Motif motif, Vec2 squash) {
  switch (motif) {
    case Motif::Hills:
      return Canvas(squash, Sky, Cream)
          .Spot({-0.45F, 0.45F}, 0.22F, Butter)
          .Shape({{-1, -1}, {1, -1}, {1, 0}, {0.4F, 0.4F}, {-0.3F, -0.2F}, {-1, 0.05F}}, Denim)
          .Shape({{-1, -1}, {1, -1}, {1, -0.6F}, {-0.3F, -0.3F}, {-1, -0.45F}}, Leaf)
          .Paint();
    case Motif::Sea:
      return Canvas(squash, Sky, White)
          .Band(-1, -0.35F, Blue)
          .Shape({{-0.5F, -0.3F}, {0.5F, -0.3F}, {0.3F, -0.55F}, {-0.35F, -0.55F}}, Wine)
          .Shape({{0.02F, -0.22F}, {0.5F, -0.22F}, {0.02F, 0.8F}}, White)
          .Shape({{-0.06F, -0.22F}, {-0.42F, -0.22F}, {-0.06F, 0.55F}}, Red)
          .Paint();
    case Motif::Sunset:
      return Canvas(squash, Violet, Yellow)
          .Spot({0, -0.2F}, 0.45F, Butter)
          .Band(-1, -0.35F, Navy)
          .Shape({{-0.35F, -0.42F}, {0.35F, -0.42F}, {0, -0.9F}}, Orange)
          .Paint();
    case Motif::Orchard:
      return Canvas(squash, Ice, Butter)
          .Band(-1, -0.5F, Lime)
          .Shape({{0.1F, -0.7F}, {0.3F, -0.7F}, {0.2F, 0.3F}}, Walnut)
          .Spot({0.2F, 0.25F}, 0.55F, Rust)
          .Shape({{-0.6F, -0.6F}, {-0.48F, -0.6F}, {-0.54F, 0}}, Walnut)
          .Spot({-0.54F, -0.05F}, 0.32F, Ochre)
          .Paint();
    case Motif::Town:
      return Canvas(squash, Denim, Peach)
          .Spot({-0.55F, 0.55F}, 0.18F, Cream)
          .Shape({{0.1F, -1}, {0.5F, -1}, {0.5F, 0.2F}, {0.3F, 0.8F}, {0.1F, 0.2F}}, Plum)
          .Shape({{-1, -1},
                  {1, -1},
                  {1, -0.35F},
                  {0.7F, -0.05F},
                  {0.35F, -0.45F},
                  {-0.2F, -0.45F},
                  {-0.2F, -0.15F},
                  {-0.6F, 0.1F},
                  {-1, -0.2F}},
                 Navy)
          .Paint();
    case Motif::Pears:
      return Canvas(squash, Forest, Moss)
          .Band(-1, -0.5F, Linen)
          .Spot({0.3F, -0.3F}, 0.38F, Mustard)
          .Spot({0.3F, 0.15F}, 0.22F, Mustard)
          .Spot({-0.35F, -0.38F}, 0.32F, Red)
          .Paint();
    case Motif::Portrait:
      return Canvas(squash, Sand, Olive).Sitter(0, 1.05F, Wine, Ebony).Paint();
    case Motif::Couple:
      return Canvas(squash, Ice, Sage).Sitter(0.36F, 0.9F, Navy, Ebony).Sitter(-0.38F, 0.8F, White, Rust).Paint();
    // The small sitter comes last so that it stands in front of the other two.
    case Motif::Family:
      return Canvas(squash, Cream, Sky)
          .Sitter(0.42F, 0.82F, Forest, Ebony)
          .Sitter(-0.45F, 0.75F, Rose, Walnut)
          .Sitter(0, 0.5F, Yellow, Teak)
          .Paint();
    case Motif::Flower:
      return Canvas(squash, Cream, Linen)
          .Shape({{-0.06F, -0.9F}, {0.06F, -0.9F}, {0.6F, -0.25F}, {0.08F, -0.55F}, {0, 0.2F}}, Moss)
          .Spot({0, 0.3F}, 0.52F, Coral)
          .Spot({0, 0.3F}, 0.2F, Ebony)
          .Paint();
    case Motif::Abstract:
      return Canvas(squash, Cream, Cream)
          .Spot({0.25F, 0.3F}, 0.55F, Red)
          .Shape({{-0.9F, -0.8F}, {0.3F, -0.8F}, {-0.35F, 0.6F}}, Navy)
          .Shape({{0, -0.55F}, {0.85F, -0.55F}, {0.85F, -0.2F}, {0, -0.2F}}, Mustard)
          .Paint();
    case Motif::Record:
      return Canvas(squash, Yellow, Coral)
          .Spot({0, 0.2F}, 0.7F, Ink)
          .Spot({0, 0.2F}, 0.24F, Red)
          .Band(-0.85F, -0.65F, White)
          .Paint();
    case Motif::Plane:
      return Canvas(squash, Blue, Ice)
          .Spot({0.5F, -0.6F}, 0.3F, White)
          .Shape({{-0.8F, 0}, {0.5F, 0.1F}, {0.8F, 0.4F}, {0.7F, -0.1F}, {-0.6F, -0.25F}}, Red)
          .Shape({{-0.35F, -0.1F}, {0.1F, 0.7F}, {0.05F, -0.1F}, {0, -0.7F}}, Cream)
          .Paint();
    case Motif::Star: {
      // From 90 to 414 degrees is 324, or nine steps of 36. That gives ten points starting at the
      // top and stopping one step short of the first, which would otherwise be repeated. Pulling
      // the odd ones in to 0.336 leaves five tips.
      std::vector<Vec2> star = ArcPoints({0, 0}, 0.8F, 90, 414, 9);
      for (size_t i = 1; i < star.size(); i += 2) star[i] *= 0.42F;
      return Canvas(squash, Navy, Plum).Shape(star, Yellow).Paint();
    }
    case Motif::Writing:
      return Canvas(squash, Paper, Paper)
          .Add(Quad({1.3F, 0.1F}, Slate).Up(0.5F).Repeated(3, {0, -0.3F, 0}))
          .Spot({-0.45F, -0.6F}, 0.2F, Red)
          .Paint();
    // The scarf is added before the second sitter, who therefore covers it where they overlap.
    case Motif::Newlyweds:
      return Canvas(squash, Ice, Mint)
          .Sitter(0.36F, 0.9F, Steel, Walnut)
          .Scarf(0.36F, 0.9F, Red)
          .Sitter(-0.38F, 0.8F, Cream, Mix(Rust, Ebony, 0.3F))
          .Hat(-0.38F, 0.8F, Mix(Blue, Sky, 0.4F))
          .Paint();
    case Motif::Friends:
      return Canvas(squash, Sky, Butter)
          .Sitter(0.36F, 0.78F, Mix(Pink, Plum, 0.3F), Ink)
          .Sitter(-0.36F, 0.74F, Yellow, Orange)
          .Paint();
    // Leaves the switch for the plain canvas below, which also serves any value without a case.
    case Motif::Blank:
      break;
  }
  return Canvas(squash, White, Linen).Paint();
}

}  // namespace

Model Poster(Motif motif, Vec2 size) {
  // The squash is the shorter side divided by both sides. For 0.6 by 0.45 it is {0.75, 1}; scaling
  // by {0.3, 0.225} then makes a spot of radius 1 measure 0.225 both ways, so it is round. Both
  // sides must be above zero.
  return Painting(motif, std::min(size.x, size.y) / size).Scaled(Vec3(size / 2.0F, 1)).At(0, 0, 0.006F);
}

Model Framed(Motif motif, Vec2 size, Color frame) {
  // The border has a fixed part and a part that grows with the shorter side. At 0.6 by 0.45 it is
  // 0.0525, so the frame measures 0.705 by 0.555 and the picture keeps its full size.
  const float border = 0.03F + 0.05F * std::min(size.x, size.y);
  return Panel(size + 2 * border, frame, border / 2) + Poster(motif, size).At(0, 0, 0.016F);
}

Model Photograph(Motif motif, Color frame) {
  // The dark quad faces backwards to close the frame from behind. Raising by half the height of
  // 0.3 puts the lower edge at y = 0 before the tilt, so the frame leans back about the edge it
  // stands on.
  return (Framed(motif, {0.18F, 0.22F}, frame) + Quad({0.26F, 0.3F}, Ebony).Turned(180)).Up(0.15F).Pitched(-10);
}

Model MissingPicture(Vec2 size, Color wall) {
  // The darker patch is 0.05 larger in both directions, so a rim 0.025 wide shows round the pale
  // one.
  return Patch(size + 0.05F, Darker(wall, 0.22F), {}) + Patch(size, Lighter(wall, 0.35F), {0, 0, kFilm}) +
         Patch({0.025F, 0.025F}, Ink, {0, size.y / 2 + 0.06F, 0});
}

Model Mirror(Color frame) {
  const Model gleam = Polygon({{-0.15F, -0.1F}, {-0.1F, -0.14F}, {0.16F, 0.14F}, {0.1F, 0.18F}}, White);
  // Made round and stretched upwards at the end, so frame, glass and gleam become one matching
  // oval, 0.64 by 0.832.
  return (Disc(0.32F, frame, 16).At(0, 0, 0.015F) + Disc(0.27F, Glass, 16).Shaded(0.3F).At(0, 0, 0.02F) +
          gleam.At(0, 0, 0.025F))
      .Scaled({1, 1.3F, 1});
}

Model WallClock(Color rim) { return Disc(0.2F, rim, 14).At(0, 0, 0.02F) + ClockFace(0.16F).At(0, 0, 0.02F); }

Model GrandfatherClock(Color wood) {
  // The case is 0.26 deep at the waist, so its front is at z = 0.13. The dark window, pendulum rod
  // and bob follow at 0.13, 0.134 and 0.142, which keeps the bob in front of the rod's lower end.
  return Tiers({{0.48F, 0, 0.32F}, {0.48F, 0.42F, 0.32F}, {0.36F, 0.48F, 0.26F}, {0.36F, 1.5F, 0.26F}}, wood).Shaded() +
         Extrude(Arch({0.5F, 0.6F}, 0.18F), 0.32F, wood).Up(1.5F) + ClockFace(0.18F).At(0, 1.78F, 0.16F) +
         Patch({0.22F, 0.82F}, Ink, {0, 1, 0.13F}) + Patch({0.02F, 0.6F}, Brass, {0, 1.1F, 0.134F}) +
         Disc(0.075F, Brass, 7).At(0, 0.76F, 0.142F);
}

Model Calendar() {
  // The two sheets meet at y = 0: the picture fills 0 to 0.22 above, the page 0 to -0.24 below.
  return Poster(Motif::Hills, {0.3F, 0.22F}).Up(0.11F) + Poster(Motif::Writing, {0.3F, 0.24F}).Up(-0.12F);
}

Model Pinboard(int seed) {
  constexpr Color kNotes[] = {White, Butter, Sky, Pink};
  Model board = Panel({0.9F, 0.62F}, Cardboard);
  for (int i = 0; i < 6; ++i) {
    // Converting to size_t before the remainder keeps the index in range for a negative sum too:
    // -1 gives 3. The notes fill two rows of three, with i = 0 to 2 on top.
    board += Quad({0.17F, 0.2F}, kNotes[size_t(seed + i) % 4])
                 .Rolled(Scatter(seed, i) * 24 - 12)
                 .At(0.26F * float(i % 3 - 1), i < 3 ? 0.13F : -0.13F, 0.024F);
  }
  return board;
}

Model Pennant(Color color) {
  return Polygon({{0.3F, 0.13F}, {0.3F, -0.13F}, {-0.3F, -0.03F}}, color).At(0, 0, kFilm) +
         Patch({0.05F, 0.26F}, White, {0.28F, 0, kFilm});
}

Model Bunting(float width, int seed) {
  // About one flag for every 0.22 of width, rounded down: a width of 2 gives 9.
  const std::vector<Vec3> string =
      Curve({-width / 2, 0, 0.03F}, {0, -0.4F, 0.03F}, {width / 2, 0, 0.03F}, int(width / 0.22F));
  Model flags;
  for (size_t i = 1; i < string.size(); ++i) {
    // Two neighbouring points of the string and one hanging below their middle. Taking the
    // right-hand point first makes the corners run counter-clockwise as seen from +z.
    flags +=
        Facet({string[i], string[i - 1], (string[i] + string[i - 1]) * 0.5F - kUp * 0.22F}, AnyColor(seed, int(i)));
  }
  return flags;
}

Model Dartboard() {
  // Around turns copies about the vertical axis, so the wedge is laid flat, repeated, and stood up
  // again.
  const Model wedges = Polygon({{0, 0}, {0.19F, -0.05F}, {0.19F, 0.05F}}, Cream).Pitched(-90).Around(6).Pitched(90);
  return Disc(0.26F, Ink, 12).At(0, 0, 0.02F) + Disc(0.215F, Red, 12).At(0, 0, 0.024F) +
         Disc(0.185F, Forest, 12).At(0, 0, 0.028F) + wedges.At(0, 0, 0.032F) + Disc(0.035F, Red, 5).At(0, 0, 0.036F);
}

Model BrokenPlaster() {
  const Model hole = Polygon({{-0.36F, 0.02F},
                              {-0.2F, 0.2F},
                              {0.04F, 0.16F},
                              {0.2F, 0.26F},
                              {0.38F, 0},
                              {0.22F, -0.2F},
                              {-0.02F, -0.15F},
                              {-0.22F, -0.22F}},
                             Stone);
  const Model brick = Patch({0.17F, 0.075F}, Brick, {0, 0, kFilm});
  // Three bricks lie in the middle course. The courses above and below have two each, shifted by
  // 0.095, half the spacing, to form a running bond.
  return hole.At(0, 0, kFilm) + brick.At(-0.19F, 0, 0).Repeated(3, {0.19F, 0, 0}) +
         brick.At(0.095F, 0.095F, 0).Repeated(2, {0, -0.19F, 0}).MirroredX();
}

Model InnerDoor(Color color) {
  const Model panels =
      Panel({0.27F, 0.95F}, color).At(0.17F, 1.45F, 0.035F) + Panel({0.27F, 0.6F}, color).At(0.17F, 0.5F, 0.035F);
  // The leaf is smaller than the dark patch behind it, by 0.02 at the sides and top and 0.01 at
  // the bottom, which draws the gap round the door.
  return Box({1, 2.16F, 0.03F}, Lighter(color, 0.2F)).At(0, 0, 0.015F) +
         Patch({0.86F, 2.08F}, Darker(color, 0.55F), {0, 1.04F, 0.028F}) +
         Patch({0.82F, 2.05F}, Darker(color, 0.06F), {0, 1.035F, 0.032F}).Shaded(0.15F) + panels.MirroredX() +
         Knob(Brass, 0.035F).At(0.35F, 0.92F, 0.04F);
}

}  // namespace ondrevo::props
