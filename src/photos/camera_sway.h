#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

class Renderer;
class RigidBody;

/// Rocks a photograph's camera slowly to and fro while it feeds the live view, as a hand would. The camera's object
/// stays as it was placed: the live view is drawn steady, with a rim, and its print shows the part of it that the
/// turned camera sees, so that what stands still in it need not be drawn again. The photograph is taken with the
/// camera turned.
class QVCameraSway final : public Component {
 public:
  bool shouldSway = false;
  /// While it detects collisions, the rooms around the camera are drawn for it.
  RigidBody* rigidBodyForCameraCulling = nullptr;
  float mSwaySpeed = 0.5F;
  /// Degrees a frame at the most.
  float mBaseSwayAmount = 0.05F;

  void EnableCollisions() { SetCollisions(true); }
  void DisableCollisions() { SetCollisions(false); }

  /// Shows the live view on `print`, whose texture coordinates are points of the photograph; null shows it nowhere.
  void ShowOn(Renderer* print);
  /// The turn so far, in degrees about the camera's own x and y axes.
  Vec2 Turn() const { return _turn; }
  /// The camera's own rotation with the turn.
  Quat TurnedRotation() const;
  /// Where a point of the photograph, from 0 to 1 with rows from the top, lies in the live view's texture.
  Vec2 InLiveView(Vec2 point) const;

 private:
  void Created() override { DisableCollisions(); }
  void Update() override;
  void SetCollisions(bool on);
  void Reframe();
  /// From a point of the photograph, as -1 to 1 up and across, to the live view's target as the steady camera draws it.
  Mat4 PhotographToLiveView() const;
  static Vec2 Apply(const Mat4& mapping, Vec2 point);

  Renderer* _print = nullptr;
  MeshRef _photograph;
  Vec2 _turn{0};
  int _counter = 0;
};

}  // namespace ondrevo
