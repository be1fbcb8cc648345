#pragma once

#include "world/kit/shapes.h"

/// Cupboards, shelves and boxes.
namespace ondrevo::props {

inline constexpr float kShelfSpacing = 0.38F;
/// Open shelves 0.3 deep. The lowest is at y = 0.1, and `kShelfSpacing` lies between each and the next.
Model Shelving(float width, int shelves, Color wood = palette::Oak);
Model Bookcase(Color wood = palette::Walnut, float width = 0.9F, int shelves = 5, int seed = 0);
/// For a wall, with its top at y = 0. `things` stand on it.
Model WallShelf(float width, Color wood = palette::Oak, const Model& things = {});
Model Wardrobe(Color wood = palette::Walnut);
/// Its top is at `kCounterHeight`.
Model ChestOfDrawers(Color wood = palette::Oak);
/// Its top is at `kTableHeight`.
Model Sideboard(Color wood = palette::Teak, int doors = 3);
/// A sideboard under a rack of plates.
Model Dresser(Color wood = palette::Sage, Color china = palette::Blue);
Model Carton(Vec3 size = {0.55F, 0.42F, 0.42F});
Model CartonStack();
/// 0.3 high.
Model Crate(Color wood = palette::Pine);
Model Suitcase(Color color = palette::Teak);
/// 0.45 high.
Model Trunk(Color color = palette::Forest);
/// Hanging from the origin.
Model Coat(Color color = palette::Olive);
Model Hat(Color color = palette::Charcoal);
/// With whatever `hung` holds at its hooks.
Model CoatStand(const Model& hung = {});
/// A row of pegs for a wall, with a coat on one for each colour.
Model CoatPegs(const std::vector<Color>& coats);
Model ClothesRail(int seed = 0);
/// Furniture that has been put away under a sheet.
Model DustSheet(Vec3 size);

}  // namespace ondrevo::props
