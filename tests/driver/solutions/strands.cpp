#include "driver/solutions/solutions.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"julie", [] { return StoryOf(StoryId::Julie).storyIsActive && !Stories().julieKimFinished; },
       solutions::JulieAndKim},
  };
  return kStrands;
}

}  // namespace ondrevo
