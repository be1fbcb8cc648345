#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

class Painter;

/// What a `Picture` shows: a drawing that is painted at the size it has on the screen, or a fixed texture. Copies share
/// the painted image.
class Sprite {
 public:
  using Drawing = std::function<void(Painter&)>;

  /// Plain white.
  Sprite() = default;
  Sprite(TextureRef texture);
  /// `draw` is given a sheet of `size` units.
  Sprite(Vec2 size, Drawing draw);

  Vec2 Size() const;
  /// Paints the drawing again only when the width has changed. Null for plain white.
  TextureRef TextureAt(int pixelWidth) const;

  bool operator==(const Sprite&) const = default;

 private:
  struct Source;
  std::shared_ptr<Source> _source;
};

}  // namespace ondrevo
