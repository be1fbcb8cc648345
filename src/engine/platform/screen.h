#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"
#include "engine/service.h"

namespace ondrevo {

class Window;

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;

  bool SameSize(const Resolution& other) const { return width == other.width && height == other.height; }
};

struct FrameTiming {
  /// How long the frame took to draw, in milliseconds.
  double gpuFrameTime = 0;
};

/// The picture that the player sees, and the display that shows it. The picture has its own size in pixels; where the
/// window differs, the picture is scaled to fit. Screen points are pixels of the picture, from the bottom left.
class Screen : public Service<Screen> {
 public:
  /// Without a window the picture keeps its size, on a pretend display of that size.
  explicit Screen(Resolution size = {1280, 720, 60}, Window* window = nullptr);

  int Width() const { return _size.width; }
  int Height() const { return _size.height; }
  Vec2 Size() const { return {_size.width, _size.height}; }
  Resolution CurrentResolution() const { return _size; }
  Resolution DisplayResolution() const;
  /// The display's modes, smallest first. A size may appear once for each refresh rate.
  std::vector<Resolution> SupportedModes() const;
  /// Resizes a window. In full screen the display keeps its mode and the picture is drawn at this size.
  void SetResolution(int width, int height);
  /// Takes up a change in the window's size. The engine calls it every frame.
  void FollowWindow();

  /// The screen point under a position in the window, as pointer events give it (from the top left).
  Vec2 FromWindow(Vec2 position) const;
  /// The same for a position from 0 to 1 across the window, as touch events give it.
  Vec2 FromWindowFraction(Vec2 fraction) const;
  /// Where the picture lies in the window's pixels: left, bottom, width, height.
  glm::ivec4 PlaceInWindow() const;

  /// The share of a dense display's pixels that a device wants drawn. It is only recorded: sizes are set outright.
  float fixedDpiFactor = 1;
  /// 0 presents at once; n waits for every nth refresh of the display.
  int vSyncCount = 1;
  /// The share of the picture's width and height at which the world is drawn. The interface stays sharp.
  Vec2 bufferScale{1};

  /// Copies the latest timings, newest first, and returns how many there were.
  size_t LatestFrameTimings(std::span<FrameTiming> timings) const;
  void RecordFrameTiming(FrameTiming timing);

  /// The pointer's image (null for the system's own), with its hot spot in pixels from the image's top left.
  void SetCursor(TextureRef image, Vec2 hotSpot = {});
  const TextureRef& Cursor() const { return _cursor; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return _cursorVisible; }

  /// Writes the picture as a PNG of that name in the data folder, when this frame ends.
  void CaptureScreenshot(std::string fileName) { screenshotsWanted.push_back(std::move(fileName)); }
  std::vector<std::string> screenshotsWanted;

 private:
  Window* _window;
  Resolution _size;
  Resolution _pretendDisplay;
  bool _sizeChosen = false;
  std::array<FrameTiming, 4> _timings{};
  size_t _timingCount = 0;
  TextureRef _cursor;
  bool _cursorVisible = true;
};

}  // namespace ondrevo
