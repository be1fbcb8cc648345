#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class Light final : public Component {
 public:
  enum class Kind {
    /// The one light that casts shadows. It shines along its object's forward direction.
    Key,
    /// Shines all around, fading out by `range`.
    Lamp,
  };

  Kind kind = Kind::Lamp;
  Color color{1};
  float intensity = 1;
  float range = 4;
  /// If not empty, a lamp lights only those renderers whose middle lies in this box of its own space. Lamps cast no
  /// shadows, so this is what keeps one within its room.
  Bounds reach;
};

/// The scene's air: ambient light, haze, and the half of the world that has lost its colour.
class Lighting final : public Component {
 public:
  Color skyAmbient = Rgb(0x8f9bb0);
  Color groundAmbient = Rgb(0x6b6058);
  Color hazeColor = Rgb(0xc9d3dc);
  float hazeStart = 30;
  float hazeEnd = 140;
  /// The part of the world in which the key light casts shadows. The smaller it is, the finer they are.
  Bounds shadowBounds{{-13, -0.5F, -13}, {13, 21, 13}};

  /// Whatever lies at z > 0 is drained to greys of this tint, but for vivid vertices and materials with the keyword
  /// "_KEEPS_COLOR".
  float drain = 1;
  Color drainTint = Rgb(0xfff3e0);
};

}  // namespace ondrevo
