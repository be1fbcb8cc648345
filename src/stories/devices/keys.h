#pragma once

#include "core/game_state.h"
#include "core/progress.h"
#include "core/story_interfaces.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

/// The two keys in Jim's workshop, which open the power boxes.
namespace ondrevo {

class QVMessagingManager;
class Renderer;

/// Blinks the yellow key white and yellow.
class QVHighlightYellowKey final : public Component, public BlinkingKey {
 public:
  Link<Renderer> keyRenderer;
  Material yellowMaterial;
  Material whiteMaterial;
  /// Seconds in each colour.
  float duration = 0.5F;

  void HighlightTheKey() override;
  /// The next change leaves the key yellow.
  void UnHighlightTheKey() { _shouldHighlight = false; }

 private:
  void ChangeAfterDelay(bool toWhite);

  bool _shouldHighlight = false;
};

/// A key that dissolves when it is tapped, while a large copy rises before the camera and turns until it is put away.
class KeyHandler : public Component, public TapHandler, public HeldKey {
 public:
  Link<QVMessagingManager> messagingManager;
  Link<Object> mainCamera;
  Link<Object> mainCameraHolderObject;
  /// The large copy.
  Link<Object> keyObject;

  void Tapped() override;
  void DismissKey() override;

 protected:
  struct Kind {
    bool GameProgress::*isHeld;
    std::string_view message;
    GameState waitsIn;
  };
  explicit KeyHandler(const Kind& kind) : _kind(kind) {}

 private:
  virtual void PickedUp() {}
  void HoldUp();

  Kind _kind;
  Object* _keyHomeParent = nullptr;
  Vec3 _keyHomeRotation{0};
  Vec3 _keyHomePosition{0};
  bool _hasBeenTapped = false;
};

class QVYellowKeyTapped final : public KeyHandler {
 public:
  QVYellowKeyTapped()
      : KeyHandler({&GameProgress::hasPowerBoxYellowKey, "找到黄色的钥匙!", GameState::DismissYellowKey}) {}

  Link<QVHighlightYellowKey> highlightYellowKey;

 private:
  void PickedUp() override { highlightYellowKey->UnHighlightTheKey(); }
};

class QVGreenKeyTapped final : public KeyHandler {
 public:
  QVGreenKeyTapped()
      : KeyHandler({&GameProgress::hasPowerBoxGreenKey, "找到绿色的钥匙!", GameState::DismissGreenKey}) {}
};

}  // namespace ondrevo
