#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

/// A rectangle on the screen, in pixels from the bottom left, showing `texture` (or plain white) times `color`.
struct OverlayQuad {
  Vec2 min{0};
  Vec2 max{0};
  TextureRef texture;
  Color color{1};
  /// The part of the texture that is shown, (0, 0) being its top left.
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{1, 1};
  /// The share that is drawn, swept from twelve o'clock.
  float fill = 1;
  bool fillClockwise = true;
  /// Anticlockwise about its middle, in degrees.
  float rotation = 0;
};

/// Later quads cover earlier ones.
using Overlay = std::vector<OverlayQuad>;

/// While active and enabled, is asked for quads whenever the screen is drawn. They are drawn sharp, after the effects.
class OverlaySource : public Component {
 public:
  virtual void AddQuads(Overlay& overlay) = 0;
};

}  // namespace ondrevo
