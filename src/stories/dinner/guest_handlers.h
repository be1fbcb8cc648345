#pragma once

#include <optional>

#include "stories/dinner/dinner_steps.h"
#include "stories/story_handler.h"

/// The taps on Vera's guests. One member of each household sends it to her table and takes its photograph there; the
/// others shake their heads while the house is still on its way, and nod once it has sat down together.
namespace ondrevo {

/// A guest who moves the household to the table at one step, takes its photograph at the next, and otherwise reacts.
class DinnerGuestHandler : public StoryHandler, public TapHandler {
 public:
  void Tapped() override;

 protected:
  struct Move {
    int step;
    /// The story that goes to `newStep`, which may be the head rather than the story read.
    int story;
    int newStep;
    bool chimes;
  };

  DinnerGuestHandler(int storyRead, Click click, const DinnerHousehold& household, std::optional<Move> move)
      : StoryHandler(storyRead), _click(click), _household(household), _move(move) {}

 private:
  int PhotoStep() const;
  void MoveToDiningRoom();
  void TakeThePhoto() const;

  Click _click;
  DinnerHousehold _household;
  std::optional<Move> _move;
};

struct QVJimVeraPastTapped final : DinnerGuestHandler {
  QVJimVeraPastTapped()
      : DinnerGuestHandler(StoryId::Jim, Click::Never, kJimsHousehold, Move{9, StoryId::Jim, 10, true}) {}
};
/// She only follows him; at his move she shakes her head.
struct QVJimWifeVeraPastTapped final : DinnerGuestHandler {
  QVJimWifeVeraPastTapped() : DinnerGuestHandler(StoryId::Jim, Click::UnlessBusy, kJimsHousehold, std::nullopt) {}
};
struct QVLeroyVeraPastTapped final : DinnerGuestHandler {
  QVLeroyVeraPastTapped()
      : DinnerGuestHandler(StoryId::Leroy, Click::UnlessBusy, kLeroysHousehold, Move{5, StoryId::Leroy, 6, true}) {}
};
struct QVLeroyMomVeraPastTapped final : DinnerGuestHandler {
  QVLeroyMomVeraPastTapped()
      : DinnerGuestHandler(StoryId::Leroy, Click::UnlessBusy, kLeroysHousehold, Move{5, StoryId::Leroy, 6, false}) {}
};
struct QVJohnMotherVeraPastTapped final : DinnerGuestHandler {
  QVJohnMotherVeraPastTapped()
      : DinnerGuestHandler(StoryId::John, Click::UnlessBusy, kJohnsHousehold, Move{6, StoryId::John, 7, true}) {}
};
/// Reads his own story, which is one step behind his son's, and moves his son's.
struct QVJohnFatherVeraPastTapped final : DinnerGuestHandler {
  QVJohnFatherVeraPastTapped()
      : DinnerGuestHandler(StoryId::JohnsFather, Click::Never, kJohnsHousehold, Move{5, StoryId::John, 7, false}) {}
};
struct QVMayVeraPastTapped final : DinnerGuestHandler {
  QVMayVeraPastTapped()
      : DinnerGuestHandler(StoryId::May, Click::UnlessBusy, kMaysHousehold, Move{8, StoryId::May, 9, true}) {}
};
/// Reads her own story, three steps ahead of May's, and moves May's.
struct QVJessVeraPastTapped final : DinnerGuestHandler {
  QVJessVeraPastTapped()
      : DinnerGuestHandler(StoryId::TomJess, Click::Never, kMaysHousehold, Move{11, StoryId::May, 9, false}) {}
};

struct QVJimVeraPresentTapped final : Reacting<StoryId::Jim> {};
struct QVLeroyVeraPresentTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};
/// Now and then his nod comes with a noise of its own.
class QVDennisVeraPastTapped final : public ReactionHandler {
 public:
  QVDennisVeraPastTapped() : ReactionHandler(StoryId::Dennis, Click::Never) {}

  void Tapped() override;

 private:
  static void MaybeFart();
};
struct QVDennisMomVeraPastTapped final : Reacting<StoryId::Dennis> {};
/// On Dennis's head, but it goes by Leroy's step, which his copies all through the dinner.
struct QVDennisVeraPresentTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};
struct QVJohnVeraPastTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};
struct QVJohnVeraPresentTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};
struct QVJohnMotherVeraPresentTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};
struct QVJohnFatherVeraPresentTapped final : Reacting<StoryId::JohnsFather, Click::UnlessBusy> {};
struct QVCarrieVeraPastTapped final : Reacting<StoryId::Carrie> {};
struct QVCarrieVeraPresentTapped final : Reacting<StoryId::Carrie, Click::Always> {};
struct QVMayVeraPresentTapped final : Reacting<StoryId::May> {};
struct QVTomVeraPastTapped final : Reacting<StoryId::TomJess> {};
struct QVJessVeraPresentTapped final : Reacting<StoryId::TomJess> {};
struct QVVeraPastTapped final : Reacting<StoryId::Vera> {};
struct QVVeraPresentTapped final : Reacting<StoryId::Vera, Click::UnlessBusy> {};

}  // namespace ondrevo
