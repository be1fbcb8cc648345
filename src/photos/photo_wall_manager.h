#pragma once

#include <array>

#include "core/story_id.h"
#include "photos/photo_manager.h"

namespace ondrevo {

class BoxCollider;
class Picture;
class PostProcessVolume;
class QVCameraZoom;
class QVMessagingManager;
class QVPhotoBookManager;
class QVShakeObject;

/// Runs the photo book that hangs before the camera. It lists every photograph, reveals those that the stories find,
/// opens and closes the book, and moves the story on when the book closes.
class QVPhotoWallManager final : public Component {
 public:
  static inline Ref<QVPhotoWallManager> instance;

  Link<BoxCollider> mainCameraCollider;
  Link<Object> bookHolderObject;
  Link<Object> mainCameraObject;
  Link<Object> mainCameraHolderObject;
  Link<Object> cameraFlashObject;
  Link<PostProcessVolume> postProcessingVolume;
  Link<QVCameraZoom> cameraZoom;
  float showPhotoDuration = 1;
  float hidePhotoDuration = 0.5F;
  Link<QVPhotoBookManager> photoBookManager;
  Link<Picture> bookLeftButton;
  Link<Picture> bookRightButton;
  Link<Object> bookLeftButtonObject;
  Link<Object> bookRightButtonObject;
  Link<QVShakeObject> polaroidShakeScript;
  Link<Object> polaroidIconNewPhotoIcon;
  /// Photographs whose reveal first raises a low camera.
  std::vector<std::string> photosToNudgeFor;
  Link<QVMessagingManager> messagingManager;
  Link<Object> busyIconHolder;
  Link<Picture> busyIconCircle;
  /// In the order of the catalogue and of the save file.
  std::vector<QVPhotoManager*> photos;

  /// Set right before a reveal: the photograph cannot be taken until an animation has played. The reveal clears them.
  bool pauseForAnimationBeforeTakingAPhoto = false;
  float pauseForAnimationBeforeTakingAPhotoDuration = 0;
  /// Set right before a reveal: a story's change of dressing, to be made while the book still hides it.
  int sneakyCellDressingUpdateStoryID = kNone;
  int sneakyCellDressingUpdateStoryIndex = kNone;

  int photoWithFocusIndex = kNone;
  bool IsPhotoWallBeingDisplayed = false;
  bool ShouldPausePlayersControl = false;
  bool bookWasOpenedAfterReveal = false;
  bool shouldShowContinueButton = false;
  bool bookIsInTheProcessOfOpening = false;

  // The catalogue. A name that no photograph bears means the first one.
  int ReturnPhotoIndex(std::string_view thisName) const;
  QVPhotoManager& Photo(std::string_view name) const { return *photos[ReturnPhotoIndex(name)]; }
  /// Marks the photograph found and starts its live view.
  void UnlockPhotoWithName(std::string_view thisName);

  // Reveals (photo_wall_reveal.cpp).
  /// The first find of a pair: `thisName2` is taken, `thisName1` waits behind it. With "none", `thisName1` is taken.
  void RevealPhotoWithName(std::string_view thisName1, std::string_view thisName2, int advanceThisStoryIdWhenDone,
                           bool revealingQuestionMark);
  void RevealPhotoWithNameNoSnap(std::string_view thisName1, std::string_view thisName2, int advanceThisStoryIdWhenDone,
                                 bool revealingQuestionMark);
  /// The find that completes a pair.
  void FinalRevealPhotoWithName(std::string_view photoToRevealName, std::string_view otherPhotoName,
                                int advanceThisStoryIdWhenDone, bool revealingQuestionMark);
  void SnapThePhoto();
  void FinalSnapThePhoto();
  void UnrevealPhoto();
  void FinalUnrevealPhoto();
  void NoSnapDismiss();
  void CameraFlash(float duration);
  /// Returns how long the camera will take.
  float NudgeTheCameraUpIfNeeded(std::string_view thisPhotoName);
  void ShowWaitIconForThisDuration(float duration);

  // Opening and closing (photo_wall_book.cpp).
  /// All that the book's key and button do in `InGame`; nothing while control is paused or the book is shown.
  void OpenTheBookForThePlayer();
  /// All that the book's key and the close button do in `InPolaroidMenuAfterReveal`.
  void CloseTheBookAfterReveal();
  void ShowThePhotoBook(bool fromButton);
  void ShowThePhotoBookAndAddThesePhotos(QVPhotoManager& photoManager1, QVPhotoManager* photoManager2);
  /// The closing movement alone.
  void HideThePhotoBook();
  /// Closes a book that the player opened.
  void HideThePhotoBookAfterButtonPress();
  /// Closes a book that a reveal opened, and hands on to the story.
  void HidePhotoBook();
  void DoSneakyCellDressingUpdate();

  // Inside the open book, and the badge on its button (photo_wall_manager.cpp).
  void TappedOnAPhoto(Object& thisPhoto);
  /// True if no photograph has focus; otherwise puts that one back.
  bool TappedOnCloseShouldIClose();
  void ResetAllPhotos(bool animate);
  void UpdateHomePositions();
  void HideLeftAndRightButtons();
  void ToggleBookButtons(bool showButtons);
  /// The player's page turns. They are refused while a photograph has focus or control is paused.
  void MoveLeft(bool withDelay);
  void MoveRight(bool withDelay);
  void ToggleBouncePhotoIcon(bool bounceIt);
  /// Gives the open book back to the player after a move or a turn, unless a story's animation holds the game.
  void ReturnToTheBookState() const;

 private:
  enum class RevealKind { Pair, PairWithoutSnap, Final };

  /// The reveal that is running, or that ran last.
  struct Reveal {
    /// The second is null when one photograph is revealed alone.
    std::array<QVPhotoManager*, 2> photos{};
    std::array<PhotoHome, 2> homes;
    /// The first dismissal, or the move side by side, is over.
    bool secondPass = false;
    bool revealingQuestionMark = false;
    /// Only the first photograph drops into the book; the other was there already.
    bool onlyFirstLands = false;
  };

  void Created() override;
  void Started() override;

  void StartReveal(RevealKind kind, std::string_view name1, std::string_view name2, int storyId, bool questionMark);
  /// Returns how long it takes.
  float FlyIn();
  void PlaceBeforeCamera(QVPhotoManager& photo, float distance, float seconds);
  /// Adds the question mark's dissolve and a story's pause to a move of `seconds`, and returns the whole time.
  float HoldBeforeSnap(float seconds, bool questionMark);
  void Snap(QVPhotoManager& photo);
  void BringCloserAfter(float delay, QVPhotoManager& photo, std::function<void()> then);
  void BringFirstPhotoForward();
  void EndReveal();
  QVPhotoManager& PhotoToTake() const { return *_reveal.photos[_reveal.photos[1] ? 1 : 0]; }
  Vec3 BeforeCamera(float distance) const;
  float HideDuration() const;

  void LowerTheBook();
  void ParkTheBook();
  static void ClearTheView();
  /// Returns when the last turn will be over.
  float TurnToSpread(int spread);
  void AnimteThisPhotoBackToPageAfterDelay(Object& thisPhoto, float delay);
  void PlayerHasControlAfterDelay(float delay);
  void HideThePhotoBookDone();
  void DoAfterHidingThePhotoBook();

  bool MayTurnPages() const { return photoWithFocusIndex == kNone && !ShouldPausePlayersControl; }
  void UpdateBookButtonsAlphaValue(float val);
  void BouncePhotoIcon(int chain);

  Reveal _reveal;
  bool _rememberToAdvanceStory = false;
  int _storyToAdvanceId = kNone;
  /// From the start of a close until the next opening.
  bool _bookWasPutAway = false;
  bool _photoIconIsBouncing = false;
  /// Counts the switch-ons of the badge, so that the shakes of an earlier one die out.
  int _photoIconChain = 0;
  Vec3 _mainCameraPositionToRemember{0};
  Vec3 _mainCameraHolderPositionToRemember{0};
  bool _didWeNudgeTheCamera = false;
  float _cameraYBeforeNudge = 0;
};

inline QVPhotoWallManager& PhotoWall() { return *QVPhotoWallManager::instance; }

}  // namespace ondrevo
