/*
 * Counts frames and about twice a second paints a small panel with the frame rate and the cost of
 * drawing. Between readings the same panel texture is handed to the overlay again, so text is not
 * painted every frame. Each new panel restarts the count.
 */
#include "engine/render/effects.h"

#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/ui/painter.h"

namespace ondrevo {
namespace {

constexpr double kSecondsBetweenReadings = 0.5;
constexpr Vec2 kPanelSize{230, 62};
constexpr float kMargin = 8;

Image PaintStatistics(double framesPerSecond) {
  FrameTiming timing;
  Screen::Get().LatestFrameTimings({&timing, 1});
  const DrawCounts& counts = Graphics::Get().Counts();
  const std::string text =
      fmt::format("{:.0f} fps, {:.1f} ms to draw\n{} draws, {} triangles\nscale {:.1f}", framesPerSecond,
                  timing.gpuFrameTime, counts.draws, counts.triangles, Screen::Get().bufferScale.y);
  return Painter(kPanelSize, int(kPanelSize.x), Color(0, 0, 0, 0.6F)).Text(text, {kMargin, 4}, {.size = 14}).Finish();
}

}  // namespace

void FrameStatistics::AddQuads(Overlay& overlay) {
  ++_frames;
  const double seconds = clock::Now() - _countedSince;
  if (!_panel || seconds >= kSecondsBetweenReadings) {
    _panel = MakeTexture(PaintStatistics(seconds > 0 ? _frames / seconds : 0));
    _countedSince = clock::Now();
    _frames = 0;
  }
  const Vec2 topLeft(kMargin, Screen::Get().Size().y - kMargin);
  // Heights count from the bottom, so the panel hangs down from its top corner: on a screen 720
  // high it spans 650 to 712.
  overlay.push_back({topLeft - Vec2(0, kPanelSize.y), topLeft + Vec2(kPanelSize.x, 0), _panel});
}

}  // namespace ondrevo
