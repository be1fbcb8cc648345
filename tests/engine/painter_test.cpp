/*
 * Checks the painter by measuring what it paints, mostly by summing alpha over the finished image,
 * so shapes and text need no stored pictures. Painters are made with a size in units and a width
 * in pixels, and the tests convert between the two. The last test has textures painted on another
 * thread and compares them with pictures painted here.
 */
#include "engine/ui/painter.h"

#include <gtest/gtest.h>
#include <atomic>
#include <numbers>

#include "engine/render/texture.h"

namespace ondrevo {
namespace {

constexpr Color kInk = Rgb(0x204060);

/// The painted area in pixels.
float Area(const Image& image) {
  float area = 0;
  // Alpha is the fourth byte of each pixel, and partly covered edge pixels count by their share.
  for (size_t i = 3; i < image.pixels.size(); i += 4) area += float(image.pixels[i]) / 255;
  return area;
}

TEST(Painter, ShapesCoverTheirAreaAtAnyResolutionAndAreCutAtTheEdges) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // Expected areas are what lies within the 100 by 100 canvas: a circle of radius 40 about a
  // corner keeps a quarter, 400 pi, and the triangle keeps a half of 100 by 50, 2500.
  const std::pair<Path, float> cases[] = {
      {Path::Rectangle({10.3F, 20.6F}, {30, 15}), 450},
      {Path::Circle({50, 50}, 30), kPi * 900},
      {Path::Circle({50, 50}, 30).AddHole(Path::Circle({50, 50}, 20)), kPi * 500},
      {Path::Circle({0, 0}, 40), kPi * 400},
      {Path::Circle({100, 100}, 40), kPi * 400},
      {Path::Polygon({{-100, 0}, {100, 0}, {-100, 100}}), 2500},
      {Path::Circle({-200, 50}, 10), 0},
      {Path(), 0},
  };
  for (const auto& [path, area] : cases) {
    for (const int pixels : {50, 300}) {
      // At 50 pixels across, each pixel stands for 4 square units; at 300, for a ninth of one.
      const float areaInUnits =
          Area(Painter({100, 100}, pixels).Fill(path, kInk).Finish()) * 1e4F / float(pixels * pixels);
      EXPECT_NEAR(areaInUnits, area, area / 200) << pixels << " pixels";
    }
  }
}

TEST(Painter, AStrokeThatCrossesItselfIsNoDarkerThere) {
  const Path cross = Path::Line({0, 5}, {10, 5}).Add(Path::Line({5, 0}, {5, 10}));
  const Image image = Painter({10, 10}, 10).Stroke(cross, WithAlpha(kInk, 0.5F), 4).Finish();
  // Half of 255 rounds to 128. Painted twice, the crossing would come to about 191.
  EXPECT_EQ(image.pixels[(5 * 10 + 5) * 4 + 3], 128);
  EXPECT_EQ(image.pixels[(5 * 10 + 1) * 4 + 3], 128);
}

TEST(Painter, TextWrapsBetweenWordsAndChineseCharacters) {
  const auto lines = [](std::string_view text, float width) {
    // With size 10 and line height 1 a line is 10 high, so this gives the number of lines.
    return Painter::Measure(text, {.size = 10, .wrapWidth = width, .lineHeight = 1}).y / 10;
  };
  EXPECT_EQ(lines("更多谜题解锁", 0), 1);
  // Two characters of width 10 fit in 25, so six make three lines.
  EXPECT_EQ(lines("更多谜题解锁", 25), 3);
  EXPECT_EQ(lines("Final puzzle unlocked", 45), 3);
  // A word with no place to break stays on one line, however narrow the width.
  EXPECT_EQ(lines("unbreakable", 5), 1);
  EXPECT_EQ(lines("a\n\nb", 0), 3);
}

TEST(Painter, TextStaysWithinItsMeasuredBlock) {
  const TextStyle style{.size = 20, .align = TextStyle::Align::Centre, .anchor = TextStyle::Anchor::Middle};
  const Vec2 block = Painter::Measure("Past 谜题", style);
  Painter painter({200, 60}, 200);
  painter.Text("Past 谜题", {100, 30}, style);
  // Finishes a copy, as the painter itself is still needed for the next check.
  EXPECT_GT(Area(Painter(painter).Finish()), 200);
  // With the measured block erased, and one unit around it, less than one pixel of ink may be
  // left.
  EXPECT_LT(Area(painter.Rectangle(Vec2(100, 30) - block / 2.F - 1.F, block + 2.F, Paint::Eraser()).Finish()), 1);
}

/// Painted on another thread while this one paints text too, each picture comes out as if painted when first needed,
/// and once.
TEST(Painter, TexturesPaintedAheadAreTheSameAsIfPaintedWhenFirstNeeded) {
  std::atomic<int> paintings{0};
  const auto paint = [&paintings](std::string words) {
    return [&paintings, words] {
      ++paintings;
      Painter painter({120, 40}, 240);
      painter.Text(words, {60, 20}, {.size = 14, .align = TextStyle::Align::Centre});
      return painter.Finish();
    };
  };
  const std::vector<std::string> words{"Present", "Past", "谜题 Vera", "Julie & Kim"};
  std::vector<TextureRef> textures;
  for (const std::string& each : words) textures.push_back(MakeTexture(paint(each)));
  // Already painted before the others are handed over, so it must not be painted again.
  textures.front()->GetImage();
  std::vector<TextureRef> ahead = textures;
  ahead.push_back(MakeTexture(paint("let go of")));
  std::future<void> painting = PaintAhead(ahead);
  // Drops the last reference held here to the extra picture, which must still be painted: 4
  // textures, 4 comparisons and this one make 9.
  ahead.clear();
  for (size_t i = 0; i < words.size(); ++i) {
    const Image alone = paint(words[i])();
    EXPECT_EQ(textures[i]->GetImage().pixels, alone.pixels) << words[i];
  }
  // The count is final only when the other thread is done.
  painting.wait();
  EXPECT_EQ(paintings.load(), 2 * int(words.size()) + 1) << "each picture painted once, and once here to compare";
}

}  // namespace
}  // namespace ondrevo
