/*
 * Fills the view behind the neighbours with town, trees and hills, for both times. Sector gathers
 * tenements, high blocks and a landmark into one model for 22.5 degrees of the past's half circle.
 * BuildSkyline takes that model to its half, places it as one renderer, registers it with the game
 * manager and gives it snow and a QVSetTexture. AddSnow reads the placed mesh, so it has to come
 * after Place. One set of dice runs through both times, so an extra roll changes what is built
 * later.
 */
#include <cmath>

#include "core/game_manager.h"
#include "scenery/wall_dressing.h"
#include "world/street/furniture.h"
#include "world/street/houses.h"
#include "world/street/site.h"

/// The town beyond the neighbours, in rings that grow taller and paler: roofs, then towers, then hills. It is drawn
/// with the time-shift shading, in which a vertex's colour only shades the wall colour, and no alpha means trim.
namespace ondrevo::street {
namespace {

constexpr Color kWall{1};
constexpr Color kRoof{1.25F, 1.1F, 1.1F, 0};
constexpr Color kGlass{1.05F, 1.2F, 1.4F, 0};
constexpr int kSectors = 8;

Model Block(Vec3 size, Color color) { return Box(size, color).WithoutFacing(-kUp); }

/// Windows on the front of a block, for as many storeys from the top as can be seen over the nearer roofs.
Model Windows(Vec3 size, Vec2 spacing, int storeys, float litShare, bool litOnly, Dice& dice) {
  // Rounded down, and the bays are then centred: a front 10 wide with a spacing of 2.6 gets three,
  // at -2.6, 0 and 2.6.
  const int bays = int(size.x / spacing.x);
  Model windows;
  for (int storey = 0; storey < storeys; ++storey) {
    for (int bay = 0; bay < bays; ++bay) {
      // With litOnly the dark panes are left out and the rest are asked for with a share of 1;
      // otherwise every pane is made and the share is passed on.
      if (litOnly && !dice.Chance(litShare)) continue;
      windows += WindowPane(spacing * 0.46F, kGlass, litOnly ? 1 : litShare, dice)
                     .At(spacing.x * (float(bay) - float(bays - 1) / 2), size.y - spacing.y * (float(storey) + 0.7F),
                         size.z / 2 + 0.1F);
    }
  }
  return windows;
}

Model Tenement(Era era, float height, Dice& dice) {
  const Vec3 size(dice.Float(8, 12), height, 8);
  const Color wall(Vec3(dice.Float(0.85F, 1.1F)) + dice.InCube() * 0.05F, 1);
  const Model block = Block(size, wall) + Windows(size, {2.6F, 2.8F}, 2, 0.34F, false, dice);
  // The past never rolls here, since the test stops at the era. A present house that wins the roll
  // gets a flat roof with a box on it.
  if (era == Era::Present && dice.Chance(0.45F))
    return block + Block({3, 1.8F, 3}, kRoof).At(dice.Float(-2, 2), height, 0);
  // The roof narrows to no depth, which makes a ridge along x; taking up to 5 off its length
  // slopes the ends too. The chimney starts at the eaves and ends 1 above the ridge, 3.8 against
  // 2.8.
  return block + Taper({size.x + 0.5F, size.z + 0.6F}, {size.x - dice.Float(0, 5), 0}, 2.8F, kRoof).Up(height) +
         Block({0.9F, 3.8F, 0.9F}, wall).At(dice.Float(-3, 3), height, 0.6F);
}

Model Tower(Dice& dice) {
  const Vec3 size(dice.Float(8, 13), dice.Float(20, 40), 9);
  const Color wall(Vec3(dice.Float(0.8F, 1)), 1);
  // The rows stop well above the ground: a height of 20 gives 7 - 3 = 4 rows, one of 40 gives 14 -
  // 3 = 11.
  Model tower = Block(size, wall) + Block({size.x * 0.6F, 3, 6}, wall).Up(size.y) +
                Windows(size, {2.2F, 2.8F}, int(size.y / 2.8F) - 3, 0.26F, true, dice) +
                Quad({0.9F, size.y - 3}, kGlass).At(size.x / 4, size.y / 2, size.z / 2 + 0.05F).MirroredX();
  if (dice.Chance(0.4F)) tower += Cone(0.4F, 0.1F, 8, kRoof, 3).Up(size.y + 3);
  return tower;
}

Model Steeple() {
  return Block({16, 14, 8}, kWall) + Taper({16, 8.6F}, {16, 0}, 6, kRoof).Up(14) +
         (Block({5, 24, 5}, kWall) + Taper({5.6F, 5.6F}, {0, 0}, 14, kRoof).Up(24) +
          Disc(1.3F, palette::Butter).Glowing().At(0, 21, 2.6F))
             .At(8, 0, 2);
}

Model Dome() {
  return Block({20, 15, 12}, kWall) + Cylinder(5.5F, 6, kWall, 10).Up(15) +
         Lathe({{6, 0}, {5.4F, 3}, {3.4F, 5.8F}, {0.9F, 7}, {0.9F, 9}, {0, 12}}, kRoof, 10).Up(21);
}

Model Factory() {
  // Four teeth, each 5 wide and centred from -7.5 to 7.5, cover exactly the 20 of the hall below.
  const Model tooth = Extrude({{-2.5F, 0}, {2.5F, 0}, {2.5F, 3}}, 9, kRoof).At(-7.5F, 13, 0);
  return Block({20, 13, 9}, kWall) + tooth.Repeated(4, {5, 0, 0}) + Cone(1.4F, 0.8F, 31, kRoof, 6).At(-6, 0, 5) +
         Cone(1.3F, 0.8F, 26, kRoof, 6).At(-1, 0, 5);
}

Model Crane() {
  return Block({0.9F, 40, 0.9F}, kRoof) + Block({24, 0.7F, 0.7F}, kRoof).At(6, 35, 0) +
         Block({2.4F, 2, 1}, kRoof).At(-5, 33, 0) + Rod({0, 40, 0}, {14, 35.5F, 0}, 0.15F, kRoof, 3) +
         Rod({13, 35, 0}, {13, 27, 0}, 0.15F, kRoof, 3);
}

Model Landmark(Era era, int sector) {
  // Sectors 0, 3 and 6 of the present get an empty model, which adds nothing to the town; 2 and 5
  // have a steeple in both times.
  if (era == Era::Present) return sector % 3 == 1 ? Crane() : sector % 3 == 2 ? Steeple() : Model();
  return sector % 3 == 0 ? Factory() : sector % 3 == 1 ? Dome() : Steeple();
}

/// Stands a model `distance` away with its front to the building, give or take `skew` degrees. The angle runs from 0
/// at +x to 180 at -x.
Model Out(const Model& model, float angle, float distance, float skew = 0) {
  // The skew turns the model about its own axis, so it has to come before the shift; the last turn
  // carries it round the building. An angle of 90 gives a turn of 180, which takes it from -z to
  // +z, the middle of the past's half.
  return model.Turned(skew).At(0, kRoadLevel, -distance).Turned(270 - angle);
}

Model Sector(Era era, int sector, Dice& dice) {
  constexpr float kSpan = 180.F / kSectors;
  struct Ring {
    float distance;
    int count;
    float lowest, highest;
  };
  constexpr Ring kRings[] = {{68, 3, 8, 12.5F}, {88, 3, 10, 16}};
  const auto angle = [&](int i, int count) {
    // The jitter keeps a building in the middle part of its slot: in sector 2, the second of three
    // lands between 54.75 and 57.75 degrees.
    return kSpan * (float(sector) + (float(i) + dice.Float(0.3F, 0.7F)) / float(count));
  };
  Model town;
  for (const Ring& ring : kRings) {
    for (int i = 0; i < ring.count; ++i) {
      const Model block = Tenement(era, dice.Float(ring.lowest, ring.highest), dice);
      town += Out(block, angle(i, ring.count), ring.distance + dice.Float(-4, 4), dice.Float(-22, 22));
    }
  }
  for (int i = 0; i < 2; ++i) {
    const Model block =
        era == Era::Present ? Tower(dice) : Tenement(era, dice.Float(13, 19), dice).Scaled({1.5F, 1, 1});
    town += Out(block, angle(i, 2), dice.Float(112, 135), dice.Float(-25, 25));
  }
  return town + Out(Landmark(era, sector), angle(0, 1), dice.Float(100, 112), dice.Float(-20, 20));
}

/// A band of hills all round.
Model Hills(float distance, float height, float phase) {
  constexpr int kSteps = 64;
  const auto crest = [=](int step) {
    const float angle = glm::radians(360.F * float(step) / kSteps);
    // The swell stays between 0.24 and 1. The factors 5 and 11 have to be whole numbers, or the
    // last step would not meet the first.
    const float swell = 0.62F + 0.24F * std::sin(5 * angle + phase) + 0.14F * std::sin(11 * angle + 2 * phase);
    return Vec3(distance * std::sin(angle), height * swell, distance * std::cos(angle));
  };
  Model hills;
  for (int step = 0; step < kSteps; ++step) {
    const Vec3 a = crest(step);
    const Vec3 b = crest(step + 1);
    hills += Facet({{a.x, 0, a.z}, a, b, {b.x, 0, b.z}}, Color(1));
  }
  // Mist lies in the valleys.
  return hills.Painted([](const Vertex& vertex) { return Rgb(0x30446c, vertex.position.y > 0 ? 0.17F : 0); });
}

/// Trees between the neighbours' backs and the town.
void AddBackGardens(Site& site, Era era, Dice& dice) {
  // Given for the past's half and mirrored for the present. They lie 45 to 58 from the axis,
  // nearer than the first houses of the town, which start at 64.
  constexpr Vec2 kClumps[] = {{35, 34}, {45, 33}, {34, 46}, {-43, 36}, {-34, 47}, {0, 45}};
  for (const Vec2 at : kClumps) {
    const Model tree =
        Tree(dice.Float(9, 12), Mix(palette::Moss, palette::Olive, dice.Float(0, 1)), unsigned(dice.Below(99)));
    site.Add("Tree", InHalf(tree.At(at.x, kPavementLevel, at.y), era));
  }
}

}  // namespace

void BuildSkyline(Site& site) {
  Dice dice(8);
  for (const Era era : kEras) {
    for (int sector = 0; sector < kSectors; ++sector) {
      const Model town = InHalf(Sector(era, sector, dice), era).Vivid(kDistanceVividness);
      Renderer& renderer = Place(site.root, "Skyline", town);
      site.game.skyLineObjects.push_back(&renderer);
      site.AddSnow(renderer);
      auto& look = renderer.GetObject().Add<QVSetTexture>();
      look.timeShiftAsset = true;
      look.isInPast = era == Era::Past;
      look.buildingObject = &renderer.GetObject();
      look.colors = {Rgb(0xc8a890), Rgb(0xc0b0a0), Rgb(0xb8a0a0), Rgb(0xa8b0b4), Rgb(0xccb490)};
      look.gradientPower = 1;
    }
    AddBackGardens(site, era, dice);
  }
  // The farther band is added first, so that the nearer one is blended over it.
  Place(site.root, "Hills", (Hills(215, 40, 1) + Hills(190, 27, 4)).Vivid(kSkyVividness)).material =
      UnlitMaterial(nullptr, Blend::Alpha).SetKeyword("_NO_HAZE", true);
}

}  // namespace ondrevo::street
