#pragma once

#include <string_view>

/// All that the game knows of the stories. Their components implement these, and the game finds them on a story's head
/// (`OnHead<T>`), on the object that was tapped, or through a field that the scene sets.
namespace ondrevo {

class StoryInterface {
 public:
  virtual ~StoryInterface() = default;
};

// Step scripts, one of each on every story's head.

class StartScript : public StoryInterface {
 public:
  virtual void OnStart(int thisIndex) = 0;
  /// Redoes only what lasts: no sound, photograph, message or change to another story.
  virtual void OnStartFromSave(int thisIndex) = 0;
  /// Dresses the flat for a step while the photo book hides it.
  virtual void sneakyUpdateDressing(int /*thisIndex*/) {}
  virtual void sneakyUpdateWindowMesh() {}
};

class EndScript : public StoryInterface {
 public:
  /// Is given the step that has just begun, once for each of the story's other steps.
  virtual void OnEnd(int thisIndex) = 0;
  virtual void OnEndFromSave(int thisIndex) = 0;
};

class RuleScript : public StoryInterface {
 public:
  virtual bool CanIChangeToIndex(int thisIndex) = 0;
};

// Taps.

/// Answers a tap on a collider, or the input hub's "back" on a close button.
class TapHandler : public StoryInterface {
 public:
  virtual void Tapped() = 0;
};

/// A handler that is told one more thing: whether the tap came from a path arrow, or which time's newspaper it hit.
class FlaggedTapHandler : public StoryInterface {
 public:
  virtual void Tapped(bool flag) = 0;
};

// What waits for the player's confirm.

class PuzzleFinish : public StoryInterface {
 public:
  virtual void FinishStory() = 0;
  virtual void FinishStoryComplete() = 0;
};

class HeldKey : public StoryInterface {
 public:
  virtual void DismissKey() = 0;
};

class HeldInvite : public StoryInterface {
 public:
  virtual void DismissInvite() = 0;
};

// Tutorials.

/// On Jim's head.
class LookInTutor : public StoryInterface {
 public:
  virtual void FinishedLookInTutorial() = 0;
};

class BlinkingDoor : public StoryInterface {
 public:
  virtual void HighlightTheDoor() = 0;
};

class BlinkingKey : public StoryInterface {
 public:
  virtual void HighlightTheKey() = 0;
};

// What depends on how the floors stand.

/// On the head of a story that has a step at which turning a floor changes the scene.
class FloorTurnWatcher : public StoryInterface {
 public:
  virtual void FloorsTurned() = 0;
};

/// On the head of John's father's story: his arrow shows only after he was tapped at the bar.
class FatherAtBar : public StoryInterface {
 public:
  bool tappedFatherOnce = false;
};

// Devices.

class RestorableDoor : public StoryInterface {
 public:
  virtual void LoadDoorOpened() = 0;
};

class RestorablePowerBox : public StoryInterface {
 public:
  virtual void OpenPowerBoxOfColorFromSave(std::string_view color) = 0;
};

class NewsPaperView : public StoryInterface {
 public:
  virtual void HideMenu(bool animated) = 0;
};

/// On the child "Camera Object" of a security camera.
class SteerableCamera : public StoryInterface {
 public:
  virtual void SetPossesed(bool isPossessed) = 0;
  virtual void MoveCamera(float yaw, float pitch) = 0;
};

/// A home computer's screen. The flags are saved with the game.
class Computer : public StoryInterface {
 public:
  virtual void FacebookIconTapped() = 0;
  virtual void CloseFacebookIconTapped() = 0;

  bool photo1Seen = false;
  bool photo2Seen = false;
};

class KimsComputer : public Computer {
 public:
  virtual void KeypadTapped(int digit) = 0;
  virtual void KeypadClearTapped() = 0;
  virtual void KeypadEnterTapped() = 0;
  virtual void FacebookPostPhotoTapped() = 0;

  bool photoPosted = false;
};

class JuliesComputer : public Computer {
 public:
  bool photoSeen = false;
  bool photoSeen2 = false;
  bool photoSeenAnimationSeen = false;
  bool photo3Seen = false;
};

}  // namespace ondrevo
