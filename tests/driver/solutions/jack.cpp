/*
 * Plays the current step of one story. The step first settles the era, then whether the flat must
 * be brought in and looked into, and at last which collider to select. Where several ways lead on,
 * the player's Choose picks one.
 */
#include <fmt/core.h>

#include "driver/solutions/solutions.h"
#include "stories/afternoon/jack_story.h"
#include "stories/afternoon/jack_window.h"

namespace ondrevo {
namespace {

/// (Leroy's floor, Jack's floor) with Jack's flat straight above Leroy's, both in the past.
constexpr std::array<std::array<int, 2>, 2> kAboveLeroy{{{1, 0}, {2, 1}}};

}  // namespace

bool solutions::JackIsOpen() { return StoryOf(StoryId::Jack).storyIsActive && StepOf(StoryId::Jack) < JackStep::Over; }

void solutions::Jack(Solver& player) {
  const int step = StepOf(StoryId::Jack);
  const bool inPast = step == JackStep::RedPlane || step == JackStep::Dance || step == JackStep::Girlfriend;
  // The broken radio is left out because its own case turns both floors as a pair, and a separate
  // turn could undo that.
  if (step != JackStep::BrokenRadio) BringInto(player, Quarter::Jack, inPast ? Era::Past : Era::Present);
  if (step != JackStep::Window && step != JackStep::BrokenRadio)
    player.LookIn(inPast ? "Look In Jack Past" : "Look In Jack Present");
  switch (step) {
    case JackStep::Window:
      player.Select("Collider - 8 - Jack Present - 0");
      break;
    case JackStep::RedPlane: {
      constexpr std::array<const char*, 3> kAny{"Collider - 8 - Jack Train Past - 1", "Collider - 8 - Jack Past - 1",
                                                "Collider - 8 - Jack Mother Past - 1"};
      player.Select(kAny.at(size_t(player.Choose(int(kAny.size())))));
      break;
    }
    case JackStep::BrokenRadio: {
      // If the flats are already in line, no floor is turned. Otherwise one of the two pairs is
      // chosen: Leroy's floor at 1 with Jack's at 0, or 2 with 1.
      if (!QVJackWindowPastController::IsAboveLeroy()) {
        const auto& [leroy, jack] = kAboveLeroy.at(size_t(player.Choose(int(kAboveLeroy.size()))));
        player.Turn(kLeroysFloor, leroy);
        player.Turn(kJacksFloor, jack);
      }
      player.Select("Collider - 8 - Window Past - 3");
      break;
    }
    case JackStep::Dance:
      player.Select(player.Choose(2) == 0 ? "Collider - 8 - Jack Past - 4" : "Collider - 8 - Jack Mother Past - 4");
      break;
    case JackStep::Girlfriend:
      player.Select("Collider - 8 - Jack Girlfriend Past - 6");
      break;
    case JackStep::Done:
      player.Select("Collider - 8 - Jack Present - 8");
      break;
    // The remaining steps follow one pattern, a collider and then an arrow that both end in the
    // step's number: at step 5, "Jack Present - 5" and then "Jack - 5". The arrow's name is made
    // first, from the step read at the start.
    default: {
      const std::string arrow = fmt::format("Path Arrow - 8 - Jack - {}", step);
      player.Select(fmt::format("Collider - 8 - Jack Present - {}", step));
      player.Select(arrow);
    }
  }
}

}  // namespace ondrevo
