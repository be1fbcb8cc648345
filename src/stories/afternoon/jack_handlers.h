#pragma once

#include <string>
#include <vector>

#include "stories/devices/refusal_sign.h"
#include "stories/story_handler.h"

namespace ondrevo {

class QVHideObjectWithEffect;
struct QVJackGirlfriendSway;
class QVShakeObject;
class QVShowObjectWithEffect;

/// Jack's hand going to and fro over a photograph that he holds.
class QVJackStrokePhoto final : public Component {
 public:
  /// Of one stroke there and back.
  float strokeTotalDuration = 6;
  Link<Object> handGameObject;

  void StartStrokingPhoto();
  void StrokePhotoNow();
  /// Leaves the hand where it is.
  void StopStrokingPhoto();
  bool IsStroking() const { return _stroking; }

 private:
  bool _stroking = false;
};

/// The old man's window, through which the player first sees him with his photographs.
struct QVJackWindowTapped final : AdvancingHandler {
  QVJackWindowTapped() : AdvancingHandler(StoryId::Jack, Refusal::Click) {}

 private:
  void PlayScene() override;
};

/// The boy flies his red plane round his mother.
struct QVJackRedPlanePastTapped final : AdvancingHandler {
  QVJackRedPlanePastTapped() : AdvancingHandler(StoryId::Jack, Refusal::Silent) {}

 private:
  void PlayScene() override;
};

/// With the window open, the music comes in and the two of them dance.
struct QVJackDancingPastTapped final : AdvancingHandler {
  QVJackDancingPastTapped() : AdvancingHandler(StoryId::Jack, Refusal::Click) {}

 private:
  void PlayScene() override;
};

/// The young man brings his girlfriend home to his mother.
struct QVJackGirlfriendPastTapped final : AdvancingHandler {
  QVJackGirlfriendPastTapped() : AdvancingHandler(StoryId::Jack, Refusal::Click) {}

 private:
  void PlayScene() override;
};

/// Jack takes a photograph down from his shelf and strokes it: the find that completes one of his pairs.
class ShelfPhotoHandler : public AdvancingHandler {
 public:
  /// What leaves the shelf and his empty hands, and then what appears in his hands, each in order.
  std::vector<QVHideObjectWithEffect*> hides;
  std::vector<QVShowObjectWithEffect*> shows;
  Link<QVJackStrokePhoto> jackStrokePhoto;

 protected:
  /// `dressing` is the step that the flat is dressed for behind the book, if any.
  ShelfPhotoHandler(Refusal refusal, std::string photo, int dressing);

  /// As the photograph is revealed.
  virtual void BeforeReveal() {}

 private:
  void PlayScene() final;

  std::string _photo;
  int _dressing;
};

struct QVJackPhoto1PresentTapped final : ShelfPhotoHandler {
  QVJackPhoto1PresentTapped();
};

struct QVJackPhoto2PresentTapped final : ShelfPhotoHandler {
  QVJackPhoto2PresentTapped();
};

/// The last photograph, which he shows to Kim while his girlfriend of long ago sways in the past.
class QVJackPhoto3PresentTapped final : public ShelfPhotoHandler {
 public:
  QVJackPhoto3PresentTapped();

  Link<QVJackGirlfriendSway> jackGirlfriendSway;

 private:
  void BeforeReveal() override;
};

struct QVJackInsidePastTapped final : Reacting<StoryId::Jack> {};
struct QVJackMotherInsidePastTapped final : Reacting<StoryId::Jack> {};

/// The old man, who shakes his head at taps that lead nowhere, with Kim when she is there, and who once the puzzle is
/// done puts out his light.
class QVJackInsidePresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVJackInsidePresentTapped() : StoryHandler(StoryId::Jack) {}

  Link<QVShakeHeadAnimation> shakeHeadAnimationKim7;

  void Tapped() override;
};

/// The radio that will not play: it rattles, shows that it is broken, and mother and son shake their heads.
class QVJackRadioInsidePastTapped final : public Component, public TapHandler {
 public:
  Link<Object> jackRadioBrokenIcon;
  Link<QVShakeObject> shakeObject;
  Link<QVShakeHeadAnimation> jackShakeHead;
  Link<QVShakeHeadAnimation> jackMomShakeHead;

  void Tapped() override;

 private:
  RefusalSign _sign;
  bool _shakingHead = false;
};

}  // namespace ondrevo
