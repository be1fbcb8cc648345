#pragma once

#include "world/building/plan.h"

namespace ondrevo {

/// The paints by which a flat is known from outside.
struct FlatStyle {
  /// Shutters, doors and glazing bars.
  Color joinery;
  Color curtains;
  /// Which pattern the curtains have: 0 stripes, 1 dots.
  int curtainType;
};

const FlatStyle& StyleOf(Quarter quarter);

/// A paint as it is used in that time. The past has only greys to tell things apart by, so its dark paints are lifted.
Color PaintIn(Era era, Color paint);

/// The dressed stone of cornices, quoins, lintels and sills: clean in the past and weathered in the present.
Color StoneOf(Era era);

}  // namespace ondrevo
