#pragma once

#include "stories/story_actions.h"

namespace ondrevo {

class QVCameraZoom;
class QVOptionsManager;
class QVPhotoFinishAnimation;

/// The end of a puzzle: its photographs gather, the picture fades, and the game waits for the player to go on.
class StoryFinish : public Component, public PuzzleFinish {
 public:
  struct Puzzle {
    int id;
    bool FinishedPuzzles::*finishedFlag;
    std::string_view achievement;
    std::string_view analyticsEvent;
  };

  float vignetteFadeDuration = 1;
  std::vector<std::string> photoNames;
  Link<QVPhotoFinishAnimation> photoFinishAnimation;
  Link<QVCameraZoom> cameraZoom;
  Link<QVOptionsManager> optionsManager;

  int PuzzleId() const { return _puzzle.id; }
  void FinishStory() override;
  void FinishStoryComplete() final;

 protected:
  explicit StoryFinish(Puzzle puzzle) : _puzzle(puzzle) {}

  /// What follows the player's confirm.
  virtual void GoOn() = 0;

 private:
  Puzzle _puzzle;
};

/// The finish of a morning or afternoon puzzle: back to play, or on to the next section if it was this one's last.
class SectionPuzzleFinish : public StoryFinish {
 protected:
  enum class Section { Morning, Afternoon };
  SectionPuzzleFinish(Section section, Puzzle puzzle) : StoryFinish(puzzle), _section(section) {}

  void GoOn() override;

 private:
  Section _section;
};

}  // namespace ondrevo
