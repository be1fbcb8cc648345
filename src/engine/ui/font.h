#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

/// The game's one typeface. Lengths are in sizes (ems), with y down and the origin on the baseline.
namespace ondrevo::font {

/// The shape of one character, which can be sampled at any scale.
class Glyph {
 public:
  Glyph() = default;
  /// `ink` is `pixels.x` by `pixels.y` values from 0 to 1, the first of them at `topLeft`.
  Glyph(const std::vector<float>& ink, glm::ivec2 pixels, Vec2 topLeft, float pixelsPerSize);

  bool Empty() const { return _sums.empty(); }
  Vec2 TopLeft() const { return _topLeft; }
  Vec2 Size() const { return Vec2(_pixels) / _pixelsPerSize; }
  /// How much of the square with that centre and side is inked.
  float Ink(Vec2 centre, float side) const;

 private:
  float SumUpTo(float x, float y) const;

  /// For each corner between pixels, the ink above and to the left of it.
  std::vector<float> _sums;
  glm::ivec2 _pixels{0};
  Vec2 _topLeft{0};
  float _pixelsPerSize = 1;
};

/// A glyph with enough detail to be drawn `pixelSize` high.
const Glyph& GlyphFor(char32_t character, bool bold, float pixelSize);
float Advance(char32_t character, bool bold);

struct Line {
  std::u32string characters;
  float width = 0;
};

/// Breaks UTF-8 text at "\n" and, unless `wrapWidth` is 0, wherever it would grow wider than that.
std::vector<Line> BreakLines(std::string_view text, bool bold, float wrapWidth);

}  // namespace ondrevo::font
