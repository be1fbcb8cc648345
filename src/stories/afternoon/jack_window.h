#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class Collider;

/// The window of Jack's flat in the past, which peeks open and falls shut while the music from Leroy's flat reaches
/// it, and stays open once it is tapped.
class QVJackWindowPastController final : public Component, public FloorTurnWatcher {
 public:
  /// Only its local position changes.
  Link<Object> windowObject;
  /// Enabled only while the window bounces.
  Link<Collider> windowCollider;
  Vec3 windowClosedPosition{0};
  /// Only z counts.
  Vec3 windowOpenPosition{0};
  /// The top of a bounce; only z counts.
  Vec3 windowPeekPosition{0};

  /// Whether Jack's flat stands straight above Leroy's, both in the past.
  static bool IsAboveLeroy();
  void ShouldTheWindowBounce();
  void FloorsTurned() override { ShouldTheWindowBounce(); }
  void StartWindowBouncing(bool force);
  void StopWindowBouncing(bool force);
  void LockWindowInOpenPosition();
  void LockWindowInOpenPositionFromSave();
  bool IsBouncing() const { return _windowIsBouncing; }

 private:
  void Created() override { StopWindowBouncing(true); }
  void BonkTheWindow();
  void UpdatePositionZ(float value);

  bool _windowIsBouncing = false;
};

/// Opens the bouncing window for good, and lets the music in.
class QVJackWindowPastTapped final : public Component, public TapHandler {
 public:
  Link<QVJackWindowPastController> jackWindowPastController;

  void Tapped() override;
};

}  // namespace ondrevo
