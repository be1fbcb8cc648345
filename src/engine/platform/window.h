#pragma once

#include <string>
#include <vector>

#include "engine/platform/screen.h"

struct SDL_Cursor;
struct SDL_Window;

namespace ondrevo {

/// The system's window and its OpenGL ES 3 context. The game sees it only through `Screen`.
class Window {
 public:
  enum class Mode { FullScreen, Windowed, Headless };

  /// A headless window is not opened until `Open` is called; the others are opened at once.
  Window(std::string title, Resolution size, Mode mode);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Whether there is a context to draw with. Only the first call tries to make one.
  bool Open();
  const std::string& Failure() const { return _failure; }

  Mode GetMode() const { return _mode; }
  bool Minimised() const;
  /// In pixels. On a dense display that is more than `SizeInPoints`, which pointer events are measured in.
  Resolution PixelSize() const;
  Vec2 SizeInPoints() const;
  void Resize(Resolution pixels);
  Resolution DisplayMode() const;
  std::vector<Resolution> DisplayModes() const;

  void SetCursor(const Image* image, Vec2 hotSpot);
  static void ShowCursor(bool visible);
  void Present(int vSyncCount);

 private:
  std::string TryToOpen();

  std::string _title;
  Resolution _size;
  Mode _mode;
  std::string _failure;
  bool _videoStarted = false;
  int _vSyncCount = -1;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  SDL_Cursor* _cursor = nullptr;
};

}  // namespace ondrevo
