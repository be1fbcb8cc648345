#pragma once

#include "engine/scene/object.h"

/// How John and his father hold their heads: John rocks his over a photograph, and both let theirs drop in the bar.
namespace ondrevo {

/// John's head rocks slowly forwards and back while he looks at the photograph of himself and his father.
class QVJohnSwayWhileLookingAtPhoto final : public Component {
 public:
  Link<Object> neckObject;
  /// Degrees about the neck's local z.
  float swayAmount = 10;
  /// Of one half-swing.
  float duration = 2;
  bool shouldSway = false;

  /// One swing out and back, which starts the next while `shouldSway` is set.
  void SwayJohn();
  /// Leaves the head wherever it is.
  void StopSwayingJohn();

 private:
  void Created() override { _startingRotation = neckObject->LocalEuler(); }

  Vec3 _startingRotation{0};
};

/// A head that drops once and stays down. It drops from the angles it had when the scene was made, wherever it is now.
class HeadDrop : public Component {
 public:
  Link<Object> neckObject;
  float swayAmount = 25;
  float duration = 1.5F;

 protected:
  void Drop();

 private:
  void Created() override { _startingRotation = neckObject->LocalEuler(); }

  Vec3 _startingRotation{0};
};

/// John beside his father at the bar, for the last photograph.
struct QVJohnDropHeadForBarPhoto final : HeadDrop {
  void SwayJohn() { Drop(); }
};

/// The father alone at the bar, after his first photograph.
struct QVJohnFatherDropHeadForBarPhoto final : HeadDrop {
  void SwayJohnFather() { Drop(); }
};

}  // namespace ondrevo
