#pragma once

#include "engine/render/particles.h"
#include "world/building/plan.h"
#include "world/kit/shapes.h"

namespace ondrevo::street {

/// A neighbouring house. Its front is at z = 0 and faces +z, centred on x = 0; the rest lies behind.
struct House {
  enum class Roof { Pitched, Gable, Mansard, Flat };
  static constexpr float kDepth = 7.5F;

  float width = 6;
  int storeys = 3;
  Roof roof = Roof::Pitched;
  Color wall = palette::Cream;
  bool hasShop = false;
  /// Too far off for glazing bars and shutters to be seen.
  bool isFar = false;
  /// Whether the side towards -x, and that towards +x, stands free and so has windows.
  bool windowsOnSide[2] = {false, false};

  float EavesHeight() const;
  Vec3 ChimneyTop() const;
};

Model HouseModel(const House& house, Era era, Dice& dice);

/// The glass of a far window, facing +z. Some have a blind down by day, and those are the ones lit at night.
Model WindowPane(Vec2 size, Color glass, float litShare, Dice& dice);

}  // namespace ondrevo::street
