#pragma once

#include "world/people/cast.h"
#include "world/people/skeleton.h"

namespace ondrevo {

enum class Build { Man, Lanky, Burly, Woman, Slight, Stout };
/// `Receding` is short in youth and a fringe from middle age.
enum class Hair { Short, Receding, Quiff, Afro, Bob, Long, Bun, Beehive, Ponytail, Pigtails };
enum class Legwear { Trousers, Skirt };
enum class Whiskers { None, Moustache, Beard };

// clang-format off
enum class Garment {
  None,
  // On the head.
  Cap, FlatCap, Fedora, SunHat, Cloche, Beret, BobbleHat, Turban, Headscarf, Bow, Headphones,
  // On the body.
  Scarf, Shawl, Tie, Apron, Waistcoat, Dungarees, Braces, Stripes, Jumper, Jacket, Coat, Dress,
};
// clang-format on

struct Worn {
  Garment garment = Garment::None;
  Color color{1};
};

/// How somebody looks at any age.
struct Look {
  Build build = Build::Man;
  Color skin{1};
  Hair hair = Hair::Short;
  Color hairColor{1};
  Color top{1};
  Legwear legwear = Legwear::Trousers;
  Color bottom{1};
  /// What they are known by. On the cast, it keeps its colour in the past.
  std::array<Worn, 2> marks{};
  /// Grown from middle age.
  Whiskers whiskers = Whiskers::None;
  bool glasses = false;
  bool shortSleeves = false;
};

/// With the hair as grey as the age has made it.
Look LookOf(Character character);
Physique PhysiqueOf(Character character);

}  // namespace ondrevo
