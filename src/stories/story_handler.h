#pragma once

#include <map>
#include <set>

#include "stories/story_actions.h"

/// The shapes that tap handlers share. A named handler derives from one and adds only what makes it different.
namespace ondrevo {

class Animator;
class QVNodHeadAnimation;
class QVShakeHeadAnimation;

/// Where the camera goes to watch a scene, by how the scene's floor stands. In any other state it stays where it is.
struct CameraTarget {
  int floor = 0;
  float targetYHeight = 0;
  int targetFloorState1 = kNone;
  float targetYRotation1 = 0;
  int targetFloorState2 = kNone;
  float targetYRotation2 = 0;

  /// Starts the move and returns how long it takes.
  float Move() const;
};

/// Zooms a zoomed camera out over that time.
void ZoomOut(float seconds);

/// How the person of one step answers a tap that leads nowhere: with a nod if there is one, else a shake of the head.
struct Reaction {
  /// Rests while the head moves.
  Animator* idleAnimator = nullptr;
  QVShakeHeadAnimation* shakeHeadAnimation = nullptr;
  QVNodHeadAnimation* nodHeadAnimation = nullptr;
};

/// A tap handler of a story, with the parts that the shapes are made of. One that advances at some steps and reacts at
/// others derives from this and from `TapHandler` or `FlaggedTapHandler`, and puts the parts together itself.
class StoryHandler : public Component {
 public:
  CameraTarget cameraTarget;
  /// By step.
  std::map<int, Reaction> reactions;

 protected:
  explicit StoryHandler(int storyId) : _storyId(storyId) {}

  int Story() const { return _storyId; }
  int Step() const { return StepOf(_storyId); }

  /// Whether a tap was accepted at this step already. It is not saved: after a load the step alone decides.
  bool HasBeenTapped() const { return _hasBeenTapped.contains(Step()); }
  void Latch() { _hasBeenTapped.insert(Step()); }
  /// Accepts the tap, and takes control from the player, unless one was accepted at this step or the story's rule
  /// refuses.
  bool Accept();
  /// Brings the camera to the target, zooming out on the way, and then plays the scene.
  void WatchFrom(const CameraTarget& target, std::function<void()> scene);

  bool IsReacting() const { return _shakingHead; }
  /// The gesture of the current step, if it has one and none is under way.
  void React();

 private:
  int _storyId;
  std::set<int> _hasBeenTapped;
  bool _shakingHead = false;
};

/// What a tap sounds like when the story's rule refuses it.
enum class Refusal { Silent, Click };

/// A tap that fits the story's step: the chime, the camera's move, then the step's scene.
class AdvancingHandler : public StoryHandler, public TapHandler {
 public:
  void Tapped() override;

 protected:
  AdvancingHandler(int storyId, Refusal refusal) : StoryHandler(storyId), _refusal(refusal) {}

  /// At the tap itself, before the camera moves.
  virtual void Accepted() {}
  /// When the camera has arrived. It ends by moving the story on, or with a photograph that does.
  virtual void PlayScene() { Advance(Story()); }

 private:
  Refusal _refusal;
};

/// A person who moves the story on without a photograph, tapped directly (the camera goes to them) or by their path
/// arrow (the chime, and the camera stays).
class ArrowHandler : public StoryHandler, public FlaggedTapHandler {
 public:
  void Tapped(bool tappedFromArrow) override;

 protected:
  using StoryHandler::StoryHandler;
};

/// When a person clicks as well as shaking their head.
enum class Click { Never, UnlessBusy, Always };

/// A person who has nothing to give at this step, or whose puzzle is done.
class ReactionHandler : public StoryHandler, public TapHandler {
 public:
  void Tapped() override;

 protected:
  ReactionHandler(int storyId, Click click) : StoryHandler(storyId), _click(click) {}

 private:
  Click _click;
};

/// A reaction handler with nothing of its own but its name: `struct QVName final : Reacting<StoryId::Jim> {};`.
template <int kStory, Click kClick = Click::Never>
struct Reacting : ReactionHandler {
  Reacting() : ReactionHandler(kStory, kClick) {}
};

}  // namespace ondrevo
