#pragma once

#include "engine/render/particles.h"
#include "engine/scene/object.h"

namespace ondrevo {

/// Rattles an object for a moment, as when a tap is refused. It works on the local pose, so the object stays with
/// whatever carries it.
class QVShakeObject final : public Component {
 public:
  Link<Object> gameObjectToShake;
  bool shaking = false;
  /// The object carries an information icon, which is turned to the camera first.
  bool faceTheCamera = false;
  /// How far it strays at most, in the world's units.
  float reach = 0.05F;

  /// Shakes fully for `decreasePoint` seconds and dies away over as many again; `shakeDuration` must be longer than
  /// `decreasePoint`. A flat object stays in its plane. A call while it shakes is ignored.
  void ShakeGameObject(float shakeDuration, float decreasePoint, bool objectIs2D);

 private:
  struct Shake {
    Vec3 restPosition;
    Quat restRotation;
    float decreasePoint;
    bool flat;
    float elapsed = 0;
  };

  void ShakeGameObjectCOR(Shake shake);

  Dice _dice;
};

}  // namespace ondrevo
