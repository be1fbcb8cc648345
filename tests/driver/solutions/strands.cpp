#include "driver/solutions/solutions.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"tom", [] { return StoryOf(StoryId::TomJess).storyIsActive && !Stories().tomJessFinished; }, solutions::TomJess},
  };
  return kStrands;
}

}  // namespace ondrevo
