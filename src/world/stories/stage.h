#pragma once

#include "core/story_id.h"
#include "core/story_state.h"
#include "stories/story_finish.h"
#include "stories/story_handler.h"
#include "world/book/photo_framing.h"
#include "world/kit/model.h"
#include "world/people/figure.h"
#include "world/stories/tappable.h"

/// The words in which a story's steps are described. docs/stories.md walks through an example.
namespace ondrevo {

class QVHideObjectWithEffect;
class QVShowObjectWithEffect;
class Scene;

/// A person in one step of a story.
class Actor {
 public:
  Actor(Figure& figure, QVStoryState& step, const Site& site) : figure(figure), _step(step), _site(site) {}

  Figure& figure;

  /// Gives them a collider that outlines them; "{}" in its name stands for the step. If its handler is on the story's
  /// head already, that learns their gesture for this step.
  Tappable Tap(std::string_view colliderName);
  /// The same with no gesture, for a step at which the handler has none.
  Tappable TapWithoutGesture(std::string_view colliderName);
  /// Their gesture is a nod. Comes before `Tap`.
  Actor& Nods();
  /// Their animator and gesture, for a handler that is not their collider's.
  Reaction GetReaction();

  /// They dissolve in as the step begins, or out as it ends.
  Actor& ComesIn();
  Actor& GoesOut();
  /// For a script that chooses the moment itself. Somebody who can be shown is unseen until then.
  QVShowObjectWithEffect& Show();
  QVHideObjectWithEffect& Hide();

 private:
  QVStoryState& _step;
  Site _site;
};

/// One step of a story. Every step has people and colliders of its own.
class StepStage {
 public:
  explicit StepStage(QVStoryState& state) : state(state) {}

  QVStoryState& state;
  int Index() const { return state.thisStateIndex; }

  /// The object under which this step's content at a site goes. It is active during the step.
  Object& At(const Site& site) const;
  /// Somebody at the age that they have in the site's time.
  Actor Person(Who who, const Site& site, const Spot& spot, const Motion& idle = motion::Stand()) const;
  Actor Person(Character who, const Site& site, const Spot& spot, const Motion& idle = motion::Stand()) const;
  Renderer& Thing(const Site& site, MeshRef mesh, const Spot& spot) const;
  /// A collider that is no person's, such as a window's; "{}" in its name stands for the step.
  Tappable Tap(std::string_view colliderName, const Site& site, const Bounds& box) const;

  /// The thing dissolves in as the step begins, or out as it ends.
  const StepStage& BringsIn(Renderer& thing) const;
  const StepStage& TakesOut(Renderer& thing) const;
  /// Lets the player open these sides of one of the story's look-in views: 0 its flat, 1 its second room.
  const StepStage& LookIn(std::initializer_list<Era> eras = {Era::Past, Era::Present}, size_t view = 0) const;
  const StepStage& OpenWindows(std::initializer_list<Era> eras = {Era::Past, Era::Present}) const;
  /// The step's script takes over from it, so the step does not hand control back.
  const StepStage& RevealsPhoto() const;
  const StepStage& LiftsCameraTo(float height, float seconds) const;
};

/// One of the twelve stories, which `BuildStoryHeads` has made with all of its steps empty.
class StoryStage {
 public:
  StoryStage(Scene& scene, int storyId);

  Object& Head() const { return *_story.storyHead; }
  /// The script or handler of that class on the story's head, which is added if it is not there yet.
  template <class T>
  T& Need() const {
    return Head().Need<T>();
  }
  template <class... T>
  void Add() const {
    (Need<T>(), ...);
  }
  /// Adds a puzzle's finish, with its photographs and the managers that it needs.
  template <class T>
  T& Finish() const {
    Connect(Need<T>());
    return Need<T>();
  }

  StepStage Step(int index) const { return StepStage(*_story.storyStates.at(size_t(index))); }
  /// Both ends included.
  std::vector<StepStage> Steps(int first, int last) const;

 private:
  void Connect(StoryFinish& finish) const;

  QVStoryStatesController& _story;
};

/// The sweeps of a renderer, with dust. What can be shown is unseen until then.
QVShowObjectWithEffect& ShowEffectOf(Renderer& renderer);
QVHideObjectWithEffect& HideEffectOf(Renderer& renderer);

/// Gives both halves of a pair, such as "0-2", the same view, in a quarter's frame.
void FramePair(Scene& scene, const std::string& pair, Quarter quarter, const Framing& framing);

/// Looks at a quarter's outer corner, or straight at one of its faces, in the two states of the site's time. `turn`
/// swings the view that many degrees towards the left face.
CameraTarget ViewOf(const Site& site, float turn = 0);
CameraTarget ViewOf(const Site& site, Face face, float turn = 0);

}  // namespace ondrevo
