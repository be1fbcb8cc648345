#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "game/game_test.h"

namespace ondrevo {
namespace {

/// A kept solid on which a shadow has moved is shaded again by blending its colours out of the sun and in it, where
/// drawing it blends the light: along a soft shadow's edge the two come a few levels apart. Something stale would be
/// lit where it should be shaded, dozens of levels away.
constexpr int kLevelsAtShadowEdges = 8;

size_t PixelsApart(const Image& a, const Image& b) {
  size_t apart = 0;
  for (size_t at = 0; at + 3 < std::min(a.pixels.size(), b.pixels.size()); at += 4) {
    for (size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(int(a.pixels[at + channel]) - int(b.pixels[at + channel])) > kLevelsAtShadowEdges) {
        ++apart;
        break;
      }
    }
  }
  return apart;
}

/// Two solids that meet at the same depth may come in another order when one of them is kept, so the pixels where
/// they meet may go either way: a few along an edge, where something stale would take thousands.
constexpr size_t kPixelsAtEqualDepths = 48;

/// Whatever changes in play (a floor turning, a room opening, a photograph flying in, someone moving, the picture's
/// size), a frame drawn over the kept picture of what stands still, with shadows redrawn only where their casters
/// moved, is the same as one drawn whole.
TEST_F(GameTest, AKeptPictureOfTheStillSolidsNeverShowsWhatHasChanged) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  Graphics& graphics = Graphics::Get();
  int frames = 0;
  int compared = 0;
  int kept = 0;
  std::vector<std::string> stale;
  driver().afterFrame = [&] {
    if (++frames % 3 != 0) return;
    // The machine's speed must not choose the size.
    Screen::Get().bufferScale = Vec2(driver().Time() < 30 ? 1.0F : 0.7F);
    if (frames % 30 != 0) return driver().GetEngine().Draw();
    // A picture within the picture is drawn in every other frame; after this one, both below show it as it is now.
    graphics.ReadFrame();
    const Image drawnOver = graphics.ReadFrame();
    kept += graphics.Counts().keptDraws > 0 ? 1 : 0;
    graphics.keepsStillSolids = false;
    const Image whole = graphics.ReadFrame();
    graphics.keepsStillSolids = true;
    ++compared;
    if (const size_t apart = PixelsApart(drawnOver, whole); apart > kPixelsAtEqualDepths) {
      stale.push_back(std::to_string(apart) + " pixels apart at " + std::to_string(driver().Time()) + " s");
    }
  };
  Solve("carrie");
  // The shadows of a turning floor fall on what stands still below it.
  for (int floor = 1; floor < 4; ++floor) {
    Look(float(floor) * 2.5F, 60);
    Turn(floor, 1);
    Wait(1);
    Turn(floor, 0);
  }
  driver().afterFrame = nullptr;
  EXPECT_THAT(stale, testing::IsEmpty());
  EXPECT_GT(compared, 20);
  EXPECT_GT(kept, compared / 2);
}

}  // namespace
}  // namespace ondrevo
