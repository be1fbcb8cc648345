#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// Keeps a print that comes nearer to the eye than a print in focus from growing past the size of one in focus, so that
/// a print raised off its page to drop into the book stays whole on the screen. It sits on the print's sheets, below
/// the photograph's own object, whose moves and scale it leaves alone. The end-of-puzzle stack draws its prints a
/// little smaller, to keep them all in the picture.
class PrintInReach final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace ondrevo
