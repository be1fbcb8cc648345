/*
 * Fills both halves with rows of houses, gardens, trees, street lamps and parked cars. AddHalf
 * runs once for each era with two sets of dice. `plan` has the same seed both times and settles
 * what the eras share, while `dice` is seeded by era and settles what differs. This holds as long
 * as both eras make the same throws of `plan` in the same order, so nothing that depends on the
 * era may decide whether it is thrown.
 */
#include <array>

#include "world/street/furniture.h"
#include "world/street/houses.h"
#include "world/street/site.h"
#include "world/street/vehicles.h"

/// The houses and trees around the square. All that is tall stands outside the camera's circle.
namespace ondrevo::street {
namespace {

using namespace palette;

constexpr std::array kWalls{Rgb(0xdcc4a0), Rgb(0xc4866c), Rgb(0xa9b8a4), Rgb(0xe0b8a0), Rgb(0x9fb0c0),
                            Rgb(0xd8b878), Rgb(0xb07060), Rgb(0xd8d0c0), Rgb(0xc09c9c)};
constexpr std::array kLeaves{Rgb(0x6c9a54), Rgb(0x86a650), Rgb(0x5a8a58), Rgb(0xb8a848), Rgb(0x749c60)};

// Measured from the origin to the middle of a house's front. The row at z = 29 is within it; the
// row from x = 37 has its first house at 40.2 and is wholly beyond.
constexpr float kDetailReach = 38;

/// Houses wall to wall. The row starts at a corner of the first house's front, and runs along x or z.
struct Row {
  Vec2 start;
  // Has to be of length 1, since houses are spaced by this times `width`.
  Vec2 along;
  float yaw;
  int houses;
  float width;
};
// The first row has to stay first, as AddRow looks up its `start.y`. The order also decides which
// throws each house gets.
constexpr Row kRows[] = {
    // Facing the building across the three gardens.
    {{-8.1F, 29}, {1, 0}, 180, 3, 5.4F},
    {{29, 0}, {0, 1}, 270, 1, 7.6F},
    {{-29, 0}, {0, 1}, 90, 1, 7.6F},
    // Along the roads that lead away.
    {{21, 19.5F}, {1, 0}, 180, 5, 6.4F},
    {{19.5F, 28.5F}, {0, 1}, 270, 4, 6},
    {{-34, 19.5F}, {-1, 0}, 180, 3, 6.4F},
    {{-19.5F, 34}, {0, 1}, 90, 3, 6.4F},
    {{37, 7.6F}, {1, 0}, 0, 3, 6.4F},
    {{-37, 7.6F}, {-1, 0}, 0, 3, 6.4F},
};

/// Each is (x, height, z). Those about (-25, 25) make a little park.
constexpr Vec3 kTrees[] = {{-6, 6.4F, 24.5F},  {5.5F, 7, 25},      {25, 6.6F, 5.2F},   {-25, 6, 5},
                           {-19.5F, 6.2F, 20}, {-27.5F, 7.6F, 21}, {-21, 8.4F, 28.5F}, {-29, 9.5F, 29},
                           {17.6F, 5.6F, 27},  {33, 5.4F, 17.4F}};
// These too are (x, height, z). Heights hold for the present; in the past a 12 becomes 9.84.
constexpr Vec3 kPoplars[] = {{-33, 12, 36}, {-36.5F, 13.5F, 32}, {-8.6F, 10, 40}, {8.6F, 11, 41}, {8.4F, 9.5F, 46}};
constexpr Spot kLamps[] = {
    {{-23, 0, 16.6F}, 180}, {{23.5F, 0, 16.6F}, 180}, {{-16.6F, 0, 24}, 90}, {{16.6F, 0, 22}, 270}};

void AddRow(Site& site, const Row& row, Era era, Dice& plan, Dice& dice) {
  const Quat facing = FromEuler({0, row.yaw, 0});
  const Vec3 along(row.along.x, 0, row.along.y);
  // Whether the row advances towards the houses' own +x. In the first row it does not: the houses
  // are turned by 180, so the free side of its first house is their +x side.
  const bool runsTowardsX = glm::dot(facing * kRight, along) > 0;
  for (int i = 0; i < row.houses; ++i) {
    // The plan's throws are the same in both times: it is the same house, unless it has been pulled down since.
    House house{.width = row.width, .storeys = 2 + plan.Below(2) + (i > 1 ? plan.Below(2) : 0)};
    // Leaves out Flat, which is given just to the houses rebuilt below.
    house.roof = House::Roof(plan.Below(3));
    house.wall = plan.Pick(kWalls);
    house.hasShop = i == 0 || plan.Chance(0.3F);
    // Thrown with `dice`, so that `plan` stays in step between the times. The first house of a row
    // is never replaced.
    if (era == Era::Present && i > 0 && dice.Chance(0.3F)) {
      house.roof = House::Roof::Flat;
      ++house.storeys;
    }
    // The half turns the corner where the row starts into the middle of a front: from -8.1 the
    // first row's houses stand at -5.4, 0 and 5.4.
    const Vec3 foot = Vec3(row.start.x, kPavementLevel, row.start.y) + along * (row.width * (float(i) + 0.5F));
    house.isFar = glm::length(foot) > kDetailReach;
    const bool facesGarden = row.start.y == 0 || row.start.y == kRows[0].start.y;
    // A row that starts at z = 0 has its first house against the seam, so that side stays blank.
    house.windowsOnSide[runsTowardsX ? 0 : 1] = i == 0 && row.start.y != 0;
    house.windowsOnSide[runsTowardsX ? 1 : 0] = i == row.houses - 1 && facesGarden;
    site.Add("House", InHalf(StandingAt(HouseModel(house, era, dice), {foot, row.yaw}), era));
    if (house.roof != House::Roof::Flat && dice.Chance(era == Era::Past ? 0.4F : 0.15F)) {
      site.AddSmoke(InHalf(foot + facing * house.ChimneyTop(), era));
    }
  }
}

void AddGardens(Site& site, Era era) {
  const auto lawn = [](Vec2 size) { return Slab({size.x, 0.1F, size.y}, Rgb(0x86a468), 0.08F); };
  const auto edging = [era](float length) { return era == Era::Past ? Railings(length) : Hedge(length); };
  const auto add = [&](const Model& model) { site.Add("Garden", InHalf(model.Up(kPavementLevel), era)); };
  // The two lengths of edging leave a gap of 2.8 in the middle.
  add(lawn({15, 6}).At(0, 0, 24) + edging(6).At(4.4F, 0, 22.5F).MirroredX());
  for (const float side : {-1.F, 1.F}) {
    add(lawn({6, 6}).At(24 * side, 0, 4.4F) + edging(6).Turned(90).At(22.5F * side, 0, 4.4F));
  }
  // The edging runs along the two sides of the park nearest the square, 0.1 outside the lawn.
  add(lawn({15, 15}).At(-26, 0, 26) + edging(14).At(-26, 0, 18.4F) + edging(14).Turned(90).At(-18.4F, 0, 26));
}

void AddHalf(Site& site, Era era) {
  // Fifty years make a difference to a tree.
  const float growth = era == Era::Past ? 0.82F : 1;
  Dice plan(11);
  Dice dice(era == Era::Past ? 21 : 34);
  for (const Row& row : kRows) AddRow(site, row, era, plan, dice);
  AddGardens(site, era);

  const auto plant = [&](const Model& tree, Vec3 at) {
    site.Add("Tree", InHalf(tree.At(at.x, kPavementLevel, at.z), era));
  };
  // Leaves and seed come from `plan`, so a tree differs between the times in its height alone.
  for (const Vec3 tree : kTrees) plant(Tree(tree.y * growth, plan.Pick(kLeaves), unsigned(plan.Below(99))), tree);
  for (const Vec3 tree : kPoplars) plant(Poplar(tree.y * growth, Moss), tree);

  for (const Spot& lamp : kLamps) {
    // Lamp and glow both go through here, so the scaling keeps the cone under its bulb, now 3.625
    // up.
    const auto placed = [&](const Model& model) {
      return InHalf(StandingAt(model.Scaled(1.25F), lamp).Up(kPavementLevel), era);
    };
    site.Add("Lamp", placed(StreetLamp(era)));
    site.AddGlow("Lamp Glow", placed(LampGlow()));
  }

  const Spot parked[] = {{{-28, kRoadLevel, 15}, 180}, {{27, kRoadLevel, 15}, 180}, {{15, kRoadLevel, 31}, 270}};
  for (const Spot& spot : parked) {
    // Thrown with `dice`, so the colours are drawn separately for each time.
    const Color paint = dice.Pick(std::array{Red, Denim, Cream, Teal, Mustard});
    site.Add("Parked Car", InHalf(StandingAt(ParkedCar(era, paint), spot), era));
  }
}

}  // namespace

void BuildNeighbours(Site& site) {
  for (const Era era : kEras) AddHalf(site, era);
}

}  // namespace ondrevo::street
