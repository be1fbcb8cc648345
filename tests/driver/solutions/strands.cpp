#include "driver/solutions/solutions.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"jack", solutions::JackIsOpen, solutions::Jack},
  };
  return kStrands;
}

}  // namespace ondrevo
