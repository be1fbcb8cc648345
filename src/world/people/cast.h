#pragma once

#include <compare>
#include <string>

#include "engine/scene/geometry.h"

namespace ondrevo {

// clang-format off
enum class Who {
  Jim, JimsWife,
  Leroy, LeroysMother,
  Dennis, DennisMother, DennisFather,
  Julie, JuliesMother,
  Kim, KimsHusband, KimsChild,
  John, JohnsMother, JohnsFather,
  Carrie,
  Jack, JacksMother, JacksGirlfriend,
  May, Hussy, Bastard,
  Tom, Jess,
  Vera,
  Barman,
  /// Patrons and passers-by: see `PastStranger` and `PresentStranger`.
  Stranger,
};
// clang-format on

/// A child stands about 1.2 high, a teenager 1.5 and the others 1.7. Hair greys in middle age, and the old stoop.
enum class Age { Child, Teen, Adult, Middle, Old };

/// Somebody at some age. Everybody can be had at every age, and keeps one silhouette and one vivid mark through them.
struct Character {
  Who who = Who::Jim;
  Age age = Age::Adult;
  /// Tells strangers apart.
  int number = 0;

  auto operator<=>(const Character&) const = default;
};

/// As old as they are in the past half of the building, and in the present half.
Character Past(Who who);
Character Present(Who who);

/// There are this many different strangers in each time; higher numbers start over.
inline constexpr int kStrangersPerTime = 8;
Character PastStranger(int number);
Character PresentStranger(int number);

std::string NameOf(Who who);
/// The colour of somebody's mark, for things that should be seen to be theirs.
Color MarkColorOf(Who who);

}  // namespace ondrevo
