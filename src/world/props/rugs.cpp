/*
 * Builds rugs from flat patches or discs stacked upwards, with at least half a kFilm between them
 * so that overlapping colours do not share a plane.
 */
#include "world/props/rugs.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Rug(Vec2 size, Color field, Color border) {
  // Turning before the uneven scaling makes a rhombus that follows the rug's proportions, about
  // 0.51 of its length and width.
  const Model diamond = FlatPatch({1, 1}, border).Turned(45).Scaled({size.x * 0.36F, 1, size.y * 0.36F});
  // The insets leave a dark edge 0.06 wide and a border of 0.09. Both sides must exceed 0.3 for
  // any field to remain.
  return FlatPatch(size, Darker(field)).Up(kFilm) + FlatPatch(size - 0.12F, border).Up(kFilm * 1.5F) +
         FlatPatch(size - 0.3F, field).Up(kFilm * 2) + diamond.Up(kFilm * 2.5F) +
         diamond.Scaled(0.6F).Painted(Darker(field)).Up(kFilm * 3);
}

Model RoundRug(float radius, Color first, Color second) {
  Model rug;
  for (int ring = 0; ring < 3; ++ring) {
    rug += Disc(radius * (1 - 0.24F * float(ring)), ring % 2 ? second : first, 18)
               .Pitched(-90)
               .Up(kFilm * float(ring + 1));
  }
  return rug;
}

Model StripedRug(Vec2 size, Color first, Color second) {
  // The width is divided into 11 stripes. Five patches of the second colour, centred at -4/11 to
  // 4/11, leave the first colour at both edges.
  return FlatPatch(size, first).Up(kFilm) + FlatPatch({size.x / 11, size.y}, second)
                                                .At(size.x * -4 / 11, kFilm * 2, 0)
                                                .Repeated(5, {size.x * 2 / 11, 0, 0});
}

}  // namespace ondrevo::props
