/*
 * Opens an SDL window with an OpenGL ES context and answers questions about its size and its
 * display. Opening returns a sentence that says what failed, or an empty text, and Open keeps that
 * as the record of the attempt. Until there is a window, the size queries give the size asked for
 * at construction. Present needs an opened window, while the destructor copes with an opening that
 * stopped halfway.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#ifdef __linux__
#include <sched.h>
#endif

#include "engine/platform/log.h"

namespace ondrevo {
namespace {

constexpr Resolution kSmallestWindow{320, 240};

/// With no display to be had, the library quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  // To be called once video has started; before that the driver's name is null, which a
  // string_view cannot be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint, which can also come from the environment, was asked for and is no
  // fallback.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Resolution ToResolution(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

/// The software rasteriser starts a thread for each processor of the machine, even where this process may run on only
/// some of them, and threads that outnumber their processors take turns: a floor turning on eight of fifteen took two
/// and a half times as long. Unless the player has chosen a number, it is given those that this process may run on.
void FitSoftwareRasteriserThreads() {
#ifdef __linux__
  constexpr const char* kThreads = "LP_NUM_THREADS";
  if (std::getenv(kThreads)) return;
  cpu_set_t usable;
  CPU_ZERO(&usable);
  if (sched_getaffinity(0, sizeof(usable), &usable) != 0) return;
  const int count = CPU_COUNT(&usable);
  // An unknown number of processors is reported as 0, and then nothing is set.
  if (count > 0 && unsigned(count) < std::thread::hardware_concurrency()) {
    setenv(kThreads, std::to_string(count).c_str(), 0);
  }
#endif
}

}  // namespace

Window::Window(std::string title, Resolution size, Mode mode) : _title(std::move(title)), _size(size), _mode(mode) {
  if (mode != Mode::Headless) Open();
}

Window::~Window() {
  // Undone in the reverse order of opening: the context needs its window, and both need the video
  // subsystem.
  if (_cursor) SDL_FreeCursor(_cursor);
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open() {
  // A context or a failure text ends the attempts, so TryToOpen must not return an empty text
  // without having made a context.
  if (!_context && _failure.empty()) {
    _failure = TryToOpen();
    // The other modes do not log here; their failure is left for the caller to fetch through
    // Failure().
    if (!_failure.empty() && _mode == Mode::Headless) log::Error("{}", _failure);
  }
  return _context != nullptr;
}

std::string Window::TryToOpen() {
  // Comes first, because the thread count must be in the environment before the graphics driver
  // starts up.
  FitSoftwareRasteriserThreads();
  if (_mode == Mode::Headless) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns an interrupt into a quit event, and a process that reads no events would
    // not stop on Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Takes back the override above, so that it does not govern a later start of video. A driver
  // named in the environment still counts in the check below.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!_videoStarted) return fmt::format("There is no display to open a window on ({}).", SDL_GetError());
  if (_mode != Mode::Headless && FellBackOnNoDisplay()) return "There is no display to open a window on.";

  // The attributes must be set before the window is created, since SDL chooses the window's pixel
  // format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                       (_mode == Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Asking for the display's size as well fills it even where no window manager grants full screen.
  const Resolution size = _mode == Mode::FullScreen ? DisplayMode() : _size;
  _window =
      SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // A window that could not be created ends here too, because the context is then still null.
  if (!_context) return fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
  if (_mode == Mode::Windowed) SDL_SetWindowMinimumSize(_window, kSmallestWindow.width, kSmallestWindow.height);
  return "";
}

bool Window::Minimised() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }

Resolution Window::PixelSize() const {
  Resolution size = _size;
  if (_window) SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
  return size;
}

Vec2 Window::SizeInPoints() const {
  Resolution size = _size;
  if (_window) SDL_GetWindowSize(_window, &size.width, &size.height);
  return {size.width, size.height};
}

void Window::Resize(Resolution pixels) {
  if (!_window) return;
  // SDL sizes windows in points. On a display with two pixels to the point this is 0.5, so 1280 x
  // 720 pixels become 640 x 360 points.
  const float pointsPerPixel = SizeInPoints().x / float(PixelSize().width);
  SDL_SetWindowSize(_window, int(float(pixels.width) * pointsPerPixel), int(float(pixels.height) * pointsPerPixel));
  SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Resolution Window::DisplayMode() const {
  SDL_DisplayMode mode;
  // Full screen asks for this before its window exists, and then the first display answers.
  const int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
  return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? ToResolution(mode) : _size;
}

std::vector<Resolution> Window::DisplayModes() const {
  std::vector<Resolution> modes;
  const int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(ToResolution(mode));
  }
  return modes;
}

void Window::SetCursor(const Image* image, Vec2 hotSpot) {
  SDL_Cursor* cursor = nullptr;
  if (image && !image->pixels.empty()) {
    // The surface borrows these pixels rather than copying them, so the vector has to outlive it.
    // SDL also wants them writable, hence the copy of the image's own.
    std::vector<std::uint8_t> pixels = image->pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image->width, image->height, 32,
                                                              image->width * 4, SDL_PIXELFORMAT_RGBA32);
    cursor = SDL_CreateColorCursor(surface, int(hotSpot.x), int(hotSpot.y));
    SDL_FreeSurface(surface);
  }
  // The new cursor is put up before the old one is freed, so the one in use is not pulled away. If
  // none could be made, the system's own appears.
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  if (SDL_Cursor* old = std::exchange(_cursor, cursor)) SDL_FreeCursor(old);
}

void Window::ShowCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::Present(int vSyncCount) {
  // The interval is passed on only when it changes. The field starts at -1, so a first call with 0
  // or more does set it.
  if (std::exchange(_vSyncCount, vSyncCount) != vSyncCount) SDL_GL_SetSwapInterval(vSyncCount);
  SDL_GL_SwapWindow(_window);
}

}  // namespace ondrevo
