/*
 * Keeps the picture's size and turns window positions into picture points. PlaceInWindow fits the
 * picture into the window with its shape kept, and the pointer conversions undo that placing. In a
 * window the size follows the window's; a size chosen in full screen stays.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/platform/window.h"

namespace ondrevo {
namespace {

/// The picture is scaled to the window, so these can be offered on any display that is at least as high.
constexpr std::array kUsualHeights{540, 720, 900, 1080, 1440};

}  // namespace

Screen::Screen(Resolution size, Window* window) : _window(window), _size(size), _pretendDisplay(size) {
  FollowWindow();
}

Resolution Screen::DisplayResolution() const { return _window ? _window->DisplayMode() : _pretendDisplay; }

std::vector<Resolution> Screen::SupportedModes() const {
  const Resolution display = DisplayResolution();
  std::vector<Resolution> modes = _window ? _window->DisplayModes() : std::vector<Resolution>();
  const auto offer = [&modes](Resolution mode) {
    // Refresh rates are left out of the comparison, so an added size does not repeat one that the
    // display already lists.
    if (std::ranges::none_of(modes, [mode](Resolution other) { return other.SameSize(mode); })) modes.push_back(mode);
  };
  offer(display);
  // A window's own size is among them, so that choosing the current size changes nothing.
  if (_window && _window->GetMode() == Window::Mode::Windowed) offer({_size.width, _size.height, display.refreshRate});
  for (const int height : kUsualHeights) {
    // The product comes before the whole-number division: on a 1920 x 1080 display, height 720
    // gives 1920 * 720 / 1080 = 1280.
    if (height < display.height) offer({display.width * height / display.height, height, display.refreshRate});
  }
  std::ranges::sort(modes, {}, [](Resolution mode) { return std::tuple(mode.width, mode.height, mode.refreshRate); });
  return modes;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1 || _size.SameSize({width, height})) return;
  _size = {width, height, _size.refreshRate};
  // When true, this stops FollowWindow from putting the window's size back on the next frame. In a
  // window it stays false, and FollowWindow takes up the size that the system really granted.
  _sizeChosen = !_window || _window->GetMode() == Window::Mode::FullScreen;
  if (!_sizeChosen) _window->Resize(_size);
}

void Screen::FollowWindow() {
  if (!_window || _sizeChosen) return;
  const Resolution size = _window->PixelSize();
  // A size of zero is passed over, because PlaceInWindow divides by Size().
  if (size.width > 0 && size.height > 0) _size = {size.width, size.height, _size.refreshRate};
}

glm::ivec4 Screen::PlaceInWindow() const {
  const Resolution pixels = _window ? _window->PixelSize() : _size;
  const Vec2 window = glm::max(Vec2(pixels.width, pixels.height), 1.0F);
  // The smaller ratio wins, so the picture fits both ways. A 1280 x 720 picture in a 1600 x 1200
  // window is scaled by 1.25 to 1600 x 900, with bars of 150 above and below.
  const Vec2 fitted = glm::max(glm::round(Size() * std::min(window.x / Size().x, window.y / Size().y)), 1.0F);
  return {(window - fitted) / 2.0F, fitted};
}

Vec2 Screen::FromWindow(Vec2 position) const {
  if (!_window) return {position.x, Size().y - position.y};
  return FromWindowFraction(position / glm::max(_window->SizeInPoints(), 1.0F));
}

Vec2 Screen::FromWindowFraction(Vec2 fraction) const {
  const Resolution window = _window ? _window->PixelSize() : _size;
  const Vec4 place = PlaceInWindow();
  // Window fractions count from the top, pixels here from the bottom. With the bars of 150 above,
  // the middle (0.5, 0.5) is pixel (800, 600), then (800, 450) in the picture, then point (640,
  // 360). A position on a bar gives a point outside the picture.
  const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(window.width, window.height);
  return (pixel - Vec2(place.x, place.y)) * (Size() / Vec2(place.z, place.w));
}

size_t Screen::LatestFrameTimings(std::span<FrameTiming> timings) const {
  const size_t count = std::min(timings.size(), _timingCount);
  std::copy_n(_timings.begin(), count, timings.begin());
  return count;
}

void Screen::RecordFrameTiming(FrameTiming timing) {
  // Drops the oldest timing and frees the front, which keeps the newest first.
  std::shift_right(_timings.begin(), _timings.end(), 1);
  _timings.front() = timing;
  _timingCount = std::min(_timingCount + 1, _timings.size());
}

void Screen::SetCursor(TextureRef image, Vec2 hotSpot) {
  if (image == _cursor) return;
  _cursor = std::move(image);
  if (_window) _window->SetCursor(_cursor ? &_cursor->GetImage() : nullptr, hotSpot);
}

void Screen::SetCursorVisible(bool visible) {
  _cursorVisible = visible;
  if (_window) Window::ShowCursor(visible);
}

}  // namespace ondrevo
