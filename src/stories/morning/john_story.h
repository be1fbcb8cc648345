#pragma once

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// John's puzzle, in two stories: a boy whose father walked out, and who, grown up, goes down to the bar to find him.
namespace ondrevo {

struct QVJohnDropHeadForBarPhoto;
class QVJohnSwayWhileLookingAtPhoto;
class QVShowObjectWithEffect;

/// John's two rooms.
inline constexpr int kJohnsFloor = 2;
/// The bar's.
inline constexpr int kBarFloor = 5;
/// The one state of both floors in which John's bedroom window and the bar's front face the same way, in the present.
inline constexpr int kWindowAboveTheBar = 1;

struct FatherStep {
  enum : int { Waiting, AtBar, HeadDown, Outside, WithJohn, DinnerInvited };
};

struct JohnStep {
  enum : int { Window, Alone, Photograph, HoldsPhoto, AtWindow, AtBar, DinnerInvited, DinnerLast = 12 };
};

/// The bar shows its present side.
bool BarIsInThePresent();

class QVStory5OnStart final : public StepStartScript {
 public:
  QVStory5OnStart() : StepStartScript(StoryId::JohnsFather) {}

  Link<QVJohnDropHeadForBarPhoto> johnDropHeadForBarPhoto;

 private:
  void Enter(int step) override;
};

struct QVStory5OnEnd final : StepEndScript {};

/// Asked by nothing in play: the move to the bar keeps a rule of its own.
class QVStory5Depends final : public StepRule {
 public:
  bool CanIChangeToIndex(int thisIndex) override;
};

class QVStory6OnStart final : public StepStartScript {
 public:
  QVStory6OnStart() : StepStartScript(StoryId::John) {}

  /// The boy in his bedroom with the photograph and its frame, and the man in his.
  Link<QVShowObjectWithEffect> johnPastShow;
  Link<QVShowObjectWithEffect> johnPastPhotoShow;
  Link<QVShowObjectWithEffect> johnPastPhotoFrameShow;
  Link<QVShowObjectWithEffect> johnPresentShow;
  Link<Renderer> johnPastRenderer;
  Link<Renderer> johnPastPhotoRenderer;
  Link<Renderer> johnPastPhotoFrameRenderer;
  Link<Renderer> johnPresentRenderer;
  /// The flat while his father still lives there, and after.
  Link<Object> johnDressingPast0;
  Link<Object> johnDressingPast12345;
  Link<Object> johnCellLightPast;
  Link<Object> johnCellLightPresent;
  Link<Object> johnBedroomCellLightPast;
  Link<Object> johnBedroomCellLightPresent;
  Link<QVJohnSwayWhileLookingAtPhoto> johnSwayWhileLookingAtPhoto;

  void UpdateLights(int step);

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override { UpdateLights(step); }

  /// The side of the bedroom that faces the player dissolves in, unless `atOnce`; the other is simply there.
  void ShowBoyAndMan(bool atOnce);
};

struct QVStory6OnEnd final : StepEndScript {};
struct QVStory6Depends final : StepRule {};

struct QVJohnFatherStoryFinished final : SectionPuzzleFinish {
  QVJohnFatherStoryFinished()
      : SectionPuzzleFinish(Section::Morning, {StoryId::JohnsFather, &FinishedPuzzles::johnFatherFinished,
                                               "JOHN_FINISHED", "John_Finished"}) {}
};

}  // namespace ondrevo
