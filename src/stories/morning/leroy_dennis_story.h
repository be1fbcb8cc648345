#pragma once

#include "stories/step_scripts.h"
#include "stories/story_finish.h"

/// Leroy and Dennis's puzzle, one morning: a boy whose mother silences his music, and a boy whose father breaks the
/// door, meet on their balconies when the music carries two floors up. Today they are a band.
namespace ondrevo {

class AnimationPlayer;
class Collider;
class QVLeroyBoomBoxManager;
class QVOpenDoorTutorial;
class QVShowObjectWithEffect;

inline constexpr int kLeroysFloor = 4;
inline constexpr int kDennisFloor = 2;
/// The ground floor, which carries the yellow power box.
inline constexpr int kPowerBoxFloor = 5;

struct LeroyStep {
  enum : int { Window, Door, Inside, Balcony, Done, DinnerFirst };
};

struct DennisStep {
  enum : int { Window, Door, Inside, Balcony, Done, DinnerFirst };
};

bool IsLeroyCellInPast();
bool IsDennisCellInPast();
/// Dennis's balcony stands two storeys straight above Leroy's.
bool AreLeroyAndDennisAligned();
/// The cable from the yellow box meets the one from Leroy's balcony.
bool IsBoomBoxCableJoined();

/// Whether Leroy's boom box plays. Nothing but its tap changes it, and it is not saved.
class QVLeroyBoomBoxManager final : public Component {
 public:
  bool leroyBoomBoxIsOn = false;
};

class QVStory1OnStart final : public StepStartScript {
 public:
  QVStory1OnStart() : StepStartScript(StoryId::Leroy) {}

  /// The next single story update skips its save.
  static bool& ForceSaveToBeIgnored() { return QVStoriesManager::ForceSaveToBeIgnored; }

  /// On from the step at which he goes out to the balcony until the puzzle is done, so that a game continued at any
  /// of them can be finished.
  Link<Collider> boomBoxColliderIndex2;
  Link<Object> doorObjectToFlash;
  Link<Collider> doorCollider;
  Link<AnimationPlayer> leroyMomAnimation1;
  Link<AnimationPlayer> leroyMomAnimation2;
  Link<QVOpenDoorTutorial> openDoorTutorial;
  Link<Object> leroyDressingPast0123;
  Link<Object> leroyDressingPast4;
  Link<Object> leroyDressingPresent0123;
  Link<Object> leroyDressingPresent4;
  Link<Object> leroyCellLightPast;
  Link<Object> leroyCellLightPresent;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;
};

struct QVStory1OnEnd final : StepEndScript {};

class QVStory1Depends final : public StepRule {
 public:
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;

  bool CanIChangeToIndex(int thisIndex) override;
};

class QVStory2OnStart final : public StepStartScript {
 public:
  QVStory2OnStart() : StepStartScript(StoryId::Dennis) {}

  /// Open, and without its glass, from the step after his father's rage on.
  Link<Object> dennisDoorObject;
  Link<Object> dennisDoorGlassObject;
  Link<Object> dennisDressingPast012;
  Link<Object> dennisDressingPast34;
  Link<Object> dennisDressingPresent0123;
  Link<Object> dennisDressingPresent4;
  Link<Object> dennisCellLightPast;
  Link<Object> dennisCellLightPresent;

  /// The local z angle of his door once it has been broken open.
  static constexpr float kDoorOpenAngle = -45;

 private:
  void Enter(int step) override;
  void Restore(int step) override;
  void UpdateDressing(int step) override;
  void Refresh(int step) override;
  void OpenTheBrokenDoor() const;
};

struct QVStory2OnEnd final : StepEndScript {};

class QVStory2Depends final : public StepRule {
 public:
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;

  bool CanIChangeToIndex(int thisIndex) override;
};

struct QVLeroyDennisStoryFinished final : SectionPuzzleFinish {
  QVLeroyDennisStoryFinished()
      : SectionPuzzleFinish(Section::Morning, {StoryId::Leroy, &FinishedPuzzles::leroyDennisFinished, "LEROY_FINISHED",
                                               "Leroy_Finished"}) {}
};

}  // namespace ondrevo
