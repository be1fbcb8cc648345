/*
 * Builds leaves and flowers from small flat facets and scatters them into ovals, climbers, window
 * boxes and shrubs. Each plant seeds its own dice and draws leaves and flowers from that one
 * sequence, so an added or reordered draw changes everything placed after it.
 */
#include "world/building/greenery.h"

#include "engine/render/particles.h"

namespace ondrevo {
namespace {

using namespace palette;

Model SingleLeaf(Dice& dice) {
  constexpr std::array kGreens{Leaf, Moss, Leaf, Lime, Forest, Leaf};
  const Model blade =
      Facet({{0, -0.11F, 0}, {0.075F, 0.02F, 0}, {0, 0.09F, 0}, {-0.075F, 0.02F, 0}}, dice.Pick(kGreens));
  const Vec3 tilt = dice.InCube();
  return blade.Scaled(dice.Float(0.85F, 1.35F)).Rotated(tilt * Vec3(22, 30, 70) - Vec3(15, 0, 0));
}

Model Bloom(Dice& dice, Color flower) {
  const Color color = Lighter(flower, dice.Float(0, 0.4F));
  return Disc(dice.Float(0.045F, 0.07F), color, 5).Pitched(-20);
}

}  // namespace

Model Foliage(Vec2 radii, int leaves, unsigned seed, int blooms, Color flower) {
  Dice dice(seed);
  Model foliage;
  // Evenly from side to side, so that there are no bald places.
  const auto spot = [&](int i, int count, float z) {
    // Takes the middle of one of `count` equal slices: a count of 4 gives x = -0.75, -0.25, 0.25
    // and 0.75.
    const float x = (float(i) + 0.5F) / float(count) * 2 - 1;
    // The height narrows to half at the sides, which rounds the outline.
    return Vec3(x * radii.x, dice.Float(-1, 1) * radii.y * (1 - x * x * 0.5F), z + dice.Float(0, 0.06F));
  };
  for (int i = 0; i < leaves; ++i) {
    const Model leaf = SingleLeaf(dice);
    foliage += leaf.At(spot(i, leaves, 0));
  }
  for (int i = 0; i < blooms; ++i) {
    const Model bloom = Bloom(dice, flower);
    foliage += bloom.At(spot(i, blooms, 0.09F) + Vec3(0, 0.04F, 0));
  }
  return foliage;
}

Model Climber(Vec2 root, Vec2 tip, float width, unsigned seed, int blooms, Color flower) {
  Dice dice(seed);
  const int leaves = int(glm::distance(root, tip) * (8 + width * 34));
  const auto spot = [&](float share, float z) {
    // The leaves are evenly spaced along the line, but their stray shrinks from the full width at
    // the root to 0.35 of it at the tip.
    const Vec3 stray = dice.InCube() * Vec3(Vec2(width * (1 - share * 0.65F)), 0.025F);
    return Vec3(glm::mix(root, tip, share), z) + stray * Vec3(1, 0.6F, 1);
  };
  Model climber;
  for (int i = 0; i < leaves + blooms; ++i) {
    const bool leaf = i < leaves;
    const Model part = leaf ? SingleLeaf(dice) : Bloom(dice, flower);
    // Flowers start again from the root, and sit further out so that leaves don't bury them.
    climber += part.At(leaf ? spot(float(i) / float(leaves), 0.11F) : spot(float(i - leaves) / float(blooms), 0.18F));
  }
  return climber;
}

Model WindowBox(const Opening& window, Color paint, Color flower) {
  const Patch trough{window.from + 0.05F, window.to - 0.05F, window.bottom - 0.3F, window.bottom - 0.07F};
  const float reach = trough.Size().x / 2;
  // A window 1 wide has a reach of 0.45, hence 11 leaves and 5 flowers.
  return Block(trough, 0.32F, paint) +
         Foliage({reach, 0.1F}, int(reach * 26), unsigned(flower.g * 255), int(reach * 13), flower)
             .At(window.Middle(), trough.top + 0.04F, 0.31F);
}

Model Shrub(float radius, Color leaf, unsigned seed, int blooms, Color flower) {
  Dice dice(seed);
  Model shrub = Sphere(radius, leaf, 6).Turned(dice.Float(0, 60)).Faceted().Shaded(0.4F);
  for (int i = 0; i < blooms; ++i) {
    // Pitching by 20 undoes the tilt from Bloom, so the flower lies flat on the ball before it is
    // swung round the centre.
    const Model bloom = Bloom(dice, flower).Pitched(20).At(0, 0, radius * 1.02F);
    shrub += bloom.Rotated({dice.Float(-65, 5), 360.0F * float(i) / float(blooms), 0});
  }
  // Lifted last, because the flowers turn about the origin; the lowest fifth of the radius stays
  // sunk.
  return shrub.Up(radius * 0.8F);
}

Model ShrubInTub(float radius, Color tub, unsigned seed, int blooms, Color flower) {
  const float height = radius * 1.1F;
  return Taper(Vec2(radius), Vec2(radius * 1.4F), height, tub).WithoutFacing(-kUp) +
         Shrub(radius, Leaf, seed, blooms, flower).Up(height);
}

}  // namespace ondrevo
