#pragma once

#include <set>

#include "stories/story_actions.h"

/// The shapes of the three scripts on each story's head.
namespace ondrevo {

/// On the head of a story that sits down to Vera's dinner: what its last seven steps do.
class DinnerSteps : public Component {
 public:
  virtual void Enter(int step) = 0;
  virtual void Restore(int step) = 0;
};

/// What happens when a story enters a step. Each step acts once, however often the story is updated.
class StepStartScript : public Component, public StartScript {
 public:
  void OnStart(int thisIndex) final;
  void OnStartFromSave(int thisIndex) final;
  void sneakyUpdateDressing(int thisIndex) final { UpdateDressing(thisIndex); }

 protected:
  explicit StepStartScript(int storyId) : _storyId(storyId) {}

  /// The step's own actions.
  virtual void Enter(int /*step*/) {}
  /// Those of them that last, for a game that is continued at this step.
  virtual void Restore(int /*step*/) {}
  /// After either: the flat's dressing, which can also be asked for on its own, and then all else that follows from
  /// the step's number, such as lights and panes.
  virtual void UpdateDressing(int /*step*/) {}
  virtual void Refresh(int /*step*/) {}

  /// Holds the player off for `delay` seconds, then starts the puzzle's finish.
  void FinishStory(float delay);

 private:
  void RefreshAll(int step);
  void UpdateLookInButtons() const;

  int _storyId;
  std::set<int> _haveStartedIndex;
};

/// What happens to the steps before, once for each step that a story enters.
class StepEndScript : public Component, public EndScript {
 public:
  void OnEnd(int thisIndex) final {
    if (_haveEndedIndex.insert(thisIndex).second) Ended(thisIndex);
  }
  void OnEndFromSave(int /*thisIndex*/) final {}

 private:
  virtual void Ended(int /*newStep*/) {}

  std::set<int> _haveEndedIndex;
};

/// Whether a story may enter a step. Without a rule of its own, it always may.
class StepRule : public Component, public RuleScript {
 public:
  bool CanIChangeToIndex(int /*thisIndex*/) override { return true; }
};

}  // namespace ondrevo
