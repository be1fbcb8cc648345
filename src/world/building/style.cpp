/*
 * Holds the paints of each flat and adapts colours to the era.
 */
#include "world/building/style.h"

#include "world/kit/palette.h"

namespace ondrevo {

const FlatStyle& StyleOf(Quarter quarter) {
  using namespace palette;
  // The quarter's value is the index, so the entries read from left to right, row by row, in the
  // order of `Quarter`. Adding or moving a quarter there means changing this table at the same
  // place.
  static constexpr std::array<FlatStyle, kQuarterCount> kStyles{{
      // clang-format off
      {Teal, Linen, 0},     {Forest, Linen, 0},   {Slate, Linen, 0},  {Navy, Linen, 0},
      {Ochre, Coral, 1},    {Slate, Linen, 0},    {Plum, Lilac, 1},   {Plum, Rose, 0},
      {Navy, Sky, 0},       {Moss, Mustard, 0},   {Wine, Butter, 1},  {Denim, Orange, 0},
      {Teal, Pink, 1},      {Blue, Yellow, 0},    {Forest, Mint, 1},  {Forest, Coral, 0},
      {Forest, Butter, 1},  {Navy, Turquoise, 0}, {Teal, Blush, 1},   {Walnut, Sage, 0},
      {Wine, Linen, 0},     {Teal, Linen, 0},     {Slate, Linen, 1},  {Mahogany, Red, 0},
      // clang-format on
  }};
  return kStyles[int(quarter)];
}

Color PaintIn(Era era, Color paint) { return era == Era::Past ? Lighter(paint, 0.24F) : paint; }

Color StoneOf(Era era) { return era == Era::Past ? palette::White : palette::Cream; }

}  // namespace ondrevo
