#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

/// Keeps a print that comes nearer to the eye than a print in focus, or is grown for its landing, from looking larger
/// than one in focus, and draws it nearer the middle of the view the nearer it comes, so that a print on its way into
/// the book stays whole on the screen. It sits on the print's sheets, below the objects that the book's moves animate,
/// and leaves their moves and scales alone. The end-of-puzzle stack draws its prints a little smaller, to keep them
/// all in the picture.
class PrintInReach final : public Component {
 public:
  /// Half the print's size, border included, in its own units.
  Vec2 halfSize{0};

 private:
  void LateUpdate() override;
  /// Moves the sheets as far into the view of `eye` as `share` (0 to 1) asks.
  void KeepInView(const Object& eye, float share);

  Vec3 _home{0};
  Vec3 _printHome{0};
  bool _homeKnown = false;
};

}  // namespace ondrevo
