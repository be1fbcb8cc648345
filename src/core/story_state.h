#pragma once

#include "core/story_interfaces.h"
#include "engine/scene/object.h"

namespace ondrevo {

class QVStoryStatesController;
class Renderer;

/// One step of a story: what stands in the past and present flats while it lasts, and how it comes and goes.
class QVStoryState final : public Component {
 public:
  std::vector<Object*> pastParentObjects;
  std::vector<Object*> presentParentObjects;
  /// One entry for each look-in view of the story's head.
  std::vector<bool> canLookInPast;
  std::vector<bool> canLookInPresent;
  Link<QVStoryStatesController> storyStatesController;
  std::vector<Object*> objectsToAnimateIn;
  std::vector<Object*> objectsToAnimateOut;
  float animationInDuration = 2;
  float animationOutDuration = 2;
  int thisStateIndex = 0;
  bool hasCameraPosition = false;
  float cameraPositionDuration = 0.5F;
  Vec3 cameraPosition{0};
  bool windowsOpenPast = false;
  bool windowsOpenPresent = false;
  /// The step's script ends in something that sets the game state itself, so the step does not hand control back.
  bool photoToReveal = false;

  void OnStart();
  void OnEnd();
  void OnStartFromSave();
  void OnEndFromSave();
  /// Shows the step and updates its story, if it is the current one.
  void TurnEverythingOn();
  void TurnEverythingOff() { ShowContent(false); }

 private:
  bool IsCurrent() const;
  bool WasJustLeft() const;
  void ShowContent(bool show);
  bool Enter();
  void OnStartDone(float delay);
  void OnEndNow(float delay);
};

/// One story: its steps, and which of them it is at.
class QVStoryStatesController final : public Component {
 public:
  /// An inactive story is never updated and refuses every change of step.
  bool storyIsActive = false;
  bool storyIsInPlay = false;
  int storyId = 0;
  std::string storyName;
  int storyIndex = 0;
  std::vector<QVStoryState*> storyStates;
  /// Carries the story's scripts, tap handlers, window manager, look-in views and puzzle finish.
  Link<Object> storyHead;

  /// Makes the current step the only one that shows, and runs the story's scripts.
  void UpdateStory();
  /// The same without camera moves, effects or sounds.
  void UpdateStoryFromSave();
  bool CanIChangeToIndex(int thisIndex);

 private:
  void Created() override;

  StartScript* _onStart = nullptr;
  EndScript* _onEnd = nullptr;
  RuleScript* _depends = nullptr;
};

/// Opens a story's windows by hiding their panes.
class QVStoryWindowManager final : public Component {
 public:
  std::vector<Renderer*> windowRendererPast;
  std::vector<Renderer*> windowRendererPresent;

  void SetWindowStates(bool pastOpen, bool presentOpen);
};

}  // namespace ondrevo
