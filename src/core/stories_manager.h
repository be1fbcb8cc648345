#pragma once

#include "core/game_state.h"
#include "core/progress.h"
#include "core/story_id.h"
#include "core/story_state.h"

namespace ondrevo {

class Picture;
class QVHelperIconController;
class QVHUDControl;
class QVTakeCachedPhoto;

/// Owns the twelve stories, decides when an update saves the game, and holds the flags through which stories, photo
/// book and input take turns.
class QVStoriesManager final : public Component, public FinishedPuzzles {
 public:
  static inline Ref<QVStoriesManager> instance;
  /// How deeply story updates are nested. Only the outermost saves, so raise it around several that belong together.
  static inline int UpdateStoriesCounter = 0;
  /// Makes the next single update skip its save. Leroy's start script offers it under its own name.
  static inline bool ForceSaveToBeIgnored = false;

  bool debugFastForwardStories = false;
  bool debugSkipAnimations = false;

  Link<QVHUDControl> hudControl;
  /// The rig on the building's axis that carries the camera.
  Link<Object> mainCameraObject;
  Link<Object> mainCamera;
  /// By story id.
  std::vector<QVStoryStatesController*> stories;

  /// While either is set, a step that has come in leaves the game state alone.
  bool updatingMoreThanOneStory = false;
  bool anAnimationIsPlaying = false;
  GameState gameStateToReturnTo = GameState::InGame;
  /// The puzzle's last photograph is out; closing the book starts its finish.
  bool justFinishedJim = false;
  bool justFinishedLeroyDennis = false;
  bool justFinishedJohnFather = false;
  bool waitingToShowLookInTutorial = false;

  std::vector<Object*> objectsToHideForPuzzle1;
  Link<Object> leakyAirCon;
  Link<Object> NotleakyAirCon;
  Link<RestorableDoor> leroyDoor;
  Link<Object> busyIconHolder;
  Link<Picture> busyIconCircle;

  /// What the cached-photo tool needs to stage one pre-rendered photograph.
  struct CachedPhoto {
    std::string name;
    Object* sceneHolderObject = nullptr;
    Object* cameraHolderObject = nullptr;
    int floorIndex = 0;
    Vec3 floorOrientation{0};
    bool isDayTime = true;
  };
  std::vector<CachedPhoto> cachedPhotos;
  int cachedPhotoIndexToUpdate = 0;
  Link<QVTakeCachedPhoto> takeCachedPhoto;

  void UpdateStoryWithStoryId(int thisStoryId);
  void UpdateAllStories();
  void StartStoriesFromMenu() { UpdateAllStories(); }
  void UpdateStorysAfterFloorRotation();
  void UpdateStorysAfterFloorRotationFromSave();
  void TurnOffAllStoriesForSplash();
  void ToggleHiddenObjectsForNightOne(bool hide);
  /// Shows one form of the air conditioner and hides the other.
  void SetAirConLeaking(bool leaking);
  bool IsMorningComplete() const { return leroyDennisFinished && carrieFinished && johnFatherFinished; }
  bool IsAfternoonComplete() const { return julieKimFinished && jackFinished && mayFinished && tomJessFinished; }
  void ShowPuzzleCompleteWaitIconFor(float duration);
  void TakeCachedPhotos();

 private:
  void Created() override;

  std::vector<QVHelperIconController*> _helperIconControllers;
};

}  // namespace ondrevo
