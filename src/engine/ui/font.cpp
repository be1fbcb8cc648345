/*
 * Supplies glyph shapes and text widths through SDL_ttf, and breaks text into lines. A face is
 * opened once for a weight and size and caches what it is asked for; one mutex guards these
 * caches. Glyphs are drawn at a larger master size and kept as running sums, so they can be
 * sampled at other scales. Widths come from a separate large face, which makes line breaks
 * independent of the drawn size.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ondrevo::font {
namespace {

// Advances come in whole pixels, so a large size keeps the rounding small in relation to the em.
constexpr int kMeasuringSize = 1024;
// Both limits are powers of two, so rounding a size up between them never passes the upper one.
constexpr unsigned kSmallestMaster = 64;
constexpr unsigned kLargestMaster = 512;

/// The typeface in one weight at one size, with the glyphs that have been asked for.
class Face {
 public:
  // The caller must hold the mutex of FacesInUse. Entries of a std::map stay in place, so the
  // reference outlives later insertions.
  static Face& Get(bool bold, int size) {
    static std::map<std::pair<bool, int>, Face> faces;
    return faces.try_emplace({bold, size}, bold, size).first->second;
  }

  // On failure the face stays in the cache without a font: it is not tried again, its advances are
  // 0 and its glyphs empty.
  Face(bool bold, int size) : _size(float(size)) {
    const char* name = bold ? "Fonts/LXGWWenKai-Bold.ttf" : "Fonts/LXGWWenKai-Regular.ttf";
    const std::optional<std::string> path = resources::Locate(name);
    if (path && TTF_Init() == 0) _font.reset(TTF_OpenFont(path->c_str(), size));
    if (_font) {
      TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    } else {
      log::Error("The font {} cannot be opened", name);
    }
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character, 0);
    if (isNew && _font) TTF_GlyphMetrics32(_font.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return float(entry->second) / _size;
  }

  const Glyph& GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    // The entry is kept even if it stays empty, so a character that cannot be rendered is tried
    // once per face.
    if (isNew && _font && character != U' ') entry->second = Render(character);
    return entry->second;
  }

 private:
  Glyph Render(char32_t character) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(_font.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    // Each byte of a shaded surface is the pixel's coverage.
    std::vector<float> ink;
    ink.reserve(size_t(surface->w) * size_t(surface->h));
    for (int y = 0; y < surface->h; ++y) {
      // Rows are `pitch` bytes apart, which may be more than the width.
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
      for (int x = 0; x < surface->w; ++x) ink.push_back(float(row[x]) / 255);
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_font.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the origin, or further left if the glyph reaches there: a left edge of
    // -3 gives -3, one of 5 gives 0. Its top is the ascent or the glyph's own top, whichever is
    // higher, negated because y points down here.
    const Vec2 topLeft(std::min(left, 0), -std::max(top, TTF_FontAscent(_font.get())));
    return {ink, {surface->w, surface->h}, topLeft / _size, _size};
  }

  float _size;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font{nullptr, &TTF_CloseFont};
  std::map<char32_t, int> _advances;
  std::map<char32_t, Glyph> _glyphs;
};

/// Textures may be painted on other threads (`PaintAhead`). A glyph, once made, is never changed or moved.
std::mutex& FacesInUse() {
  static std::mutex faces;
  return faces;
}

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  for (const char c : utf8) {
    const auto byte = std::uint8_t(c);
    const int leadingOnes = std::countl_one(byte);
    // A lead byte starts a character with its low bits, and a continuation byte appends six more.
    // For C3 A9, 3 is shifted to 0xC0 and joined with 0x29 to make 0xE9. A continuation byte with
    // nothing before it is dropped.
    if (leadingOnes != 1) {
      characters += char32_t(byte & (0x7F >> leadingOnes));
    } else if (!characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3F);
    }
  }
  return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstIdeograph = 0x2E80;
  // The space is in this list so that it stays at the end of the line before, where MakeLine
  // removes it.
  constexpr std::u32string_view kNeverStartsALine = U" ，。、！？：；）》」”…,.!?";
  if (kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

Line MakeLine(std::u32string_view characters, bool bold) {
  while (characters.ends_with(U' ')) characters.remove_suffix(1);
  Line line{std::u32string(characters)};
  // Advance locks the mutex for each call, so this must not run while it is held.
  for (const char32_t character : characters) line.width += Advance(character, bold);
  return line;
}

}  // namespace

Glyph::Glyph(const std::vector<float>& ink, glm::ivec2 pixels, Vec2 topLeft, float pixelsPerSize)
    : _sums(size_t(pixels.x + 1) * size_t(pixels.y + 1)),
      _pixels(pixels),
      _topLeft(topLeft),
      _pixelsPerSize(pixelsPerSize) {
  const size_t stride = pixels.x + 1;
  for (int y = 0; y < pixels.y; ++y) {
    float rowSum = 0;
    for (int x = 0; x < pixels.x; ++x) {
      rowSum += ink[size_t(y) * pixels.x + x];
      // Sums have one more row and column than the pixels, and the first of each stays 0. For 2 by
      // 2 pixels of full ink, the last corner holds 4.
      _sums[(y + 1) * stride + x + 1] = _sums[y * stride + x + 1] + rowSum;
    }
  }
}

float Glyph::SumUpTo(float x, float y) const {
  const Vec2 place = glm::clamp(Vec2(x, y), Vec2(0), Vec2(_pixels));
  // A place on the far edge uses the last cell with a weight of 1, which keeps the reads inside
  // the table. The glyph must not be empty.
  const glm::ivec2 cell = glm::min(glm::ivec2(place), _pixels - 1);
  const Vec2 t = place - Vec2(cell);
  const float* above = &_sums[size_t(cell.y) * (_pixels.x + 1) + cell.x];
  const float* below = above + _pixels.x + 1;
  return glm::mix(glm::mix(above[0], above[1], t.x), glm::mix(below[0], below[1], t.x), t.y);
}

float Glyph::Ink(Vec2 centre, float side) const {
  const float span = std::max(side * _pixelsPerSize, 1.F);
  const Vec2 low = (centre - _topLeft) * _pixelsPerSize - span / 2;
  const Vec2 high = low + span;
  // The ink of a square from its four corner sums; the upper left part is subtracted twice and so
  // added back.
  const float sum = SumUpTo(high.x, high.y) - SumUpTo(low.x, high.y) - SumUpTo(high.x, low.y) + SumUpTo(low.x, low.y);
  return std::clamp(sum / (span * span), 0.F, 1.F);
}

const Glyph& GlyphFor(char32_t character, bool bold, float pixelSize) {
  // The master has at least twice the wanted height, within the limits: 20 asks for 40 and gets
  // 64, 50 gets 128, and 300 gets 512.
  const auto wanted = unsigned(std::clamp(2 * pixelSize, float(kSmallestMaster), float(kLargestMaster)));
  const std::scoped_lock lock(FacesInUse());
  return Face::Get(bold, int(std::bit_ceil(wanted))).GlyphOf(character);
}

float Advance(char32_t character, bool bold) {
  const std::scoped_lock lock(FacesInUse());
  return Face::Get(bold, kMeasuringSize).Advance(character);
}

std::vector<Line> BreakLines(std::string_view text, bool bold, float wrapWidth) {
  const std::u32string decoded = Decode(text);
  const std::u32string_view characters = decoded;
  std::vector<Line> lines;
  size_t start = 0;
  size_t lastBreak = 0;
  float width = 0;
  const auto endLine = [&](size_t end, size_t nextStart) {
    lines.push_back(MakeLine(characters.substr(start, end - start), bold));
    start = nextStart;
    width = 0;
    return nextStart;
  };
  // An overflowing line ends at the last allowed break, and the characters after it are measured
  // again for the next line. With characters 1 wide and a limit of 3, "ab cd" overflows at c and
  // gives "ab" and "cd".
  for (size_t i = 0; i < characters.size();) {
    if (characters[i] == U'\n') {
      i = endLine(i, i + 1);
      continue;
    }
    if (i > start && MayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
    width += Advance(characters[i], bold);
    const bool overflows = wrapWidth > 0 && width > wrapWidth && characters[i] != U' ';
    // A break not after the line's start is left over from an earlier line. Without a usable one,
    // the line runs on past the limit.
    i = overflows && lastBreak > start ? endLine(lastBreak, lastBreak) : i + 1;
  }
  // Also ends an empty text, so there is at least one line, which Painter::Measure relies on.
  endLine(characters.size(), 0);
  return lines;
}

}  // namespace ondrevo::font
