#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// Keeps a print that comes nearer to the eye than a print in focus, or is grown for its landing, from looking larger
/// than one in focus, so that a print on its way into the book stays whole on the screen. It sits on the print's
/// sheets, below the objects that the book's moves animate, and leaves their moves and scales alone. The
/// end-of-puzzle stack draws its prints a little smaller, to keep them all in the picture.
class PrintInReach final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace ondrevo
