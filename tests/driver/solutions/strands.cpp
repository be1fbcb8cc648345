#include "driver/solutions/solutions.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"john", [] { return Game().gameSectionMorning && !Stories().johnFatherFinished; }, solutions::John},
  };
  return kStrands;
}

}  // namespace ondrevo
