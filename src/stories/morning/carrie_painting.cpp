/*
 * Runs the fall of the painting from Carrie's window as a timed sequence: Tapped blocks further
 * taps, Fall starts the movement, and Land either leaves the painting at her feet or sends it back
 * through GoBack. The fan and the floor states decide where it goes, and they are asked once as it
 * starts to fall and again as it lands. Success ends in artIsReadyForCarrie, which blocks later
 * taps for good; a failed try ends by clearing _isBusy.
 */
#include "stories/morning/carrie_painting.h"

#include "controls/floor_cell_control.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "scenery/dissolve.h"
#include "stories/morning/carrie_story.h"
#include "stories/story_handler.h"

namespace ondrevo {
namespace {

/// How far she bows her head to look at the painting at her feet.
constexpr float kLookDown = 30;
constexpr float kBackInWindow = 2;
/// The painting first tips forwards, face down towards the street, and then lands on its back; carried to her, it
/// comes to rest on its edge, leaning back against her, as it stays there.
constexpr float kTipOut = 35;
constexpr float kOnItsBack = -90;
constexpr float kLeaningOnHer = -15;

}  // namespace

void QVWindowFanTapped::Switch(bool on) {
  fanIsOn = on;
  if (fanAnimator) fanAnimator->enabled = on;
  if (windParticles) windParticles->SetActive(on);
}

void QVCarrieArtWindowTapped::Created() {
  // Taken before the first fall moves anything; GoBack returns to these values, and Fall swings
  // the page around its home position.
  _artHomePosition = windowArtObject->LocalPosition();
  _pageHomePosition = windowArtPage->LocalPosition();
  _pageHomeRotation = windowArtPage->LocalEuler();
  dustParticles->Stop();
  dustObject->SetActive(false);
}

bool QVCarrieArtWindowTapped::IsTheFanBelowCarrie() const {
  const int carrie = carrieFloorControl->floorState;
  const int below = floorBelowCarrieFloorControl->floorState;
  // In both pairs the lower floor is two states ahead, wrapping at 4: 1 goes with 3, and 2 with 0.
  // The other two such pairs, 0 with 2 and 3 with 1, do not count.
  return (carrie == 1 && below == 3) || (carrie == 2 && below == 0);
}

bool QVCarrieArtWindowTapped::IsTheArtAtCarriesFeet() const {
  // Stricter than the wind test: at states 2 and 0 the painting is carried into the present, yet
  // it goes back, because her floor must be at 1.
  return StepOf(StoryId::Carrie) == CarrieStep::Outside && carrieFloorControl->floorState == kCarrieAligned &&
         bottomFloorControl->floorState == kBarAligned && IsTheFanBelowCarrie() && windowFanTapped->fanIsOn;
}

void QVCarrieArtWindowTapped::Tapped() {
  if (_isBusy || artIsReadyForCarrie) return;
  _isBusy = true;
  SetState(State::IgnoreMe);
  Fall();
  // With the default durations Land comes 4 seconds after the tap: 2 to fall and 2 to lie there.
  After(fallDuration + stayDuration, [this] { Land(); });
}

void QVCarrieArtWindowTapped::Fall() {
  const float fall = fallDuration;
  ZoomOut(fall);
  tween::MoveLocal(*Stories().mainCameraObject, {0, 1.5F, 0}, fall).With(Ease::InOutSine);
  After(fall, [this] {
    dustObject->SetActive(true);
    dustParticles->Play();
  });

  // Fixed for the whole fall, so that the target, the dust and the final tilt agree.
  const bool carried = windowFanTapped->fanIsOn && IsTheFanBelowCarrie();
  windowArtPresentObject->SetActive(carried);
  tween::MoveLocal(*windowArtObject, carried ? artFanTarget : artNoFanTarget, fall).Then([this] {
    for (Object* page : {&*windowArtPage, &*windowArtPresentPage}) {
      // Cancelling drops the swings still queued, and x is then set by hand so that the page rests
      // at its flutter home.
      tween::Cancel(*page);
      Vec3 at = page->LocalPosition();
      at.x = artFlutterHomeX;
      page->SetLocalPosition(at);
    }
  });
  dustObject->SetLocalPosition(carried ? artFanTarget : artNoFanTarget);

  // The page swings out from the wall and back, on both sides of the plane alike.
  const Vec3 home = _pageHomePosition;
  for (Object* page : {&*windowArtPage, &*windowArtPresentPage}) {
    tween::MoveLocal(*page, {home.x, home.y, home.z + 1}, fall / 2).With(Ease::OutSine);
    tween::MoveLocal(*page, home, fall / 2).Delay(fall / 2).With(Ease::OutSine);
    Flutter(*page, fall);
    const Vec3 turned = _pageHomeRotation;
    tween::RotateLocal(*page, {kTipOut, turned.y, turned.z}, fall / 2).With(Ease::OutSine);
    tween::RotateLocal(*page, {carried ? kLeaningOnHer : kOnItsBack, turned.y, turned.z}, fall / 2)
        .Delay(fall / 2)
        .With(Ease::InOutSine);
  }
  carrieWindowArtRendererPast->enabled = true;
  if (windowArtPresentObject->ActiveSelf()) carrieWindowArtRendererPresent->enabled = true;
}

/// The page swings from side to side as it drops; whatever swing is still to come when it lands is dropped.
void QVCarrieArtWindowTapped::Flutter(Object& page, float seconds) {
  // For a fall of 2 seconds a swing takes 0.5, so the eight would need 4 seconds. Four fit, and
  // the fourth ends at home, just as the painting lands.
  const float swing = seconds / 4;
  const float home = artFlutterHomeX;
  const float reach = artFlutterDiff;
  const float targets[] = {home - reach, home, home + reach, home, home - reach, home, home + reach, home};
  for (int i = 0; i < 8; ++i) {
    // Easing out towards the far points and in on the way back makes the page slow down at the
    // ends of its swing.
    tween::MoveLocalX(page, targets[i], swing).Delay(swing * float(i)).With(i % 2 == 0 ? Ease::OutSine : Ease::InSine);
  }
}

void QVCarrieArtWindowTapped::Land() {
  if (IsTheArtAtCarriesFeet()) {
    PlaySound(kAcceptSound);
    ArtAtCarriesFeetObject->SetActive(true);
    windowArtObject->SetActive(false);
    const Vec3 neck = carrieNeckObject->LocalEuler();
    tween::RotateLocal(*carrieNeckObject, {neck.x, neck.y, neck.z + kLookDown}, 1).With(Ease::OutSine);
    // QVCarrieOutsideBarTapped waits for this; _isBusy stays set on this path.
    artIsReadyForCarrie = true;
  } else {
    GoBack();
  }
  dustParticles->Stop();
  dustObject->SetActive(false);
  SetState(State::InGame);
}

void QVCarrieArtWindowTapped::GoBack() {
  hideArtPast->HideObject(kBackInWindow);
  if (windowArtPresentObject->ActiveSelf()) hideArtPresent->HideObject(kBackInWindow);
  // The reset happens while the painting is faded out, so its jump home is not seen. Land has
  // already given input back, and _isBusy is what holds off another drop until here.
  After(kBackInWindow, [this] {
    windowArtPresentObject->SetActive(false);
    windowArtObject->SetLocalPosition(_artHomePosition);
    windowArtPage->SetLocalEuler(_pageHomeRotation);
    windowArtPresentPage->SetLocalEuler(_pageHomeRotation);
    showArtPast->ShowObject(kBackInWindow);
    _isBusy = false;
  });
}

}  // namespace ondrevo
