/*
 * Paints 2600 overlapping elliptical strokes on a grey square, later ones over earlier ones.
 * Strokes that cross an edge come in again on the opposite side, so the sheet tiles. The random
 * numbers start from a fixed seed, so their sequence is the same on each run.
 */
#include "engine/render/brushwork.h"

#include <cmath>
#include <random>

#include "engine/scene/geometry.h"

namespace ondrevo {
namespace {

constexpr int kSide = 512;
constexpr int kStrokes = 2600;

struct Stroke {
  Vec2 middle;
  Vec2 along;
  /// Half its length and half its width.
  Vec2 reach;
  Vec3 paint;
  float bristlePhase;
};

void Lay(const Stroke& stroke, Image& image) {
  const Vec2 across(-stroke.along.y, stroke.along.x);
  // Half the size of an upright box that holds the tilted ellipse; pixels in its corners are
  // skipped by the cover test.
  const glm::ivec2 extent = glm::abs(stroke.along) * stroke.reach.x + glm::abs(across) * stroke.reach.y;
  for (int y = -extent.y; y <= extent.y; ++y) {
    for (int x = -extent.x; x <= extent.x; ++x) {
      const Vec2 local(glm::dot(Vec2(x, y), stroke.along), glm::dot(Vec2(x, y), across));
      const Vec2 share = local / stroke.reach;
      // Full cover until the squared distance reaches 0.6, since (1 - 0.6) * 2.5 = 1, then a soft
      // fall to 0 at the rim.
      const float cover = std::min((1 - share.x * share.x - share.y * share.y) * 2.5F, 1.0F);
      if (cover <= 0) continue;
      // The brush runs dry along the stroke, and its bristles leave ridges.
      const float thickness = 0.12F * share.x + 0.13F * std::sin(local.y * 1.7F + stroke.bristlePhase);
      // The clamp is needed: blue can start near 0.8 and gain up to 0.25.
      const Vec3 paint = glm::clamp(stroke.paint + Vec3(0, 0, thickness), 0.0F, 1.0F) * 255.0F;
      // Adding the side first keeps the remainder from going negative: -5 becomes 507. This holds
      // because a stroke reaches far less than one side.
      const glm::ivec2 at = (glm::ivec2(stroke.middle) + glm::ivec2(x, y) + kSide) % kSide;
      std::uint8_t* pixel = &image.pixels[size_t(at.y * kSide + at.x) * 4];
      for (int channel = 0; channel < 3; ++channel) {
        // Even at full cover, 15 percent of what lay beneath shows through.
        pixel[channel] = std::uint8_t(std::lround(glm::mix(float(pixel[channel]), paint[channel], cover * 0.85F)));
      }
    }
  }
}

Image PaintBrushwork() {
  Image image = BlankImage(kSide, kSide);
  // Opaque, with 128 as the middle value of the colours.
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : 128;

  // Dice of its own: the game's must not depend on whether anything was drawn.
  std::minstd_rand dice(1);
  const auto between = [&dice](float low, float high) { return glm::mix(low, high, float(dice() % 4096) / 4096); };
  for (int i = 0; i < kStrokes; ++i) {
    // One stroke in four leans the other way, which makes the strokes cross.
    const float angle = glm::radians(i % 4 == 0 ? between(-60, -20) : between(5, 50));
    // Braces evaluate their values from left to right, so the order of the throws is fixed.
    // Reordering the fields changes the whole sheet.
    Lay({.middle = {between(0, kSide), between(0, kSide)},
         .along = {std::cos(angle), std::sin(angle)},
         .reach = {between(12, 30), between(3.5F, 7.5F)},
         .paint = {between(0, 1), between(0, 1), between(0.2F, 0.8F)},
         .bristlePhase = between(0, 6)},
        image);
  }
  return image;
}

}  // namespace

TextureRef BrushworkTexture() {
  TextureRef texture = MakeTexture(PaintBrushwork);
  texture->repeats = true;
  return texture;
}

}  // namespace ondrevo
