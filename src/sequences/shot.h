#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class AnimationPlayer;
class Animator;
class PostProcessVolume;
class QVHelperIconController;

/// A camera sequence: it takes the game over for a fixed time, stages the building, flies the camera around it, turns
/// floors and ends. `PerformShot` starts all of a shot's steps in one frame, each waiting its own delay, so that a shot
/// reads as one flat timeline; a step of a given name does the same in every shot.
class QVShot : public Component {
 public:
  /// The local y angles of the floors, from the roof down.
  using FloorAngles = std::array<float, 6>;
  /// A story and the step that it is made to be at.
  using ForcedStep = std::pair<int, int>;

  /// The rig on the building's axis: its height is the camera's height, its yaw the orbit around the building.
  Link<Object> mainCameraObject;
  /// The post-processing volume; the only reference that a step may find empty.
  PostProcessVolume* postProcessVolume = nullptr;
  Link<Component> waterColorPaintingImageEffect;
  /// The banner's object, which a recording puts away.
  Link<Object> messagingObject;

  virtual void PerformShot() = 0;

 protected:
  /// Player input is ignored from here on, and no camera move of the game goes on under the shot.
  void Open(bool fadeToBlack);
  virtual void SetupShot() = 0;
  virtual void ShotDidFinish() = 0;

  // The steps that several shots share.
  void SetupShotAfterDelay(float delay);
  /// The black lifts over `fade` seconds.
  void RemoveVignetteAfterDelay(float delay, float fade = 1, bool thenDemoEndMusic = false);
  /// Duration 0 places the rig at once.
  void MoveCameraToAfterDelayWithDuration(Vec3 thisPosition, float delay, float duration);
  void RotateCameraToAfterDelayWithDuration(Vec3 thisRotation, float delay, float duration);
  /// A scripted quarter turn of 2 s: +90 degrees for direction 1, -90 for any other.
  void RotateFloorIndexAfterDelay(int thisIndex, int thisDirection, float delay);
  void ShowMessageAfterDelay(std::string thisMessage, float fadeTime, float duration, int position, float delay);
  /// Nothing, while the story that owns the animation is not staged.
  void PlayAnimationAfterDelay(AnimationPlayer* animation, float delay);
  /// A window scene, which waits disabled in its first state: it is switched on there and plays from its start.
  void PlayAnimationAfterDelay(Animator* scene, float delay);
  void ShotDidFinishAfterDelay(float delay);

  // Parts of the set-ups.
  /// Every story's look-in buttons vanish.
  static void CloseLookIns();
  /// The watercolour off, and the post-processing made plain, except in a one-level demo.
  void PlainPicture();
  /// Look-ins, picture and, if asked, the banner: nothing may show during a recording.
  void ApplyRecordingLook(bool putBannerAway);
  /// Stands each floor at its angle, in the state that the angle gives and in the dress of that state, so that what a
  /// later turn shows follows from where the floor truly stands.
  static void StageFloors(const FloorAngles& angles);
  /// Runs the stories' step scripts into the given steps, keeps the game in `IgnoreMe` and, if asked, clears the
  /// banner.
  static void ForceStorySteps(const std::vector<ForcedStep>& steps, bool clearBanner);
  /// Finds every hint icon of the scene and asks those that show to take this visibility.
  void SetHintIconsVisible(bool visible);

  std::vector<QVHelperIconController*> _helperIconControllers;

 private:
  /// Above the roof, tilts the camera down so that the building stays in the picture.
  void LateUpdate() override;

  bool _performing = false;
  bool _tilted = false;
};

/// A trailer shot films over a game in play. From its start nothing is saved and the player's files are neither
/// written nor deleted, since the steps that it forces and the photograph that it snaps are not the player's; it ends
/// by quitting.
class QVTrailerShot : public QVShot {
 protected:
  /// The opening of every trailer shot: the screen goes black over 1 s.
  void OpenRecording();
  /// Forces the steps, and keeps the look-ins and hints that their scripts offer, now or a moment later, out of the
  /// picture. With `holdCamera`, a camera move of a script's own (the look-in tutorial's) is undone, and the game is
  /// parked again.
  void ForceStepsForRecording(const std::vector<ForcedStep>& steps, bool clearBanner, bool holdCamera);
  void ShotDidFinish() override;
};

}  // namespace ondrevo
