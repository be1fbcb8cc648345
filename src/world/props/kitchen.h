#pragma once

#include "world/kit/shapes.h"

/// Kitchens and hearths. Worktops are at `kCounterHeight`.
namespace ondrevo::props {

Model Counter(int doors = 2, Color color = palette::Cream, Color top = palette::Oak);
/// To set into a counter.
Model Sink();
Model Cooker(Color color = palette::White);
/// Round-shouldered.
Model OldFridge(Color color = palette::Mint);
/// With a child's drawings on its door.
Model TallFridge();
/// For a wall.
Model WallCupboard(int doors = 2, Color color = palette::Cream);
/// For a wall.
Model HangingPans();
Model CookingPot(Color color = palette::Red);
inline constexpr float kMantelHeight = 1.15F;
Model Fireplace(bool lit, Color surround = palette::Cream);
/// A pot-bellied stove, with its pipe up to the ceiling.
Model IronStove();
Model Radiator(Color color = palette::White);

}  // namespace ondrevo::props
