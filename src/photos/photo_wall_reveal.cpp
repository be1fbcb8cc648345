// The photo wall's reveals: from the fly-in, through the snap and the dismissals, to the opening of the book.

#include <algorithm>
#include <utility>

#include "controls/camera_zoom.h"
#include "core/game.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

// How far before the camera a photograph hangs.
constexpr float kClose = 4;
constexpr float kInFront = 5;
constexpr float kBehind = 6;

constexpr float kFlashSeconds = 0.5F;
constexpr float kQuestionMarkSeconds = 2;
/// How long the player is left to look at a pair before it moves.
constexpr float kLookSeconds = 1;

void LiftAway(const QVPhotoManager& photo, float seconds) {
  tween::MoveLocal(*photo.photoObject, photo.photoObject->LocalPosition() + 5.F * kUp, seconds);
}

}  // namespace

Vec3 QVPhotoWallManager::BeforeCamera(float distance) const {
  return mainCameraObject->Position() + distance * mainCameraObject->Forward();
}

float QVPhotoWallManager::HideDuration() const { return UnlessFastForward(hidePhotoDuration); }

void QVPhotoWallManager::RevealPhotoWithName(std::string_view thisName1, std::string_view thisName2,
                                             int advanceThisStoryIdWhenDone, bool revealingQuestionMark) {
  StartReveal(RevealKind::Pair, thisName1, thisName2, advanceThisStoryIdWhenDone, revealingQuestionMark);
}

void QVPhotoWallManager::RevealPhotoWithNameNoSnap(std::string_view thisName1, std::string_view thisName2,
                                                   int advanceThisStoryIdWhenDone, bool revealingQuestionMark) {
  StartReveal(RevealKind::PairWithoutSnap, thisName1, thisName2, advanceThisStoryIdWhenDone, revealingQuestionMark);
}

void QVPhotoWallManager::FinalRevealPhotoWithName(std::string_view photoToRevealName, std::string_view otherPhotoName,
                                                  int advanceThisStoryIdWhenDone, bool revealingQuestionMark) {
  StartReveal(RevealKind::Final, photoToRevealName, otherPhotoName, advanceThisStoryIdWhenDone, revealingQuestionMark);
}

void QVPhotoWallManager::StartReveal(RevealKind kind, std::string_view name1, std::string_view name2, int storyId,
                                     bool questionMark) {
  const bool isFinal = kind == RevealKind::Final;
  // A final reveal gets a second photograph even for "none", because FinalUnrevealPhoto moves both
  // without a check.
  const Reveal reveal{.photos = {&Photo(name1), name2 == "none" && !isFinal ? nullptr : &Photo(name2)},
                      .revealingQuestionMark = questionMark,
                      .onlyFirstLands = isFinal};
  ClearTheView();
  // The waits add up: a listed photograph with the rig at 1.5 takes 2 seconds, and leaving the
  // zoom adds its kDuration. FlyIn works out its targets once, from where the camera is then, so
  // the camera should be at rest.
  float wait = NudgeTheCameraUpIfNeeded(name1);
  if (cameraZoom->cameraZoomed) {
    cameraZoom->ToggleCameraZoom(QVCameraZoom::kDuration, false);
    wait += QVCameraZoom::kDuration;
  }
  // The callback carries its own copy, and `_reveal` is replaced when the wait is over. The names
  // were looked up above, so their text need not last that long.
  After(wait, [this, kind, reveal, storyId] {
    _reveal = reveal;
    // Kept until the book closes, when DoAfterHidingThePhotoBook acts on them.
    _rememberToAdvanceStory = storyId != kNone;
    _storyToAdvanceId = storyId;
    const float flyIn = FlyIn();
    // A final reveal moves on by itself after a second's look. Its question mark and pause are
    // held in FinalUnrevealPhoto, once the two photographs are side by side.
    if (kind == RevealKind::Final) return After(flyIn + kLookSeconds, [this] { FinalUnrevealPhoto(); });
    After(HoldBeforeSnap(flyIn, reveal.revealingQuestionMark),
          [this, kind] { kind == RevealKind::Pair ? SetState(State::TakeAPhoto) : NoSnapDismiss(); });
  });
}

float QVPhotoWallManager::NudgeTheCameraUpIfNeeded(std::string_view thisPhotoName) {
  constexpr float kClearOfTheStreet = 3;
  const Vec3 rig = mainCameraHolderObject->LocalPosition();
  if (rig.y >= kClearOfTheStreet || std::ranges::count(photosToNudgeFor, thisPhotoName) == 0) return 0;
  // LowerTheBook uses these two to send the rig back to its old height on closing, not to the
  // nudged one.
  _didWeNudgeTheCamera = true;
  _cameraYBeforeNudge = rig.y;
  // A lower rig is given longer: from 0.5 it takes 3 seconds, from 1.5 it takes 2, from 2.5 it
  // takes 1.
  const float seconds = rig.y <= 1 ? 3 : rig.y <= 2 ? 2 : 1;
  tween::MoveLocal(*mainCameraHolderObject, {rig.x, kClearOfTheStreet, rig.z}, seconds).With(Ease::InOutSine);
  return seconds;
}

float QVPhotoWallManager::FlyIn() {
  const float seconds = UnlessFastForward(showPhotoDuration);
  const auto [first, second] = _reveal.photos;
  // Both homes are noted before either page is switched on, as the two may share one.
  _reveal.homes = {PhotoHome::Of(*first), second ? PhotoHome::Of(*second) : PhotoHome()};
  // The one that waits hangs at 6, behind the one in front at 5, and arrives first: after 0.8
  // seconds if the whole takes 1. A lone photograph is itself the one to take and skips this line.
  if (second) PlaceBeforeCamera(*first, kBehind, 0.8F * seconds);
  PlaceBeforeCamera(PhotoToTake(), kInFront, seconds);
  PlaySound(kSwooshSound);
  return seconds;
}

void QVPhotoWallManager::PlaceBeforeCamera(QVPhotoManager& photo, float distance, float seconds) {
  photo.photoHasBeenRevealed = true;
  photo.PhotoUpdateRevealedStatus();
  photo.photoBookPageObject->SetActive(true);
  const Vec3 target = BeforeCamera(distance);
  photo.GetObject().SetPosition(target + 10.F * kUp).SetEuler({0, mainCameraHolderObject->Euler().y, 0});
  photo.FlyTo(target, seconds);
  photo.BouncePhoto(seconds);
}

// With a fly-in of 1 second, a question mark and a pause of 1.5, the mark dissolves from 1 to 3,
// the wait icon fills from 3 to 4.5, and 4.5 is returned. Fast-forwarding drops the mark but not
// the pause.
float QVPhotoWallManager::HoldBeforeSnap(float seconds, bool questionMark) {
  if (questionMark && !Stories().debugFastForwardStories) {
    After(seconds, [photo = _reveal.photos[0]] { photo->AnimateQuestionMarkAway(kQuestionMarkSeconds); });
    seconds += kQuestionMarkSeconds;
  }
  if (std::exchange(pauseForAnimationBeforeTakingAPhoto, false)) {
    const float pause = std::exchange(pauseForAnimationBeforeTakingAPhotoDuration, 0);
    After(seconds, [this, pause] { ShowWaitIconForThisDuration(pause); });
    seconds += pause;
  }
  return seconds;
}

void QVPhotoWallManager::ShowWaitIconForThisDuration(float duration) {
  busyIconCircle->fillAmount = 0;
  busyIconHolder->SetActive(true);
  tween::Value(GetObject(), 0, 1, duration, [this](float fill) { busyIconCircle->fillAmount = fill; }).Then([this] {
    busyIconHolder->SetActive(false);
  });
}

void QVPhotoWallManager::CameraFlash(float duration) {
  cameraFlashObject->SetActive(true);
  postProcessingVolume->vignette.active = false;
  tween::Value(*cameraFlashObject, 1, 0, duration, [flash = cameraFlashObject->Get<Renderer>()](float alpha) {
    flash->material.SetColor("_Color", {1, 1, 1, alpha});
  }).With(Ease::OutSine);
  After(duration, [this] {
    cameraFlashObject->SetActive(false);
    postProcessingVolume->vignette.active = true;
  });
  PlaySound("Photo Snap");
}

void QVPhotoWallManager::Snap(QVPhotoManager& photo) {
  if (!Stories().debugFastForwardStories) CameraFlash(kFlashSeconds);
  photo.TakePhoto();
}

void QVPhotoWallManager::SnapThePhoto() {
  Snap(PhotoToTake());
  BringCloserAfter(kFlashSeconds, PhotoToTake(), [] { SetState(State::DismissAPhoto); });
}

void QVPhotoWallManager::NoSnapDismiss() {
  BringCloserAfter(0, PhotoToTake(), [] { SetState(State::DismissAPhoto); });
}

void QVPhotoWallManager::FinalSnapThePhoto() {
  // The found photograph is the first of the two. PhotoToTake would give the other one here, since
  // a final reveal has a second.
  Snap(*_reveal.photos[0]);
  BringCloserAfter(kFlashSeconds, *_reveal.photos[0],
                   [this] { After(kLookSeconds, [this] { FinalUnrevealPhoto(); }); });
}

// The target is worked out after the delay, from the camera's place at that time, and `then` runs
// when the move's time is up. The photograph is held by reference until the move starts.
void QVPhotoWallManager::BringCloserAfter(float delay, QVPhotoManager& photo, std::function<void()> then) {
  After(delay, [this, &photo, then = std::move(then)] {
    SetState(State::IgnoreMe);
    photo.FlyTo(BeforeCamera(kClose), HideDuration()).With(Ease::OutSine);
    After(HideDuration(), then);
  });
}

void QVPhotoWallManager::BringFirstPhotoForward() {
  constexpr float kTilt = -10;
  Object& photo = _reveal.photos[0]->GetObject();
  const float half = HideDuration() / 2;
  _reveal.photos[0]->FlyTo(BeforeCamera(kClose), 2 * half);
  // The two turns cancel out: with a hide time of 0.5 the photograph tilts by -10 for 0.25 seconds
  // and back for another 0.25, so it arrives as upright as it left.
  tween::TurnLocal(photo, kRight, kTilt, half);
  tween::TurnLocal(photo, kRight, -kTilt, half).Delay(half);
}

void QVPhotoWallManager::UnrevealPhoto() {
  SetState(State::IgnoreMe);
  PlaySound(kSwooshSound);
  const auto [first, second] = _reveal.photos;
  // A pair is dismissed in two calls: the first lifts the front one away and brings the other
  // forward, the second lifts that one and ends the reveal. A lone photograph needs one call.
  if (!second || _reveal.secondPass) {
    LiftAway(*first, HideDuration());
    return After(HideDuration(), [this] { EndReveal(); });
  }
  LiftAway(*second, HideDuration());
  BringFirstPhotoForward();
  After(HideDuration(), [this] {
    // Put home as soon as it has been lifted away; EndReveal restores it once more, together with
    // its page.
    _reveal.homes[1].RestorePose(*_reveal.photos[1]);
    _reveal.secondPass = true;
    SetState(State::DismissAPhoto);
  });
}

// A final reveal comes through here twice: from the timer in StartReveal, to set the two side by
// side, and from FinalSnapThePhoto, to lift both away. `secondPass` tells the calls apart, and the
// next reveal starts with it false.
void QVPhotoWallManager::FinalUnrevealPhoto() {
  SetState(State::IgnoreMe);
  PlaySound(kSwooshSound);
  const auto [found, other] = _reveal.photos;
  const float seconds = HideDuration();
  if (_reveal.secondPass) {
    LiftAway(*found, seconds);
    LiftAway(*other, seconds / 2);
    // The question mark was dealt with in the first pass, hence false; a pause set since then is
    // still waited out here.
    return After(HoldBeforeSnap(seconds, false), [this] { EndReveal(); });
  }
  // The one in front swings out to let the found one by, and they end side by side.
  tween::MoveLocal(*other->photoObject, {-1.25F, 0, 0}, seconds / 2).With(Ease::InOutSine);
  tween::MoveLocal(*other->photoObject, {-0.75F, 0, 0}, seconds / 2).With(Ease::InOutSine).Delay(seconds / 2);
  tween::MoveLocal(*found->photoObject, {0.5F, 0, 0}, seconds).With(Ease::InOutSine);
  BringFirstPhotoForward();
  for (QVPhotoManager* photo : _reveal.photos) photo->BouncePhoto(seconds);
  After(HoldBeforeSnap(seconds, _reveal.revealingQuestionMark), [this] {
    _reveal.secondPass = true;
    SetState(State::TakeAPhotoReveal);
  });
}

void QVPhotoWallManager::EndReveal() {
  for (size_t i = 0; i < _reveal.photos.size() && _reveal.photos[i]; ++i) {
    // The poses must be back before the book opens, since the landing takes the pose it finds as
    // the resting place.
    _reveal.homes[i].RestorePose(*_reveal.photos[i]);
    // PlaceBeforeCamera switched the page on for the flight, so it goes back to what FlyIn noted.
    _reveal.photos[i]->photoBookPageObject->SetActive(_reveal.homes[i].pageWasActive);
  }
  ShowThePhotoBookAndAddThesePhotos(*_reveal.photos[0], _reveal.photos[1]);
}

}  // namespace ondrevo
