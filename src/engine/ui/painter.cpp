/*
 * Paints shapes, pictures and text into an image with four bytes a pixel. A stack of frames maps
 * drawing units to pixels; outlines pass through the top frame, become a Coverage and are blended
 * by Lay. Pictures and glyphs use the inverse frame to find what lies under a pixel. DropShadow
 * and Grain work on the whole image as painted so far, so their place in the order of calls
 * matters.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/coverage.h"
#include "engine/ui/font.h"

namespace ondrevo {
namespace {

/// Less than this changes no byte.
constexpr float kFaintest = 1.F / 512;
/// How far the baseline lies below the middle of a line, in sizes.
constexpr float kBaselineDrop = 0.36F;

std::uint8_t* PixelAt(Image& image, int x, int y) { return &image.pixels[(size_t(y) * image.width + x) * 4]; }

Color Load(const std::uint8_t* pixel) { return Color(pixel[0], pixel[1], pixel[2], pixel[3]) * (1.F / 255); }

void Store(std::uint8_t* pixel, Color color) {
  for (int i = 0; i < 4; ++i) pixel[i] = std::uint8_t(std::lround(std::clamp(color[i], 0.F, 1.F) * 255));
}

// Colours are not premultiplied, so the top's share is its alpha over the combined alpha. Half
// over half gives an alpha of 0.75 with two thirds of the top colour. If both are clear, the
// bottom is returned and nothing is divided by 0.
Color Over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  return alpha > 0 ? WithAlpha(bottom + (top - bottom) * (top.a / alpha), alpha) : bottom;
}

/// Bilinear, with `place` in pixels; weighted by alpha so that clear pixels lend no colour.
Color Sample(const Image& image, Vec2 place) {
  const glm::ivec2 last(image.width - 1, image.height - 1);
  // Pixel centres lie at halves, so half a pixel is taken off to make whole numbers mean centres.
  // Places beyond the border repeat the edge pixels.
  const Vec2 inside = glm::clamp(place - 0.5F, Vec2(0), Vec2(last));
  const glm::ivec2 low = inside;
  const glm::ivec2 high = glm::min(low + 1, last);
  const Vec2 t = inside - Vec2(low);
  const auto at = [&image](int x, int y) {
    const Color color = Load(&image.pixels[(size_t(y) * image.width + x) * 4]);
    return WithAlpha(color * color.a, color.a);
  };
  const Color sum = glm::mix(glm::mix(at(low.x, low.y), at(high.x, low.y), t.x),
                             glm::mix(at(low.x, high.y), at(high.x, high.y), t.x), t.y);
  return sum.a > 0 ? WithAlpha(sum / sum.a, sum.a) : sum;
}

/// From -1 to 1.
float Speck(int x, int y, unsigned seed) {
  // The same position and seed give the same value. Unsigned arithmetic wraps around, which the
  // mixing relies on.
  std::uint32_t hash = std::uint32_t(x) * 0x9E3779B1U + std::uint32_t(y) * 0x85EBCA77U + seed * 0xC2B2AE3DU;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
  hash = (hash ^ hash >> 12) * 0x297A2D39U;
  // The upper 16 bits run from 0 to 65535, so the result reaches -1 but stays just below 1.
  return float(hash >> 16) / 32768 - 1;
}

float Blot(Vec2 place, unsigned seed) {
  const glm::ivec2 cell = place;
  const Vec2 linear = place - Vec2(cell);
  // Smooths the weights so that the slope is 0 at the cell borders. Neighbouring cells share their
  // corner values, and no seams appear.
  const Vec2 t = linear * linear * (3.F - 2.F * linear);
  return glm::mix(glm::mix(Speck(cell.x, cell.y, seed), Speck(cell.x + 1, cell.y, seed), t.x),
                  glm::mix(Speck(cell.x, cell.y + 1, seed), Speck(cell.x + 1, cell.y + 1, seed), t.x), t.y);
}

Color ColorAt(const Paint& paint, Vec2 point) {
  const Vec2 span = paint.to - paint.from;
  const Vec2 offset = point - paint.from;
  const float t = paint.kind == Paint::Kind::Linear ? glm::dot(offset, span) / glm::dot(span, span)
                                                    : glm::length(offset) / glm::length(span);
  // Comparing with `t > 0` also catches the undefined 0 / 0 of a gradient without length, which
  // then gives the first colour.
  return glm::mix(paint.first, paint.second, t > 0 ? std::min(t, 1.F) : 0);
}

Paint Gradient(Paint::Kind kind, Vec2 from, Color first, Vec2 to, Color second) {
  Paint paint(first);
  paint.kind = kind;
  paint.second = second;
  paint.from = from;
  paint.to = to;
  return paint;
}

std::vector<font::Line> LinesOf(std::string_view text, const TextStyle& style) {
  // Wrap widths are given in drawing units, while the font measures in ems.
  return font::BreakLines(text, style.bold, style.wrapWidth / style.size);
}

/// 0, 1/2 or 1 for the start, middle or end.
template <class Alignment>
float ShareOf(Alignment alignment) {
  return float(alignment) / 2;
}

}  // namespace

Paint Paint::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  return Gradient(Kind::Linear, from, fromColor, to, toColor);
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  // The second point lies on the circle, so ColorAt gets the radius back as the distance between
  // the two.
  return Gradient(Kind::Radial, centre, inner, centre + Vec2(radius, 0), outer);
}

// The colours are placeholders: Lay looks at the kind and lowers the alpha of the pixels.
Paint Paint::Eraser() { return Gradient(Kind::Eraser, {}, Color(1), {}, Color(1)); }

Painter::Frame Painter::Frame::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  Frame inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  // While the inverse's origin is still 0, applying it uses the axes alone. For a scale of 2 and
  // an origin of 10, this gives 5 and so a new origin of -5. The determinant must not be 0.
  inverse.origin = -inverse(origin);
  return inverse;
}

// One factor for lengths such as blur and line width, even if the axes differ: 2 by 8 gives 4.
float Painter::Frame::Scale() const { return std::sqrt(std::abs(x.x * y.y - x.y * y.x)); }

Painter::Painter(Vec2 size, int pixelWidth, Color background) : _size(size) {
  _image.width = std::max(pixelWidth, 1);
  _image.height = size.x > 0 ? std::max(int(std::lround(float(pixelWidth) * size.y / size.x)), 1) : 1;
  _image.pixels.resize(size_t(_image.width) * size_t(_image.height) * 4);
  std::uint8_t first[4];
  Store(first, background);
  for (auto pixel = _image.pixels.begin(); pixel != _image.pixels.end(); pixel += 4) std::copy_n(first, 4, pixel);
  // Taken from the rounded pixel size, so that the units still fill the image exactly: 300 by 100
  // units at 200 pixels wide give 67 rows and a vertical scale of 0.67.
  const Vec2 scale = Vec2(_image.width, _image.height) / glm::max(size, Vec2(1e-6F));
  _frames.push_back({{scale.x, 0}, {0, scale.y}, {0, 0}});
}

// Moves the pixels out, so this must be the last call on the painter.
Image Painter::Finish() { return std::move(_image); }

Painter& Painter::Push(Vec2 origin, float degrees, Vec2 scale) {
  const Frame outer = _frames.back();
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  _frames.push_back(
      {(outer.x * cosine + outer.y * sine) * scale.x, (outer.y * cosine - outer.x * sine) * scale.y, outer(origin)});
  return *this;
}

Painter& Painter::Pop() {
  // The first frame stays, so there is always one to draw with.
  if (_frames.size() > 1) _frames.pop_back();
  return *this;
}

std::vector<Path::Run> Painter::InPixels(const Path& path) const {
  std::vector<Path::Run> runs = path.Runs();
  for (Path::Run& run : runs) std::ranges::transform(run.points, run.points.begin(), _frames.back());
  return runs;
}

void Painter::Lay(const Coverage& coverage, const Paint& paint) {
  // Gradients are looked up in the current units, so the frame must still be the one the coverage
  // was made with.
  const Frame toUnits = _frames.back().Inverse();
  const bool isOpaque = paint.kind == Paint::Kind::Solid && paint.first.a >= 1;
  std::uint8_t solid[4];
  Store(solid, paint.first);
  for (int y = coverage.Begin().y; y < coverage.End().y; ++y) {
    for (int x = coverage.Begin().x; x < coverage.End().x; ++x) {
      const float covered = coverage.At(x, y);
      if (covered < kFaintest) continue;
      std::uint8_t* pixel = PixelAt(_image, x, y);
      // Full coverage by an opaque colour needs no blending, so its bytes are copied.
      if (isOpaque && covered > 1 - kFaintest) {
        std::copy_n(solid, 4, pixel);
      } else if (paint.kind == Paint::Kind::Eraser) {
        // Leaves the colour alone: a coverage of 0.25 takes an alpha of 200 down to 150.
        pixel[3] = std::uint8_t(std::lround(float(pixel[3]) * (1 - covered)));
      } else {
        const Color color = paint.kind == Paint::Kind::Solid ? paint.first : ColorAt(paint, toUnits(Vec2(x, y) + 0.5F));
        Store(pixel, Over(WithAlpha(color, color.a * covered), Load(pixel)));
      }
    }
  }
}

Painter& Painter::Fill(const Path& path, const Paint& paint) { return Shadow(path, paint, 0); }

Painter& Painter::Shadow(const Path& path, const Paint& paint, float blur) {
  const Coverage::Runs runs = InPixels(path);
  const float radius = blur * _frames.back().Scale();
  // The margin leaves room for the blur to spread. At a radius of 6, two boxes of half width 3
  // reach 6 pixels, and the margin is 8.
  Coverage coverage(runs, radius > 0 ? radius + 2 : 0, {_image.width, _image.height});
  coverage.Fill(runs);
  coverage.Blur(radius);
  Lay(coverage, paint);
  return *this;
}

Painter& Painter::Stroke(const Path& path, const Paint& paint, float width) {
  const Coverage::Runs runs = InPixels(path);
  const float pixels = width * _frames.back().Scale();
  // AddSegment reaches half the width plus half a pixel, and 1 pixel for the thinnest lines; this
  // margin covers both.
  Coverage coverage(runs, pixels / 2 + 1, {_image.width, _image.height});
  coverage.Stroke(runs, pixels);
  Lay(coverage, paint);
  return *this;
}

Painter& Painter::Picture(const Image& image, Vec2 topLeft, Vec2 size, float opacity) {
  if (image.pixels.empty()) return *this;
  const Coverage::Runs runs = InPixels(Path::Rectangle(topLeft, size));
  Coverage coverage(runs, 0, {_image.width, _image.height});
  coverage.Fill(runs);
  const Frame toUnits = _frames.back().Inverse();
  // Neither side of `size` may be 0.
  const Vec2 toSource = Vec2(image.width, image.height) / size;
  // A picture that shrinks is sampled several times in each pixel.
  const int taps = std::clamp(int(toSource.x / _frames.back().Scale()), 1, 4);
  for (int y = coverage.Begin().y; y < coverage.End().y; ++y) {
    for (int x = coverage.Begin().x; x < coverage.End().x; ++x) {
      Color sum(0);
      for (int tap = 0; tap < taps * taps; ++tap) {
        const Vec2 within = (Vec2(tap % taps, tap / taps) + 0.5F) / float(taps);
        const Color color = Sample(image, (toUnits(Vec2(x, y) + within) - topLeft) * toSource);
        // Weighted by alpha, so that clear samples thin the result without tinting it; the sum is
        // divided by its alpha again below.
        sum += WithAlpha(color * color.a, color.a);
      }
      if (sum.a <= 0) continue;
      const float alpha = sum.a / float(taps * taps) * opacity * coverage.At(x, y);
      Store(PixelAt(_image, x, y), Over(WithAlpha(sum / sum.a, alpha), Load(PixelAt(_image, x, y))));
    }
  }
  return *this;
}

Vec2 Painter::Measure(std::string_view text, const TextStyle& style) {
  const std::vector<font::Line> lines = LinesOf(text, style);
  return Vec2(std::ranges::max(lines, {}, &font::Line::width).width, float(lines.size()) * style.lineHeight) *
         style.size;
}

Painter& Painter::Text(std::string_view text, Vec2 at, const TextStyle& style) {
  const auto drawGlyph = [this, &style](char32_t character) {
    const float pixelSize = _frames.back().Scale();
    const font::Glyph& glyph = font::GlyphFor(character, style.bold, pixelSize);
    if (glyph.Empty()) return;
    // The rectangle just picks the pixels to visit. Their coverage is then set from the glyph's
    // ink rather than by Fill.
    Coverage coverage(InPixels(Path::Rectangle(glyph.TopLeft(), glyph.Size())), 1, {_image.width, _image.height});
    const Frame toGlyph = _frames.back().Inverse();
    for (int y = coverage.Begin().y; y < coverage.End().y; ++y) {
      // One image pixel is 1 / pixelSize ems wide, which is the square sampled around its centre.
      for (int x = coverage.Begin().x; x < coverage.End().x; ++x)
        coverage.At(x, y) = glyph.Ink(toGlyph(Vec2(x, y) + 0.5F), 1 / pixelSize);
    }
    Lay(coverage, style.color);
  };

  const std::vector<font::Line> lines = LinesOf(text, style);
  // From here on a unit is one em, so advances, line widths and glyph rectangles need no
  // conversion.
  Push(at, 0, Vec2(style.size));
  // With two lines of height 1.2 anchored in the middle, the first line's middle is 0.6 above
  // `at`, and its baseline at -0.6 + 0.36 = -0.24.
  float baseline = (0.5F - ShareOf(style.anchor) * float(lines.size())) * style.lineHeight + kBaselineDrop;
  for (const font::Line& line : lines) {
    float x = -ShareOf(style.align) * line.width;
    if (style.underline) Rectangle({x, baseline + 0.18F}, {line.width, 0.055F}, style.color);
    for (const char32_t character : line.characters) {
      // Puts the frame's origin at the character's place on the baseline, where glyph coordinates
      // start.
      Push({x, baseline});
      drawGlyph(character);
      Pop();
      x += font::Advance(character, style.bold);
    }
    baseline += style.lineHeight;
  }
  return Pop();
}

Painter& Painter::DropShadow(Color color, float blur, Vec2 offset) {
  const glm::ivec2 size(_image.width, _image.height);
  const Frame& frame = _frames.back();
  // Subtracting the origin leaves the offset as a direction, turned and scaled by the frame. Whole
  // pixels let the alpha be copied without sampling.
  const glm::ivec2 shift = glm::round(frame(offset) - frame.origin);
  // A run through the two opposite corners makes the grid span the whole image.
  Coverage shadow({{{Vec2(0), Vec2(size)}}}, 0, size);
  // The limits keep both the target and its source inside the image: with a shift of 3, columns
  // start at 3 and read from 0.
  for (int y = std::max(shift.y, 0); y < size.y + std::min(shift.y, 0); ++y) {
    for (int x = std::max(shift.x, 0); x < size.x + std::min(shift.x, 0); ++x)
      shadow.At(x, y) = float(PixelAt(_image, x - shift.x, y - shift.y)[3]) / 255;
  }
  shadow.Blur(blur * frame.Scale());
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::uint8_t* pixel = PixelAt(_image, x, y);
      // The shadow goes beneath what is painted, so it shows through clear or partly clear pixels,
      // and opaque ones are skipped.
      if (pixel[3] < 255) Store(pixel, Over(Load(pixel), WithAlpha(color, color.a * shadow.At(x, y))));
    }
  }
  return *this;
}

Painter& Painter::Grain(float amount, Vec2 blotSize, unsigned seed) {
  const bool hasBlots = blotSize.x > 0 && blotSize.y > 0;
  const Vec2 blotPixels = blotSize * _frames.back().Scale();
  for (int y = 0; y < _image.height; ++y) {
    for (int x = 0; x < _image.width; ++x) {
      // An amount of 0.1 takes a byte of 200 to between 180 and 220. The three colour channels
      // share one factor, and alpha is left alone.
      const float factor = 1 + amount * (hasBlots ? Blot(Vec2(x, y) / blotPixels, seed) : Speck(x, y, seed));
      std::uint8_t* pixel = PixelAt(_image, x, y);
      for (int i = 0; i < 3; ++i) pixel[i] = std::uint8_t(std::clamp(float(pixel[i]) * factor + 0.5F, 0.F, 255.F));
    }
  }
  return *this;
}

}  // namespace ondrevo
