#include "driver/solutions/solutions.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"leroy", solutions::IsLeroyAndDennisOpen, solutions::LeroyAndDennis},
      {"carrie", [] { return Game().gameSectionMorning && !Stories().carrieFinished; }, solutions::Carrie},
  };
  return kStrands;
}

}  // namespace ondrevo
