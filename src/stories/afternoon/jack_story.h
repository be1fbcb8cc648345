#pragma once

#include "stories/afternoon/afternoon_sways.h"
#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Jack's puzzle: the boy who danced with his mother to the music from downstairs, and the old man who keeps their
/// photographs on his shelf.
namespace ondrevo {

class QVJackStrokePhoto;
class QVJackWindowPastController;

inline constexpr int kJacksFloor = 2;
/// Leroy's, two storeys below, from which the music rises.
inline constexpr int kLeroysFloor = 4;

struct JackStep {
  enum : int {
    Window,
    RedPlane,
    FirstPhotograph,
    BrokenRadio,
    Dance,
    SecondPhotograph,
    Girlfriend,
    ThirdPhotograph,
    Done,
    Over,
  };
};

class QVStory8OnStart final : public StepStartScript {
 public:
  QVStory8OnStart() : StepStartScript(StoryId::Jack) {}

  Link<QVJackWindowPastController> jackWindowPastController;
  Link<Object> jackDressingPast0123456;
  Link<Object> jackDressingPast789;
  Link<Object> jackDressingPresent012;
  Link<Object> jackDressingPresent3456;
  Link<Object> jackDressingPresent7;
  /// Kept off at every step.
  Link<Object> jackDressingPresent8;
  /// Dresses the finished puzzle.
  Link<Object> jackDressingPresent9;
  Link<Object> jackCellLightPast;
  Link<Object> jackCellLightPresent;
  Link<QVJackGirlfriendSway> jackGirlfriendSway;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;
};

/// Puts down a photograph that Jack has stroked, once for each step that the story enters.
class QVStory8OnEnd final : public StepEndScript {
 public:
  Link<QVJackStrokePhoto> jackStrokePhoto1;
  Link<QVJackStrokePhoto> jackStrokePhoto2;
  Link<QVJackStrokePhoto> jackStrokePhoto3;

 private:
  void Ended(int newStep) override;
};

struct QVStory8Depends final : StepRule {};

class QVJackStoryFinished final : public SectionPuzzleFinish {
 public:
  QVJackStoryFinished()
      : SectionPuzzleFinish(Section::Afternoon,
                            {StoryId::Jack, &FinishedPuzzles::jackFinished, "JACK_FINISHED", "Jack_Finished"}) {}

 private:
  void GoOn() override;
};

}  // namespace ondrevo
