/*
 * Decides what a photograph of the book displays and moves it between its mount and the focus
 * position. A locked one shows a shared placeholder, an unlocked one a pre-rendered picture, a
 * file from the data folder or the live view of its camera. TakePhoto replaces that live view with
 * a saved picture. Leaving focus ends at _photoHomePosition, so UpdateHomePosition must be called
 * while the photograph rests in its mount. PhotoHome keeps the pose for code that borrows a
 * photograph.
 */
#include "photos/photo_manager.h"

#include <algorithm>

#include "core/game.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "photos/camera_sway.h"
#include "photos/photo_wall_manager.h"
#include "scenery/deform_this.h"

namespace ondrevo {
namespace {

constexpr float kMostRoll = 2;
/// The question mark is drawn above this height of the world.
constexpr PropertyName kMaskHeight = "_DissolveMaskOffset";
constexpr float kMaskCoversAll = -100;

std::string OurFileLocation(const std::string& photoName) { return "/" + photoName + ".png"; }

// A file that cannot be read gives null without a message here, while one that fails to decode is
// also logged.
TextureRef LoadPNG(const std::string& file) {
  constexpr int kLargestSide = 4 * kPhotoSize;
  const std::optional<std::string> bytes = DataFolder::Get().Read(file);
  if (!bytes) return nullptr;
  if (std::optional<Image> image = DecodePng(*bytes, kLargestSide)) return MakeTexture(std::move(*image));
  log::Warning("The photograph {} is damaged", file);
  return nullptr;
}

/// It is read when it is first seen, so that a full book adds nothing to the time that a load takes.
TextureRef PreRendered(const std::string& name) {
  return MakeTexture([path = kPhotoResourceFolder + name] {
    const TextureRef loaded = LoadTexture(path);
    // A picture that cannot be loaded becomes a single white pixel, so the texture still gets an
    // image.
    return loaded ? loaded->GetImage() : Image{1, 1, {255, 255, 255, 255}};
  });
}

TextureRef Placeholder() {
  static const TextureRef kPlaceholder = PreRendered(kLockedPhotoName);
  return kPlaceholder;
}

}  // namespace

void PhotoCaption::SetText(std::string text) {
  _text = std::move(text);
  GetObject().Get<Renderer>()->material.SetTexture("_MainTex", lettering(_text));
}

void QVPhotoManager::Created() {
  UpdateHomePosition();
  // The print and its empty slot share one roll, so the angle does not jump when one replaces the
  // other.
  const Vec3 roll(0, 0, random::Float(-kMostRoll, kMostRoll));
  photoObject->Rotate(roll);
  photoEmptyObject->Rotate(roll);
  UpdatePhoto();
}

void QVPhotoManager::UpdatePhoto() {
  UpdateCaptionAndPicture();
  PhotoUpdateRevealedStatus();
  HackToggleTheQuestionMark(false);
}

void QVPhotoManager::UpdatePhotoFromSave() {
  UpdateCaptionAndPicture();
  if (photoIsUnlocked) ToggleLiveView(false);
  PhotoUpdateRevealedStatus();
}

void QVPhotoManager::UpdateCaptionAndPicture() {
  photoText->SetText(photoIsPast ? "Past" : "Present");
  // A null picture, as when no file could be read, leaves the former texture in place.
  if (TextureRef picture = photoIsUnlocked ? LookUpPicture() : Placeholder())
    UpdatePhotoWithTexture(std::move(picture));
}

TextureRef QVPhotoManager::LookUpPicture() const {
  return photoIsCached ? PreRendered(photoName) : LoadPNG(OurFileLocation(photoName));
}

void QVPhotoManager::UpdatePhotoWithTexture(TextureRef texture) {
  photoRenderer->material.SetTexture("_MainTex", std::move(texture));
}

void QVPhotoManager::PhotoUpdateLockedStatus(bool revealingQuestionMark, bool showRenderTexture) {
  if (!photoIsUnlocked) return;
  // A cached photograph is not taken by the player, so it gets its picture at once and skips the
  // question mark and the live view.
  if (photoIsCached) return UpdatePhotoWithTexture(LookUpPicture());
  HackToggleTheQuestionMark(revealingQuestionMark);
  // AnimateQuestionMarkAway leaves the mask above the mark, so it must be lowered before the mark
  // can be seen again.
  if (revealingQuestionMark) photoQuestionMarkRevealRenderer->material.SetFloat(kMaskHeight, kMaskCoversAll);
  ToggleLiveView(showRenderTexture);
}

void QVPhotoManager::ToggleLiveView(bool on) {
  if (!photoCamera) return;
  photoCamera->enabled = on;
  photoCamera->target = on ? photoRenderTexture : nullptr;
  photoRenderTextureQuad->SetActive(on);
  auto& sway = photoCamera->GetObject().Need<QVCameraSway>();
  sway.shouldSway = on;
  sway.ShowOn(on ? photoRenderTextureQuad->Get<Renderer>() : nullptr);
  on ? sway.EnableCollisions() : sway.DisableCollisions();
}

void QVPhotoManager::PhotoUpdateRevealedStatus() {
  photoObject->SetActive(photoHasBeenRevealed);
  photoEmptyObject->SetActive(!photoHasBeenRevealed);
}

void QVPhotoManager::HackToggleTheQuestionMark(bool showIt) { photoQuestionMarkRevealObject->SetActive(showIt); }

void QVPhotoManager::AnimateQuestionMarkAway(float duration) {
  constexpr float kReach = 2;
  const float y = GetObject().Position().y;
  const auto setMask = [this](float height) {
    photoQuestionMarkRevealRenderer->material.SetFloat(kMaskHeight, height);
  };
  // The mask rises from 2 below the photograph to 2 above it, so the mark vanishes from the bottom
  // up. For a photograph at height 3 it runs from 1 to 5.
  setMask(y - kReach);
  tween::Value(*photoQuestionMarkRevealObject, y - kReach, y + kReach, duration, setMask).Then([this] {
    HackToggleTheQuestionMark(false);
  });
}

Image QVPhotoManager::CaptureFrom(Camera& camera) {
  camera.aspect = 1;
  // The live view showed the sway by moving its picture; the photograph is taken with the camera turned.
  Object& eye = camera.GetObject();
  const auto* sway = eye.Get<QVCameraSway>();
  if (!sway) return camera.Capture(kPhotoSize, kPhotoSize);
  // The turn is put on for the capture alone and then taken off, because the live view is drawn by
  // the steady camera.
  const Quat steady = eye.LocalRotation();
  eye.SetLocalRotation(sway->TurnedRotation());
  Image picture = camera.Capture(kPhotoSize, kPhotoSize);
  eye.SetLocalRotation(steady);
  return picture;
}

void QVPhotoManager::TakePhoto() {
  Stories().anAnimationIsPlaying = false;
  if (!photoCamera) return;
  // The capture comes before ToggleLiveView stops the sway and takes away the camera's target.
  // Likewise the picture is encoded for the file before it is moved into the texture.
  Image picture = CaptureFrom(*photoCamera);
  ToggleLiveView(false);
  // The folder logs a failed write. The player sees what was taken either way.
  DataFolder::Get().Write(OurFileLocation(photoName), EncodePng(picture));
  UpdatePhotoWithTexture(MakeTexture(std::move(picture)));
}

Tween& QVPhotoManager::FlyTo(Vec3 place, float seconds) {
  return tween::MoveLocal(GetObject(), GetObject().Parent()->ToLocal(place), seconds);
}

void QVPhotoManager::PhotoGetFocus(bool animate) {
  if (!photoHasBeenRevealed) return;
  const float seconds = animate ? photoFocusDuration : 0;
  tween::TurnLocal(*photoObject, kRight, 10, seconds / 2);
  // The two turns add up: the print swings to 10 degrees about x and settles at -5.
  tween::TurnLocal(*photoObject, kRight, -15, seconds / 2).Delay(seconds / 2).With(Ease::OutSine);
  BeginFocusMove(kPhotoFocusPosition, seconds);
  BouncePhoto(seconds);
}

void QVPhotoManager::PhotoResignFocus(bool animate) {
  if (!photoHasBeenRevealed || !IsActiveAndEnabled()) return;
  const float seconds = animate ? photoResignFocusDuration : 0;
  // Only x goes back to 0, which undoes the tilt of the focus and keeps the roll from Created.
  tween::RotateLocal(*photoObject, photoObject->LocalEuler() * Vec3(0, 1, 1), seconds).With(Ease::OutSine);
  BeginFocusMove(_photoHomePosition, seconds);
}

void QVPhotoManager::BeginFocusMove(Vec3 to, float seconds) {
  tween::MoveLocal(GetObject(), to, seconds).With(Ease::OutSine);
  // While the book is opening, the move neither holds the game state nor hands it back.
  if (!PhotoWall().bookIsInTheProcessOfOpening) {
    Game().gameState = State::IgnoreMe;
    After(seconds, [] { PhotoWall().ReturnToTheBookState(); });
  }
  PlaySound(kSwooshSound);
}

void QVPhotoManager::UpdateHomePosition() { _photoHomePosition = GetObject().LocalPosition(); }

void QVPhotoManager::BouncePhoto(float delay) {
  After(delay, [this] { std::ranges::for_each(objectsToBounce, &QVDeformThis::BounceAtCenter); });
}

Image QVPhotoManager::MakeGrayscale(const Image& image) {
  constexpr Vec3 kLuminance{0.299F, 0.587F, 0.114F};
  Image grey{image.width / 2, image.height / 2, {}};
  for (int y = 0; y < grey.height; ++y) {
    for (int x = 0; x < grey.width; ++x) {
      // Takes the top left pixel of each block of two by two, at four bytes a pixel. In an image 8
      // wide, x = 1 and y = 1 give (8 + 1) * 2 * 4 = 72, the start of column 2 in row 2. An odd
      // last row or column is dropped.
      const std::uint8_t* pixel = &image.pixels[(size_t(y) * image.width + x) * 2 * 4];
      grey.pixels.insert(grey.pixels.end(), 3, std::uint8_t(glm::dot(Vec3(pixel[0], pixel[1], pixel[2]), kLuminance)));
      grey.pixels.push_back(pixel[3]);
    }
  }
  return grey;
}

PhotoHome PhotoHome::Of(const QVPhotoManager& photo) {
  const Object& object = photo.GetObject();
  return {object.Parent(), object.LocalPosition(), object.LocalEuler(), photo.photoBookPageObject->ActiveSelf()};
}

void PhotoHome::RestorePose(QVPhotoManager& photo) const {
  Object& object = photo.GetObject();
  // Tweens still running would move the objects again after the pose is set. The parent must come
  // before the position, which is measured in its frame. Scale is not kept in the pose but set to
  // 1.
  tween::Cancel(object);
  tween::Cancel(*photo.photoObject);
  if (object.Parent() != parent) object.SetParent(parent);
  object.SetLocalPosition(position).SetLocalEuler(euler).SetLocalScale(Vec3(1));
  photo.photoObject->SetLocalPosition(kPictureHome);
}

}  // namespace ondrevo
