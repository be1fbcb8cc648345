#pragma once

#include "sequences/shot.h"
#include "stories/morning/jim_story.h"

namespace ondrevo {

class ParticleSystem;
class Renderer;

/// Lets the snow fall from the moment that its object is first switched on.
class QVSnowfall final : public Component {
 private:
  void Started() override;
};

/// The flythrough that ends a one-level demo: the building in every story's final dressing, the camera sinking and
/// climbing around it while floors turn, Dennis's door glass shattering, nightfall with snow, the title, and then the
/// demo's last screen. Jim's puzzle finish performs it.
class QVTrailerShot10 final : public QVShot, public DemoEnding {
 public:
  /// One step of a story to show in one time or both, the first of `steps` that has content there.
  struct Dressing {
    int story;
    std::vector<int> steps;
    bool past = true;
    bool present = true;
  };

  /// The arm that carries the camera; its local z is the camera's distance from the axis, negative.
  Link<Object> mainCameraHolder;
  /// The people who walk the street.
  Link<Object> npcsObject;
  /// The story content that the set-up shows, over every step switched off.
  std::vector<Dressing> dressings;
  /// The stories whose windows lose their panes in a demo.
  std::vector<int> openWindowsOf;
  /// The panes of Jim's workshop, in both times.
  std::vector<Renderer*> jimWorkshopWindows;
  /// Where the snow and its sound begin.
  Link<Object> snowSFX;

  // What the stories of Leroy and Dennis lend, which their staging sets. A step whose reference is empty does nothing,
  // while the camera keeps to the timeline.
  /// The notes that rise from Leroy's balcony at the end of his story.
  ParticleSystem* leroyMusicParticles = nullptr;
  /// Dennis's window scene, his father's rage, as in play: its blow lands as `SmashWindow` breaks the glass.
  Animator* dennisStartAnimation = nullptr;
  /// The breakable pane of Dennis's balcony door, with a `BreakableGlass`: the one that the scene breaks in play.
  Object* breakableWindowObject = nullptr;
  /// The door, which swings about its local z.
  Object* doorObject = nullptr;
  Object* doorGlassObject = nullptr;

  void PerformShot() override;

 private:
  void SetupShot() override;
  void ShotDidFinish() override;
  void ShowFinalDressing() const;

  void ViewJimAfterDelay(float delay);
  void ViewDennisAfterDelay(float delay);
  void ViewTopAfterDelay(float delay);
  void SmashWindow(float delay);
  void UpdateRotationZ(float val);
  void StartSnowAfterDelay(float delay);
  void SetTimeOfDayAfterDelay(float delay);
};

}  // namespace ondrevo
