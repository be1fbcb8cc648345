#pragma once

#include "world/kit/shapes.h"

/// What hangs on walls: centred on the origin, with the back at z = 0.
namespace ondrevo::props {

enum class Motif {
  Hills,
  Sea,
  Sunset,
  Orchard,
  Town,
  Pears,
  Portrait,
  Couple,
  Family,
  Flower,
  Abstract,
  Record,
  Plane,
  Star,
  Writing,
  Blank,
  /// Jim and his wife when they were young: his red scarf, her blue hat.
  Newlyweds,
  /// Julie and Kim as girls: her yellow coat, Kim's magenta jumper.
  Friends
};
/// Unframed.
Model Poster(Motif motif, Vec2 size = {0.55F, 0.75F});
Model Framed(Motif motif, Vec2 size = {0.6F, 0.45F}, Color frame = palette::Walnut);
/// In a frame that stands on a table.
Model Photograph(Motif motif, Color frame = palette::Brass);
/// The clean patch and the nail where a picture used to hang.
Model MissingPicture(Vec2 size, Color wall);
Model Mirror(Color frame = palette::Brass);
Model WallClock(Color rim = palette::Walnut);
/// The one thing here that stands on the floor.
Model GrandfatherClock(Color wood = palette::Mahogany);
Model Calendar();
Model Pinboard(int seed = 0);
Model Pennant(Color color = palette::Red);
Model Bunting(float width, int seed = 0);
Model Dartboard();
/// Plaster that has fallen away, and the bricks behind it.
Model BrokenPlaster();
/// A door in its frame, rising from y = 0.
Model InnerDoor(Color color = palette::Cream);

}  // namespace ondrevo::props
