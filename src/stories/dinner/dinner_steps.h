#pragma once

#include <vector>

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Vera's dinner, the last night: four households are invited to her table, sit down together in the past, and find
/// their invitations in the present, until the whole house sits at her laid table once more.
namespace ondrevo {

class QVGameFinished;
class QVShowObjectWithEffect;

/// Where each household's seven dinner steps begin, and the number of its photograph pair in Vera's story.
struct DinnerHousehold {
  int head;
  int firstStep;
  int pair;
};

inline constexpr DinnerHousehold kJimsHousehold{StoryId::Jim, 9, 0};
inline constexpr DinnerHousehold kLeroysHousehold{StoryId::Leroy, 5, 2};
inline constexpr DinnerHousehold kJohnsHousehold{StoryId::John, 6, 1};
inline constexpr DinnerHousehold kMaysHousehold{StoryId::May, 8, 3};
inline constexpr std::array kHouseholds{kJimsHousehold, kLeroysHousehold, kJohnsHousehold, kMaysHousehold};

/// The seven steps, counted from a household's first.
struct DinnerRole {
  enum : int { Move, Seated, Table, Cell, SecondHalf, Wait, Done };
};

/// Such as "11-0-1".
std::string DinnerPhoto(const DinnerHousehold& household, int half);

struct VeraStep {
  enum : int { Waiting, Seated, Laid };
};

/// Shows people at Vera's table in the past: with the dissolve if the table's side is in view, else at once.
void SeatAtTheTable(const std::vector<QVShowObjectWithEffect*>& people, bool atOnce);

/// On a household's head: what its dinner steps do, and the stories that follow it through them.
class HouseholdDinnerSteps final : public DinnerSteps {
 public:
  struct Follower {
    int story;
    /// Its step is the head's plus this.
    int offset;
  };

  DinnerHousehold household{};
  /// Those whose own scripts do not keep them in step already.
  std::vector<Follower> followers;
  /// The members whom the seat step brings to the table.
  std::vector<QVShowObjectWithEffect*> seated;

  void Enter(int step) override;
  void Restore(int step) override;

 private:
  void SetFollowers(int step) const;
  void RevealSecondHalf() const;
};

/// On a following story's head: the one step at which it brings its own member to the table.
class GuestSeatStep final : public DinnerSteps {
 public:
  int seatStep = 0;
  std::vector<QVShowObjectWithEffect*> seated;

  void Enter(int step) override;
  void Restore(int step) override;
};

/// When all four households wait at the table, every head goes to its last step and Vera's puzzle is finished.
void TryTheFinale();

class QVStory11OnStart final : public StepStartScript {
 public:
  QVStory11OnStart() : StepStartScript(StoryId::Vera) {}

  Link<QVShowObjectWithEffect> veraPastShow;
  Link<Object> veraTableEmptyPresent;
  Link<Object> veraTableFullPresent;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;
};

struct QVStory11OnEnd final : StepEndScript {};
struct QVStory11Depends final : StepRule {};

/// The last puzzle's finish, which hands over to the ending.
class QVVeraStoryFinished final : public StoryFinish {
 public:
  QVVeraStoryFinished()
      : StoryFinish({StoryId::Vera, &FinishedPuzzles::veraFinished, "VERA_FINISHED", "Vera_Finished"}) {}

  Link<QVGameFinished> gameFinished;

 private:
  void GoOn() override;
};

}  // namespace ondrevo
