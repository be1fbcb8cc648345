/*
 * Builds storage furniture, boxes and things to hang, by joining panels, drawers and plain solids.
 * Shelving sets the heights that Bookcase and Dresser rely on: a first board at 0.1 and one more
 * every `kShelfSpacing`. Bookcase fills those boards through Shelfful, while Dresser stands a rack
 * on a Sideboard. Coat hangs from its origin, which lets CoatPegs and ClothesRail scale it without
 * moving its hook. DustSheet alone works on the vertices of a mesh.
 */
#include "world/props/storage.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

namespace {

/// Books with, here and there, a gap for an ornament.
Model Shelfful(float width, int seed) {
  // The books move half the gap towards `side`, which opens the whole gap at the other end, and
  // only the wide gap has room for the vase. For a width of 0.84 with `side` at 1, the books span
  // -0.12 to 0.42 and the vase stands at -0.28.
  const float gap = Scatter(seed) < 0.6F ? 0.3F : 0.08F;
  const float side = seed % 2 ? 1 : -1;
  Model things = Books(width - gap, seed).At(side * gap / 2, 0, 0);
  if (gap > 0.2F) things += Vase(AnyColor(seed + 3), 0.22F).At(side * (0.14F - width / 2), 0, 0);
  return things;
}

}  // namespace

// One board with its front lip and back panel is made and then repeated upwards. Five shelves make
// a unit 2.0 high. The top slab takes 0.05 from the uppermost space, so things on that shelf have
// 0.33 above them and not 0.38.
Model Shelving(float width, int shelves, Color wood) {
  const float height = 0.1F + kShelfSpacing * float(shelves);
  const Model back =
      Quad({width, kShelfSpacing}, Darker(wood, 0.4F)).ShadedNear({0, kShelfSpacing / 2, 0}, kUp, kShelfSpacing, 0.5F);
  const Model shelf = FlatPatch({width, 0.3F}, wood) + Patch({width, 0.04F}, wood, {0, -0.02F, 0.14F}) +
                      back.At(0, kShelfSpacing / 2, -0.13F);
  // The sides end level with the top of the slab that covers them. They lose their upper faces so
  // that no two surfaces lie in that plane.
  return shelf.Up(0.1F).Repeated(shelves, {0, kShelfSpacing, 0}) +
         Patch({width, 0.06F}, Darker(wood), {0, 0.03F, 0.13F}) +
         Box({0.04F, height, 0.3F}, wood).WithoutFacing(kUp).At(width / 2, 0, 0).MirroredX() +
         Slab({width + 0.1F, 0.05F, 0.34F}, wood).Up(height - 0.05F);
}

Model Bookcase(Color wood, float width, int shelves, int seed) {
  Model bookcase = Shelving(width, shelves, wood);
  // Consecutive seeds make the gap change sides from one shelf to the next. The factor of 7 keeps
  // cases with neighbouring seeds from sharing a shelf's seed, as long as they have no more than
  // seven shelves.
  for (int i = 0; i < shelves; ++i)
    bookcase += Shelfful(width - 0.06F, seed * 7 + i).At(0, 0.1F + kShelfSpacing * float(i), 0.04F);
  return bookcase;
}

Model WallShelf(float width, Color wood, const Model& things) {
  // The triangle is drawn towards -x, and the turn swings it out to +z, under the board. It has no
  // thickness, so it needs both of its sides.
  const Model bracket = Polygon({{0, 0}, {-0.18F, 0}, {0, -0.18F}}, Darker(wood, 0.3F)).TwoSided().Turned(90) +
                        Patch({0.03F, 0.18F}, Darker(wood, 0.3F), {0, -0.09F, 0.01F});
  return Box({width, 0.04F, 0.24F}, wood).At(0, -0.04F, 0.12F) + bracket.At(width / 2 - 0.12F, -0.04F, 0).MirroredX() +
         things.At(0, 0, 0.12F);
}

Model Wardrobe(Color wood) {
  const Model door = Panel({0.44F, 1.3F}, wood).At(0.25F, 1.12F, 0.275F) + Knob().At(0.06F, 1.05F, 0.275F);
  return Box({1.05F, 1.9F, 0.55F}, Darker(wood, 0.1F)).Shaded() + door.MirroredX() +
         Drawer({0.92F, 0.24F}, wood).At(0, 0.26F, 0.275F) + Taper({1.05F, 0.55F}, {1.19F, 0.65F}, 0.1F, wood).Up(1.9F);
}

Model ChestOfDrawers(Color wood) {
  // The legs reach 0.02 into the carcass, which leaves no gap at the joint. The top comes to 0.1 +
  // 0.8 = 0.9.
  return Legs({0.78F, 0.34F}, 0.12F, Darker(wood), 0.045F) + Carcass({0.9F, 0.8F, 0.44F}, wood).Up(0.1F) +
         Drawer({0.8F, 0.2F}, wood).At(0, 0.25F, 0.22F).Repeated(3, {0, 0.235F, 0});
}

// The width grows by 0.46 for each door. Three doors make 1.38, with centres at -0.46, 0 and 0.46.
Model Sideboard(Color wood, int doors) {
  const float width = 0.46F * float(doors);
  const Model door = Panel({0.41F, 0.42F}, wood) + Knob().At(0.13F, 0.08F, 0);
  return Legs({width - 0.2F, 0.3F}, 0.22F, Darker(wood), 0.04F, 0.04F) + Carcass({width, 0.55F, 0.42F}, wood).Up(0.2F) +
         door.At(0.23F - width / 2, 0.455F, 0.21F).Repeated(doors, {0.46F, 0, 0});
}

Model Dresser(Color wood, Color china) {
  const Model plate = Disc(0.125F, china, 10) + Disc(0.085F, White, 8).At(0, 0, kFilm);
  // The plates stand on the boards: 0.225 is the first board's 0.1 plus the plate's radius of
  // 0.125. They repeat at the spacing of the shelves.
  const Model plates = plate.At(-0.44F, 0.225F, 0).Repeated(4, {0.293F, 0, 0}).Repeated(3, {0, kShelfSpacing, 0});
  return Sideboard(wood) + (Shelving(1.26F, 3, wood) + plates).At(0, kTableHeight, -0.06F);
}

Model Carton(Vec3 size) {
  return Box(size, Cardboard).Shaded() + FlatPatch({0.08F, size.z}, Sand).Up(size.y + kFilm) +
         Patch({0.08F, size.y * 0.4F}, Sand, {0, size.y * 0.8F, size.z / 2}) +
         Patch({0.14F, 0.08F}, White, {size.x * 0.27F, size.y * 0.3F, size.z / 2});
}

Model CartonStack() {
  // Each lift is the height of the cartons beneath: 0.48 for the first, then 0.48 + 0.42 = 0.9
  // with the default size of the second.
  return Carton({0.65F, 0.48F, 0.5F}) + Carton().Turned(14).Up(0.48F) +
         Carton({0.36F, 0.26F, 0.3F}).Turned(-12).At(0.04F, 0.9F, 0);
}

Model Crate(Color wood) {
  const Model gaps = Patch({0.42F, 0.02F}, Darker(wood, 0.45F), {0, 0.1F, 0.18F}).Repeated(2, {0, 0.1F, 0});
  // The front strips serve for the ends too. They are narrowed to 0.294 for the shorter side and
  // moved from z = 0.18 to 0.25, half the crate's length, before the turn carries them round to x.
  return Box({0.5F, 0.3F, 0.36F}, wood).Shaded() + gaps +
         gaps.Scaled({0.7F, 1, 1}).At(0, 0, 0.07F).Turned(90).MirroredX();
}

Model Suitcase(Color color) {
  return Pad({0.62F, 0.44F, 0.2F}, color, 0.03F) + Patch({0.04F, 0.41F}, Ebony, {0.18F, 0.205F, 0.1F}).MirroredX() +
         Tube({{-0.09F, 0.43F, 0}, {-0.06F, 0.5F, 0}, {0.06F, 0.5F, 0}, {0.09F, 0.43F, 0}}, 0.016F, Ebony, 3);
}

Model Trunk(Color color) {
  return Pad({0.85F, 0.45F, 0.46F}, color, 0.06F) + Patch({0.05F, 0.39F}, Brass, {0.27F, 0.195F, 0.234F}).MirroredX() +
         Patch({0.85F, 0.02F}, Ink, {0, 0.3F, 0.23F}) + Patch({0.08F, 0.1F}, Brass, {0, 0.29F, 0.234F});
}

Model Coat(Color color) {
  const Model sleeve =
      TaperedTube({{0.14F, -0.12F, 0}, {0.22F, -0.68F, 0.03F}}, 0.055F, 0.045F, Darker(color, 0.15F), 3);
  // The body is flattened to 0.45 of its depth, so at the chest it reaches z = 0.17 * 0.45, about
  // 0.077. The collar at 0.08 lies just in front of it.
  const Model collar = Polygon({{-0.09F, -0.1F}, {0.09F, -0.1F}, {0, -0.36F}}, Darker(color, 0.4F)).At(0, 0, 0.08F);
  return Lathe({{0.22F, -0.95F}, {0.16F, -0.5F}, {0.17F, -0.1F}, {0.03F, 0}}, color, 6)
             .Scaled({1.1F, 1, 0.45F})
             .Shaded() +
         sleeve.MirroredX() + collar;
}

Model Hat(Color color) { return Lathe({{0.19F, 0}, {0.11F, 0.025F}, {0.09F, 0.13F}, {0, 0.12F}}, color, 7); }

Model CoatStand(const Model& hung) {
  return Lathe({{0.22F, 0}, {0.03F, 0.08F}, {0.025F, 1.8F}}, Walnut, 5) +
         Rod({0, 1.58F, 0}, {0.18F, 1.76F, 0}, 0.018F, Walnut, 3).Around(4) + hung.At(0, 1.66F, 0.1F);
}

// The board has three pegs however many colours are passed, so give it three at most: a fourth
// coat would hang at x = 0.54, and the board ends at 0.4. Each coat is 0.15 smaller than the one
// before, measured from its hook.
Model CoatPegs(const std::vector<Color>& coats) {
  Model pegs =
      Box({0.8F, 0.1F, 0.03F}, Walnut).At(0, -0.05F, 0.015F) + Knob().At(-0.27F, 0, 0.02F).Repeated(3, {0.27F, 0, 0});
  for (size_t i = 0; i < coats.size(); ++i)
    pegs += Coat(coats[i]).Scaled(1 - 0.15F * float(i)).At(0.27F * float(i) - 0.27F, 0, 0.08F);
  return pegs;
}

Model ClothesRail(int seed) {
  Model rail = Tube({{-0.55F, 0, 0}, {-0.55F, 1.6F, 0}, {0.55F, 1.6F, 0}, {0.55F, 0, 0}}, 0.025F, Steel, 3) +
               Rod({0.55F, 0.02F, -0.22F}, {0.55F, 0.02F, 0.22F}, 0.025F, Steel, 3).MirroredX();
  for (int i = 0; i < 5; ++i) {
    rail += Coat(AnyColor(seed, i))
                .Scaled({1, 0.8F + Scatter(seed, i) * 0.45F, 1})
                .Turned(55)
                .At(0.19F * float(i - 2), 1.6F, 0);
  }
  return rail;
}

// Shapes a lathed unit form into a cloth over something with a high back, then stretches it to
// `size`. The pleats count on the order in which Lathe lays out its vertices, since every second
// one is drawn in.
Model DustSheet(Vec3 size) {
  constexpr int kFolds = 18;
  Mesh mesh = Lathe({{0.74F, 0}, {0.68F, 0.55F}, {0.58F, 0.94F}, {0.3F, 1}, {0, 1}}, Linen, kFolds).GetMesh();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    // Clamping x and z flattens the round form into four sides and leaves its corners soft.
    const Vec3 p = glm::clamp(vertex.position, {-0.46F, 0, -0.46F}, {0.46F, 1, 0.46F});
    const float crease = float(i % 2) * (1 - p.y);
    // The folds fade out towards the top. At the floor an even vertex spreads to 1.2 and an odd
    // one only to 1.04, while at y = 1 both stay at 1.
    const float spread = 1 + 0.2F * (1 - p.y) - 0.16F * crease;
    // The height falls from back to front, from 1.01 of `size.y` at z = -0.25 and behind to 0.66
    // at z = 0.1 and beyond. Multiplying by `p.y` keeps the hem on the floor.
    vertex.position = Vec3(p.x * spread, p.y * (0.76F - glm::clamp(p.z, -0.25F, 0.1F)), p.z * spread) * size;
    vertex.color = Darker(Linen, 0.45F * crease);
  }
  return Model(std::move(mesh));
}

}  // namespace ondrevo::props
