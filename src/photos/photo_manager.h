#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Camera;
class QVDeformThis;
class Renderer;
class Tween;

/// The side of a photograph in pixels.
inline constexpr int kPhotoSize = 512;
/// The live view is drawn with a rim about the photograph, at the photograph's own scale, so that the camera's
/// sway only moves it (see `QVCameraSway`).
inline constexpr int kLiveViewSize = 576;
inline constexpr float kLiveViewRim = float(kLiveViewSize) / float(kPhotoSize) - 1;
/// Where a picture rests within its photograph.
inline constexpr Vec3 kPictureHome{0, 0, -0.01F};
inline constexpr std::string_view kPhotoLandsSound = "Photo Snap End";

/// What a photograph shows while it has a place in the book but has not been found.
inline constexpr const char* kLockedPhotoName = "PhotoLocked";
inline constexpr const char* kPhotoResourceFolder = "Textures/Photos/";

/// The word on a print. The scene paints a texture for each word, and this shows it on its object's renderer.
class PhotoCaption final : public Component {
 public:
  std::function<TextureRef(const std::string&)> lettering;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

 private:
  std::string _text;
};

/// Where a print in focus stands, in the frame of its page's mounts.
inline constexpr Vec3 kPhotoFocusPosition{0, 2, 7};

/// One photograph of the book: what it shows, its file, and its moves into and out of focus.
class QVPhotoManager final : public Component {
 public:
  /// The print, which is shown once the photograph has been revealed.
  Link<Object> photoObject;
  Link<Object> photoBookPageObject;
  Link<Object> photoEmptyObject;
  bool photoIsUnlocked = false;
  bool photoHasBeenRevealed = false;
  bool photoHasFocus = false;
  std::string photoName;
  std::string photoLabel;
  /// The spread on which it sits.
  int photoBookPageIndex = 0;
  /// Its object carries a `QVCameraSway`.
  Camera* photoCamera = nullptr;
  Link<Object> photoRenderTextureQuad;
  Link<Object> photoQuestionMarkRevealObject;
  Link<Renderer> photoQuestionMarkRevealRenderer;
  Link<Renderer> photoRenderer;
  TextureRef photoRenderTexture;
  Link<PhotoCaption> photoText;
  std::vector<QVDeformThis*> objectsToBounce;
  float photoFocusDuration = 0;
  float photoResignFocusDuration = 0;
  bool photoIsCached = false;
  bool photoIsPast = false;

  void UpdatePhoto();
  /// Also ends the live view, and leaves the question mark as it is.
  void UpdatePhotoFromSave();
  void PhotoUpdateLockedStatus(bool revealingQuestionMark, bool showRenderTexture);
  void PhotoUpdateRevealedStatus();
  void HackToggleTheQuestionMark(bool showIt);
  void AnimateQuestionMarkAway(float duration);
  /// Captures the camera's view, writes it to the data folder and shows it.
  void TakePhoto();

  /// A square picture of what a camera sees now.
  static Image CaptureFrom(Camera& camera);

  /// Flies to what is now that place in the world, and keeps it before the camera if the camera moves meanwhile.
  Tween& FlyTo(Vec3 place, float seconds);
  void PhotoGetFocus(bool animate);
  void PhotoResignFocus(bool animate);
  void UpdateHomePosition();
  void BouncePhoto(float delay);

  /// A grey copy at half the size.
  static Image MakeGrayscale(const Image& image);

 private:
  /// Not `Started`: by then the book may have hidden this photograph's page.
  void Created() override;

  void UpdateCaptionAndPicture();
  TextureRef LookUpPicture() const;
  void UpdatePhotoWithTexture(TextureRef texture);
  void ToggleLiveView(bool on);
  void BeginFocusMove(Vec3 to, float seconds);

  Vec3 _photoHomePosition{0};
};

/// Where a photograph lay in the book before a reveal or a flurry borrowed it. The pose is kept relative to the page,
/// because the book travels with the camera.
struct PhotoHome {
  static PhotoHome Of(const QVPhotoManager& photo);
  /// Puts the photograph and its print back in their places.
  void RestorePose(QVPhotoManager& photo) const;

  Object* parent = nullptr;
  Vec3 position{0};
  Vec3 euler{0};
  bool pageWasActive = false;
};

}  // namespace ondrevo
