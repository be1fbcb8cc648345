/*
 * Lists the strands that the solver can play, each a name, a test for whether it is open and the
 * function that makes its next move. Solver::Open walks the table in order and draws by index, so
 * reordering the rows changes what a given seed plays.
 */
#include "driver/solutions/solutions.h"
#include "stories/afternoon/may_story.h"

namespace ondrevo {

std::span<const Strand> Strands() {
  // Static storage keeps the returned span valid after the call. The lambdas must stay without
  // captures to convert to the plain function pointers in Strand, so each dinner row spells out
  // its own head story.
  static constexpr Strand kStrands[] = {
      {"jim", [] { return Game().gameSectionIntro; }, solutions::Jim},
      {"leroy", solutions::IsLeroyAndDennisOpen, solutions::LeroyAndDennis},
      {"carrie", [] { return Game().gameSectionMorning && !Stories().carrieFinished; }, solutions::Carrie},
      {"may", [] { return Game().gameSectionAfternoon && StepOf(StoryId::May) < MayStep::Done; }, solutions::May},
      {"john", [] { return Game().gameSectionMorning && !Stories().johnFatherFinished; }, solutions::John},
      {"julie", [] { return StoryOf(StoryId::Julie).storyIsActive && !Stories().julieKimFinished; },
       solutions::JulieAndKim},
      {"jack", solutions::JackIsOpen, solutions::Jack},
      {"tom", [] { return StoryOf(StoryId::TomJess).storyIsActive && !Stories().tomJessFinished; }, solutions::TomJess},
      {"jim dinner", [] { return solutions::IsAtDinner(StoryId::Jim); },
       [](Solver& player) { solutions::Dinner(player, StoryId::Jim); }},
      {"leroy dinner", [] { return solutions::IsAtDinner(StoryId::Leroy); },
       [](Solver& player) { solutions::Dinner(player, StoryId::Leroy); }},
      {"john dinner", [] { return solutions::IsAtDinner(StoryId::John); },
       [](Solver& player) { solutions::Dinner(player, StoryId::John); }},
      {"may dinner", [] { return solutions::IsAtDinner(StoryId::May); },
       [](Solver& player) { solutions::Dinner(player, StoryId::May); }},
  };
  return kStrands;
}

}  // namespace ondrevo
