/*
 * Builds potted plants, cut flowers and a watering can. Most foliage comes from Fronds, which
 * spreads copies of a two-facet Frond round the vertical axis, and the callers raise the result to
 * the top of a pot, trunk or vase. Variation comes from Scatter and the loop index, with no state
 * kept between calls. Stems and leaves start a little below the soil, so no gap shows where they
 * meet it.
 */
#include "world/props/plants.h"

#include "world/props/joinery.h"
#include "world/props/small_things.h"

namespace ondrevo::props {

using namespace palette;

namespace {

/// Arches out along +z and, if `droop` is large, down again.
Model Frond(float length, float width, float droop, Color color) {
  const auto heading = [](float degrees) { return FromEuler({degrees, 0, 0}) * kUp; };
  // The lower half leans by this angle and the upper half by 1.7 times as much. A droop of 1 gives
  // 58 and 98.6 degrees, so the tip falls below its middle; that begins at a droop of about 0.91.
  const float lean = droop * 58;
  const Vec3 middle = heading(lean) * length * 0.55F;
  const Vec3 tip = middle + heading(lean * 1.7F) * length * 0.5F;
  // The blade is twisted, or it would vanish when seen from the side, as rooms are.
  const Vec3 side = (kRight * 0.7F + heading(lean + 90) * 0.7F) * width / 2.0F;
  // TwoSided has to come before the mesh is taken, so that the loop below reaches the vertices of
  // the back faces as well.
  Mesh mesh = (Facet({Vec3(0), middle - side, middle + side}, color) +
               Facet({middle - side, tip, middle + side}, Lighter(color, 0.1F)))
                  .TwoSided()
                  .GetMesh();
  // Leaves let light through, so both sides are lit as if they faced the sky.
  for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal + kUp * 1.5F);
  return Model(std::move(mesh));
}

Model Fronds(int count, float length, float width, float droop, Color color) {
  constexpr float kGoldenAngle = 137.5F;
  Model all;
  for (int i = 0; i < count; ++i) {
    // Droop rises with i, so the first leaves stand almost upright in the middle and the last hang
    // outwards. With 12 leaves the factor runs from 0.15 to about 1.02.
    all += Frond(length * (0.75F + Scatter(count, i) * 0.35F), width, droop * (0.15F + 0.95F * float(i) / float(count)),
                 Darker(color, Scatter(3, i) * 0.3F))
               .Turned(kGoldenAngle * float(i));
  }
  return all;
}

}  // namespace

Model Flowerpot(float size, Color color) {
  // Modelled 1 high and then scaled, so `size` is the height. The soil lies at 0.97 of it, just
  // under the rim: 0.213 for a pot of 0.22.
  return (Lathe({{0.34F, 0}, {0.47F, 0.78F}, {0.54F, 0.8F}, {0.54F, 1}}, color, 6).Shaded() +
          Disc(0.54F, Soil, 6).Pitched(-90).Up(0.97F))
      .Scaled(size);
}

Model Fern(Growth growth, Color pot) {
  const Model leaves =
      growth == Growth::Fresh ? Fronds(12, 0.38F, 0.11F, 1.1F, Leaf) : Fronds(6, 0.36F, 0.05F, 1.7F, Teak);
  return Flowerpot(0.22F, pot) + leaves.Up(0.2F);
}

Model Palm(Color pot) {
  return Flowerpot(0.38F, pot) + Rod({0, 0.3F, 0}, {0, 1.08F, 0}, 0.035F, Teak) +
         Fronds(14, 0.56F, 0.14F, 1.5F, Leaf).Up(1.05F);
}

Model RubberPlant(Growth growth, Color pot) {
  const bool fresh = growth == Growth::Fresh;
  Model plant = Flowerpot(0.34F, pot) + Tube({{0, 0.3F, 0}, {0.03F, 0.8F, 0}, {0, 1.3F, 0}}, 0.02F, Walnut, 3);
  // A dead plant keeps every third leaf, i = 0, 3, 6 and 9, at the heights those leaves have on a
  // fresh one. Its leaves are pitched by 115 so that they hang down, while fresh ones droop more
  // the lower they sit.
  for (int i = 0; i < 12; i += fresh ? 1 : 3) {
    const Model leaf = fresh ? Frond(0.36F, 0.19F, 0.5F + 0.07F * float(i), i % 2 ? Leaf : Moss)
                             : Frond(0.3F, 0.12F, 0.4F, Ochre).Pitched(115);
    plant += leaf.Turned(137.5F * float(i)).Up(1.28F - 0.07F * float(i));
  }
  return plant;
}

Model SnakePlant(Color pot) { return Flowerpot(0.28F, pot) + Fronds(8, 0.72F, 0.11F, 0.22F, Leaf).Up(0.24F); }

Model Cactus() {
  return Flowerpot(0.14F) + Lathe({{0.04F, 0.12F}, {0.055F, 0.3F}, {0, 0.36F}}, Leaf, 5) +
         Tube({{0, 0.2F, 0}, {0.1F, 0.22F, 0}, {0.1F, 0.31F, 0}}, 0.026F, Leaf, 3);
}

Model Ivy(Color pot) {
  Model ivy = Flowerpot(0.17F, pot) + Fronds(6, 0.2F, 0.11F, 1.1F, Leaf).Pitched(25).At(0, 0.15F, 0.02F);
  const Model leaf = Polygon({{0, -0.06F}, {0.05F, 0.015F}, {0.02F, 0.045F}, {-0.045F, 0.03F}}, Leaf);
  for (int strand = 0; strand < 2; ++strand) {
    // The strands have 8 and 5 leaves, set alternately left and right. The first ends at 0.14 -
    // 0.434 = -0.294, below the foot of the pot. Each leaf is 0.003 further forward than the last,
    // so overlapping ones do not share a plane.
    for (int i = 0; i < 8 - 3 * strand; ++i) {
      const float side = i % 2 ? 1 : -1;
      ivy +=
          leaf.Painted(Mix(Leaf, Moss, Scatter(strand, i)))
              .Rolled(side * 35)
              .At(0.13F * float(strand) - 0.06F + side * 0.02F, 0.14F - 0.062F * float(i), 0.13F + 0.003F * float(i));
    }
  }
  return ivy;
}

Model Flowers(Color petals, Growth growth, Color vase) {
  const bool fresh = growth == Growth::Fresh;
  Model bunch = Vase(vase, 0.22F);
  if (fresh) bunch += Fronds(4, 0.24F, 0.08F, 0.9F, Leaf).Up(0.18F);
  for (int i = 0; i < (fresh ? 5 : 3); ++i) {
    // Stem and bloom both use this point, so they stay joined. Fresh heads spread outwards and get
    // lower with i; wilted ones share one point, below the bend in their stems at 0.38, and differ
    // only by the turn.
    const Vec3 head = fresh ? Vec3(0.03F + 0.025F * float(i), 0.5F - 0.03F * float(i), 0) : Vec3(0.16F, 0.26F, 0);
    const Model stem = fresh ? Rod({0, 0.2F, 0}, head, 0.008F, Moss, 3)
                             : Tube({{0, 0.2F, 0}, {0.08F, 0.38F, 0}, head}, 0.008F, Olive, 3);
    const Model bloom = Sphere(0.055F, fresh ? Lighter(petals, 0.25F * float(i % 2)) : Walnut, 5);
    bunch += (stem + bloom.Scaled(fresh ? 1 : 0.6F).At(head)).Turned(137.5F * float(i));
  }
  return bunch;
}

Model WateringCan(Color color) {
  return Cone(0.1F, 0.085F, 0.2F, color, 6) +
         TaperedTube({{0.07F, 0.04F, 0}, {0.28F, 0.24F, 0}}, 0.026F, 0.016F, color, 3) +
         Tube({{-0.06F, 0.2F, 0}, {-0.18F, 0.2F, 0}, {-0.09F, 0.04F, 0}}, 0.014F, color, 3);
}

}  // namespace ondrevo::props
