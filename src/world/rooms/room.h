#pragma once

#include "world/building/plan.h"
#include "world/kit/spot.h"
#include "world/rooms/surfaces.h"

namespace ondrevo {

struct Furnishing;

/// A room's inner walls. `Back` (z = 0) is what one sees through the picture window, and is on the left from the
/// outer corner; `Side` (x = 0) is on the right. Both are measured from the corner that they share.
enum class Wall { Back, Side };

/// Gathers what one room holds in one time, and merges it into a few meshes. It shades the floor under whatever
/// stands on it and the wall behind whatever is near it.
class Room {
 public:
  explicit Room(Object& cell) : _cell(cell) {}

  Room& Floor(const Model& covering);
  Room& Walls(Color color, Pattern pattern = Pattern::Plaster);
  /// The skirting and the cornice.
  Room& Woodwork(Color color);
  /// Panelling over the lowest third of the inner walls.
  Room& Wainscot(Color color);
  Room& Door(Wall wall, float along, Color color = palette::Cream);
  /// Hangs from the ceiling; the room's light shines from just below it.
  Room& Lamp(const Model& fitting, Vec2 position = {1.9F, 1.9F});

  Room& Put(Spot spot, const Model& thing);
  /// Standing with its back to the wall.
  Room& Against(Wall wall, float along, const Model& thing);
  Room& Hang(Wall wall, float along, float height, const Model& thing);
  /// As an object of its own with this name, for a story to move or to hide.
  Room& PutApart(std::string name, Spot spot, const Model& thing);

  Furnishing Finish() const;

 private:
  void ShadeAround(Spot spot, const Model& thing);
  Model PaperedWalls() const;
  Model Mouldings() const;

  Object& _cell;
  Model _contents;
  Model _shade;
  Color _wallColor = palette::Cream;
  Color _woodwork = palette::Cream;
  Pattern _pattern = Pattern::Plaster;
  Vec2 _lampPosition{1.9F, 1.9F};
  std::vector<Renderer*> _apart;
};

/// `base` with `things` spaced out along its top, from left to right. The top is its highest point unless given.
Model Topped(const Model& base, const std::vector<Model>& things, float top = 0);
/// A wall shelf that holds `things`, from left to right.
Model ShelfOf(float width, Color wood, const std::vector<Model>& things);

}  // namespace ondrevo
