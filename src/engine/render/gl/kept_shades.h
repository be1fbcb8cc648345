#pragma once

#include "engine/render/gl/surface.h"

namespace ondrevo::gl {

/// Beside a kept picture of solids: each pixel's colour out of the sun and in it, and where it looks into the shadow
/// map. Where only the shadows on kept solids have changed, the pixels are shaded again from these, and nothing is
/// drawn.
class KeptShades {
 public:
  KeptShades() = default;
  ~KeptShades();
  KeptShades(const KeptShades&) = delete;
  KeptShades& operator=(const KeptShades&) = delete;

  /// A destination that draws into the kept picture, its depth and these at once, with no place marked yet.
  Destination Keep(const Surface& still);
  /// A destination that draws into the colours of the kept picture and of a copy of it at once.
  Destination Both(const Surface& copy);

  unsigned Shaded() const { return _textures[0]; }
  unsigned Sunlit() const { return _textures[1]; }
  /// Unsigned integers: x, y and depth in sixteen bits each, and w 1 where a shadow can fall.
  unsigned Places() const { return _textures[2]; }

 private:
  Size _size{0};
  unsigned _framebuffer = 0;
  unsigned _both = 0;
  /// What `_both` draws into.
  unsigned _bothColor = 0;
  unsigned _copy = 0;
  std::array<unsigned, 3> _textures{};
  unsigned _color = 0;
  unsigned _depth = 0;
};

}  // namespace ondrevo::gl
