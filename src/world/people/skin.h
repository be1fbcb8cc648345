#pragma once

#include <functional>
#include <vector>

#include "world/kit/model.h"

/// Smooth, closed surfaces whose vertices follow joints: what bodies are made of.
namespace ondrevo {

struct Dye {
  Dye(Color color = Color(1), float vivid = 0) : color(color), vivid(vivid) {}
  bool operator==(const Dye&) const = default;

  Color color;
  float vivid;
};

/// The two joints that carry a vertex, and the second one's share.
struct Carriers {
  Carriers(std::uint8_t only = 0) : first(only), second(only) {}
  Carriers(std::uint8_t first, std::uint8_t second, float share = 0.5F) : first(first), second(second), share(share) {}

  std::uint8_t first;
  std::uint8_t second;
  float share = 0;
};

struct SkinPoint {
  Vec3 position;
  Carriers carriers{};
};

/// The level direction of a column's vertices. The panel after column 0 faces +z, and the next ones go on towards +x.
Vec3 ColumnDirection(int column, int columns);
/// How many panels this one is from the front one, either way round.
int PanelsFromFront(int column, int columns);

/// A grid that closes on itself sideways, with its rows from the bottom up. Each panel has a dye of its own.
Model SkinGrid(int rows, int columns, const std::function<SkinPoint(int row, int column)>& point,
               const std::function<Dye(int row, int column)>& dye);

/// A level ellipse with radii in x and z. Its dye is that of the band above it.
struct Ring {
  Vec3 centre;
  Vec2 radii;
  Dye dye{};
  Carriers carriers{};
};

/// A skin over rings, from the bottom up. `pattern` may change the dye of single panels.
Model Loft(const std::vector<Ring>& rings, int columns,
           const std::function<void(int band, int fromFront, Dye& dye)>& pattern = {});

/// The model as a rigid part of a jointed mesh.
Model CarriedBy(const Model& model, Carriers carriers);
Model Dyed(const Model& model, Dye dye);

}  // namespace ondrevo
