/*
 * Makes floor coverings as grids of coloured patches, and wall patterns as small textures. A
 * pattern is a formula, InkAt, that says how much ink lies at a point of a unit square; Paint
 * samples it into an image, and PatternTexture keeps one texture per pattern. Since the square is
 * repeated across a wall, every formula has to meet itself at opposite edges.
 */
#include "world/rooms/surfaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "world/building/plan.h"
#include "world/props/joinery.h"

namespace ondrevo {
namespace {

constexpr float kSpan = kRoomFar - kRoomNear;

/// The floor as a grid, each piece in the colour that `colorOf` gives for its column and row.
Model Pieces(int columns, int rows, const std::function<Color(int, int)>& colorOf) {
  const Vec2 size = kSpan / Vec2(columns, rows);
  Model floor;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec2 middle = kRoomNear + size * (Vec2(column, row) + 0.5F);
      floor += props::FlatPatch(size, colorOf(column, row)).At(middle.x, 0, middle.y);
    }
  }
  return floor;
}

/// 1 where `distance` is negative and 0 where it is positive, with a soft edge.
float Inside(float distance) { return glm::clamp(0.5F - distance * 48, 0.0F, 1.0F); }

/// From the nearest of the lines that lie `1 / count` apart.
float ToLines(float at, float count) { return std::abs(at * count - std::round(at * count)) / count; }

/// From the nearest point of a half-drop repeat.
Vec2 ToRepeat(Vec2 at, float count) {
  // The first lattice has its points in the middle of the cells and the second at their corners.
  // With a count of 2 that gives (0.25, 0.25) as well as (0, 0) and (0.5, 0.5).
  const Vec2 first = (glm::fract(at * count) - 0.5F) / count;
  const Vec2 second = (glm::fract(at * count + 0.5F) - 0.5F) / count;
  return glm::length(first) < glm::length(second) ? first : second;
}

/// How much ink the pattern has at a point of its unit square.
float InkAt(Pattern pattern, Vec2 at) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  switch (pattern) {
    case Pattern::Stripes:
      // Broad bands 0.2 wide lie around x = 0 and 0.5, and shifting by 0.25 puts a thin line
      // midway between them. The whole count of 2 makes the right edge continue the left.
      return 0.7F * Inside(ToLines(at.x, 2) - 0.1F) + 0.5F * Inside(ToLines(at.x + 0.25F, 2) - 0.012F);
    case Pattern::Sprigs: {
      const Vec2 from = ToRepeat(at, 1);
      const Vec2 leaf =
          Vec2(std::abs(from.x) - 0.075F, from.y - 0.11F + 0.7F * (std::abs(from.x) - 0.075F)) * Vec2(0.45F, 1);
      const float bloom = Inside(glm::length(from + Vec2(0, 0.04F)) - 0.07F);
      const float stem = Inside(glm::length((from - Vec2(0, 0.1F)) * Vec2(1, 0.12F)) - 0.012F);
      return 0.75F * std::max({bloom, stem, Inside(glm::length(leaf) - 0.03F)});
    }
    case Pattern::Trellis:
      return 0.8F * Inside(std::min(ToLines(at.x * 2 + at.y, 1), ToLines(at.x * 2 - at.y, 1)) / 2 - 0.018F);
    case Pattern::Dots:
      return 0.9F * Inside(glm::length(ToRepeat(at, 2)) - 0.045F);
    case Pattern::Waves:
      // ToLines measures from x = 0 or 1, whichever is nearer, so one formula draws two mirrored
      // waves, around 0.25 and 0.75. The sine makes one full turn over the height and so joins at
      // top and bottom.
      return 0.8F * Inside(std::abs(ToLines(at.x, 1) - 0.25F - 0.17F * std::sin(at.y * kTurn)) - 0.045F);
    case Pattern::Bricks: {
      const int course = int(at.y * 6);
      const float along = at.x + (course % 2 ? 0.25F : 0);
      // Odd courses shift by half a brick, so one brick is cut by the square's edge. The remainder
      // gives both halves the same shade: at x = 0.9 `along` is 1.15 and the number 2 wraps to 0,
      // as at x = 0.1.
      const float brick = 0.45F + 0.7F * props::Scatter(course, int(along * 2) % 2);
      return brick * Inside(0.012F - std::min(ToLines(at.y, 6), ToLines(along, 2)));
    }
    case Pattern::Tiles:
      return Inside(std::min(ToLines(at.x, 3), ToLines(at.y, 3)) - 0.01F);
    case Pattern::Plaster:
      break;
  }
  return 0;
}

Image Paint(Pattern pattern) {
  constexpr int kSide = 64;
  constexpr Color kInk = Rgb(0xd2cccd);
  Image image{kSide, kSide};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Sampling is at pixel centres. No ink leaves the pixel white, so plaster shows the wall's
      // colour unchanged.
      const Color color = Mix(Color(1), kInk, InkAt(pattern, (Vec2(x, y) + 0.5F) / float(kSide)));
      for (int channel = 0; channel < 4; ++channel) image.pixels.push_back(std::uint8_t(color[channel] * 255));
    }
  }
  return image;
}

}  // namespace

Model Boards(Color wood) {
  return Pieces(
      16, 1, [wood](int board, int) { return Darker(wood, 0.1F * float(board % 2) + 0.14F * props::Scatter(board)); });
}

Model Chequers(Color first, Color second) {
  return Pieces(7, 7, [=](int column, int row) { return (column + row) % 2 ? first : second; });
}

Model Carpet(Color color) {
  return Pieces(1, 1, [color](int, int) { return color; });
}

TextureRef PatternTexture(Pattern pattern) {
  static std::map<Pattern, TextureRef> textures;
  TextureRef& texture = textures[pattern];
  if (!texture) {
    texture = MakeTexture([pattern] { return Paint(pattern); });
    // The walls' texture coordinates run past 1, once per kPatternSize, so the texture has to
    // repeat.
    texture->repeats = true;
  }
  return texture;
}

}  // namespace ondrevo
