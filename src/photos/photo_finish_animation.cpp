/*
 * Borrows a puzzle's photographs from the book, flies them to a stack before the camera and away
 * again, then returns them. StartPhotoAnimation shuffles and prepares them at once and sets timers
 * for ShowThePhotos and HideThePhotos, and the latter sets one for PutPhotosBack. These steps
 * share _photos, which holds the former state of what was borrowed, so one flurry must be over
 * before the next starts.
 */
#include "photos/photo_finish_animation.h"

#include "core/game.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

constexpr float kFlightSeconds = 2;
/// How far above or below the stack a photograph is out of sight.
constexpr float kOffStage = 2;
constexpr Vec3 kFlyingScale{0.5F};
constexpr Vec3 kStackedScale{0.1F};

}  // namespace

void QVPhotoFinishAnimation::StartPhotoAnimation(std::vector<std::string> animationPhotoNames, float animationDuration,
                                                 float animationDelay) {
  const int count = int(animationPhotoNames.size());
  for (int i = 0; i < count; ++i) std::swap(animationPhotoNames[i], animationPhotoNames[random::Int(i, count)]);
  GetPhotosReady(animationPhotoNames);
  After(animationDelay, [this] { ShowThePhotos(); });
  // The duration counts from the start of the flight in, so it includes the staggered starts and
  // the two seconds of flight.
  After(animationDelay + animationDuration, [this] { HideThePhotos(); });
}

void QVPhotoFinishAnimation::GetPhotosReady(const std::vector<std::string>& names) {
  _spreadAtStart = PhotoWall().photoBookManager->currentPage;
  _photos.clear();
  for (const std::string& name : names) {
    QVPhotoManager& photo = PhotoWall().Photo(name);
    _photos.push_back(
        {&photo, PhotoHome::Of(photo), photo.photoObject->ActiveSelf(), photo.photoEmptyObject->ActiveSelf()});
  }
  // Nothing is shown until every state is noted: photographs can share a page, and showing it for
  // the first would make the second record it as active.
  for (const Borrowed& borrowed : _photos) {
    borrowed.photo->photoBookPageObject->SetActive(true);
    borrowed.photo->photoObject->SetActive(true);
    borrowed.photo->photoEmptyObject->SetActive(false);
  }
}

void QVPhotoFinishAnimation::ShowThePhotos() {
  const Vec3 stack = Game().mainCamera->Position() + Game().mainCamera->Forward();
  float side = -kOffStage;
  for (size_t i = 0; i < _photos.size(); ++i) {
    const bool isEven = i % 2 == 0;
    const float delay = 0.25F * float(i);
    const float height = random::Float(0.15F, 0.2F) * (isEven ? 1.F : -1.F);
    // The side flips at even indices only, so photographs 0 and 1 come from above, 2 and 3 from
    // below, and so on.
    if (isEven) side = -side;
    _photos[i].photo->photoObject->SetLocalPosition({random::Float(-3.5F, 3.5F), 0, -0.1F * float(i)});
    Object& photo = _photos[i].photo->GetObject();
    photo.SetPosition(stack + side * kUp).SetEuler({0, Game().mainCameraObject->Euler().y, random::Float(-15, 15)});
    photo.SetLocalScale(kFlyingScale);
    tween::Scale(photo, kStackedScale, kFlightSeconds).Delay(delay).With(Ease::OutSine);
    _photos[i].photo->FlyTo(stack + height * kUp, kFlightSeconds).Delay(delay).With(Ease::OutSine);
    PlaySound(kPhotoLandsSound, delay + random::Float(0.5F, 1));
  }
}

void QVPhotoFinishAnimation::HideThePhotos() {
  float delay = 0;
  float side = -kOffStage;
  for (size_t i = _photos.size(); i-- > 0; delay += 0.2F) {
    if (i % 2 == 0) side = -side;
    Object& photo = _photos[i].photo->GetObject();
    tween::Scale(photo, kFlyingScale, kFlightSeconds).Delay(delay).With(Ease::OutSine);
    _photos[i].photo->FlyTo(photo.Position() + side * kUp, kFlightSeconds).Delay(delay).With(Ease::InSine);
  }
  // By now the delay is one step past the last start. Three photographs start at 0, 0.2 and 0.4
  // seconds, so the return comes at 2.6, after the last flight ends at 2.4.
  After(delay + kFlightSeconds, [this] { PutPhotosBack(); });
}

void QVPhotoFinishAnimation::PutPhotosBack() {
  // A quick player may have opened the book and turned a page by now, which also noted wrong homes.
  const int spread = PhotoWall().photoBookManager->currentPage;
  for (const auto& [photo, home, pictureWasActive, slotWasActive] : _photos) {
    home.RestorePose(*photo);
    // This must follow RestorePose, since it takes the current local position as the home.
    photo->UpdateHomePosition();
    if (spread == _spreadAtStart) photo->photoBookPageObject->SetActive(home.pageWasActive);
    photo->photoObject->SetActive(pictureWasActive);
    photo->photoEmptyObject->SetActive(slotWasActive);
  }
}

}  // namespace ondrevo
