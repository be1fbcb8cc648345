#pragma once

#include "engine/render/renderer.h"
#include "stories/story_handler.h"

namespace ondrevo {

class Collider;

/// A balcony door that the wind knocks to and fro, between two angles of its hinge.
class DoorSwing : public Component {
 public:
  Link<Object> doorObject;

  void StartDoorBonking();
  /// Leaves the door where it is.
  void StopDoorBonking();

 protected:
  /// Local z angles, and the seconds that each half of a swing takes.
  DoorSwing(float from, float to, float seconds) : _from(from), _to(to), _seconds(seconds) {}

 private:
  void BonkTheDoor();
  void UpdateRotationZ(float angle) const;

  float _from, _to, _seconds;
  bool _bonkDoor = false;
};

/// Leroy's door, loose on its latch after his mother has sent him to his room.
struct QVLeroyBonkBalconyDoorPast final : DoorSwing {
  QVLeroyBonkBalconyDoorPast() : DoorSwing(0, -20, 2) {}
};

/// Dennis's door, once its glass has gone.
struct QVDennisBonkBalconyDoorPast final : DoorSwing {
  QVDennisBonkBalconyDoorPast() : DoorSwing(-20, -40, 1) {}
};

/// Makes Leroy's door blink white for the tutorial that teaches tapping.
class QVHighlightLeroyDoor final : public Component, public BlinkingDoor {
 public:
  Link<Renderer> doorRenderer;
  Material regularMaterial;
  Material whiteMaterial;
  /// Seconds in each colour.
  float duration = 0.45F;

  void HighlightTheDoor() override;
  void UnHighlightTheDoor();

 private:
  void ChangeAfterDelay(bool toWhite);

  bool _shouldHighlight = false;
};

/// Leroy's balcony door: the one thing that the door tutorial lets the player tap. It opens the way outside.
class QVLeroyDoorTapped final : public Component, public TapHandler, public RestorableDoor {
 public:
  /// How far it stands open.
  static constexpr float kOpenAngle = -65;

  Link<Object> leroyDoorObject;
  Link<QVLeroyBonkBalconyDoorPast> leroyBonkBalconyDoorPast;
  Link<QVHighlightLeroyDoor> highlightLeroyDoor;
  Link<Collider> doorCollider;

  void Tapped() override;
  void LoadDoorOpened() override;

 private:
  /// Its collider goes and its blinking and swinging stop.
  void Settle();

  bool _hasBeenTapped = false;
};

/// Dennis's balcony door. His story passes the step at which it would be tapped at once, so that the broken door
/// stands open without a tap.
class QVDennisDoorTapped final : public Component, public TapHandler {
 public:
  Link<Object> dennisDoorObject;
  Link<QVDennisBonkBalconyDoorPast> dennisBonkBalconyDoorPast;

  void Tapped() override;

 private:
  bool _hasBeenTapped = false;
};

}  // namespace ondrevo
