/*
 * Paints a sheet of paper in memory from three layers of noise, coarse to fine, and passes papers
 * and edge settings on to the wash for a camera's picture. The noise wraps at the sheet's borders,
 * which lets the texture repeat without seams.
 */
#include "scenery/water_color_painting_image_effect.h"

#include "engine/render/particles.h"

namespace ondrevo {
namespace {

constexpr int kPaperSide = 512;

/// Smooth noise from -1 to 1 that tiles across the paper.
class Blots {
 public:
  Blots(int perSide, Dice& dice) : _perSide(perSide), _values(size_t(perSide * perSide)) {
    for (float& value : _values) value = dice.Float(-1, 1);
  }

  float At(Vec2 pixel) const {
    const Vec2 place = pixel * float(_perSide) / float(kPaperSide);
    const glm::ivec2 cell = place;
    // Smoothing the share flattens the slope at each grid point, which hides the grid's creases.
    const Vec2 share = glm::smoothstep(0.0F, 1.0F, glm::fract(place));
    const auto row = [&](int y) { return glm::mix(Value(cell.x, y), Value(cell.x + 1, y), share.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), share.y);
  }

 private:
  // The modulo makes the last column and row blend into the first, which is what makes the noise
  // tile.
  float Value(int x, int y) const { return _values[size_t(y % _perSide * _perSide + x % _perSide)]; }

  int _perSide;
  std::vector<float> _values;
};

Image PaintPaper() {
  Dice dice;
  const Blots tooth(230, dice);
  const Blots fibres(97, dice);
  const Blots pools(13, dice);
  Image image = BlankImage(kPaperSide, kPaperSide);
  auto pixel = image.pixels.begin();
  for (int y = 0; y < kPaperSide; ++y) {
    for (int x = 0; x < kPaperSide; ++x) {
      const Vec2 at(x, y);
      // The weights add up to 0.092, so the height stays within 0.408 and 0.592, a grey from 104
      // to 150, and can't overflow a byte.
      const float height = 0.5F + 0.05F * tooth.At(at) + 0.022F * fibres.At(at) + 0.02F * pools.At(at);
      pixel = std::fill_n(pixel, 3, std::uint8_t(height * 255));
      *pixel++ = 255;
    }
  }
  return image;
}

}  // namespace

TextureRef WaterColorPaintingImageEffect::RoughPaper() {
  static const TextureRef paper = MakeTexture(PaintPaper);
  paper->repeats = true;
  return paper;
}

void WaterColorPaintingImageEffect::RenderImage(Wash& wash) {
  wash.edgeSize = edgeSize;
  wash.edgePower = edgePower;
  for (const PaperData& paper : paperDataset) paper.SetProps(wash);
}

}  // namespace ondrevo
