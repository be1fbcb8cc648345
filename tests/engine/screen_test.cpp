/*
 * Opens real windows on SDL's offscreen and dummy video drivers and checks how a screen's size and
 * pointer positions follow the window. The driver is chosen through the environment, so a
 * VideoDriver must exist before the Window and outlive it. The last test also narrows the
 * processors available before opening a window, then reads the thread count from the environment.
 */
#include "engine/platform/screen.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

#include "engine/platform/window.h"

namespace ondrevo {
namespace {

/// Opens windows on the named video driver while it exists.
class VideoDriver {
 public:
  explicit VideoDriver(const char* name) { setenv("SDL_VIDEODRIVER", name, 1); }
  ~VideoDriver() { unsetenv("SDL_VIDEODRIVER"); }
};

TEST(Screen, InFullScreenThePointerFollowsThePictureBetweenItsBars) {
  const VideoDriver driver("offscreen");
  Window window("", {}, Window::Mode::FullScreen);
  Screen screen({}, &window);
  const Vec2 display = window.SizeInPoints();
  ASSERT_EQ(screen.Size(), display);

  screen.SetResolution(200, 100);
  screen.FollowWindow();
  EXPECT_EQ(screen.Size(), Vec2(200, 100));
  EXPECT_EQ(screen.FromWindow(display / 2.0F), Vec2(100, 50));
  // A 2:1 picture fills the width and leaves equal bars above and below: on a display of 1024 by
  // 768 it is 512 high, with bars of 128. Window y grows downwards and screen y upwards, so the
  // picture's top edge reads as 100.
  const float bar = (display.y - display.x / 2) / 2;
  EXPECT_LT(glm::distance(screen.FromWindow({0, bar}), Vec2(0, 100)), 0.01F);
}

TEST(Screen, InAWindowThePictureHasTheWindowsSize) {
  const VideoDriver driver("offscreen");
  Window window("", {640, 400}, Window::Mode::Windowed);
  Screen screen({}, &window);
  screen.SetResolution(800, 500);
  EXPECT_TRUE(window.PixelSize().SameSize({800, 500}));

  window.Resize({500, 400});
  screen.FollowWindow();
  EXPECT_EQ(screen.Size(), Vec2(500, 400));
  EXPECT_EQ(screen.FromWindow({0, 100}), Vec2(0, 300));
}

TEST(Screen, WithoutOpenGlTheWindowSaysSo) {
  const VideoDriver driver("dummy");
  Window window("", {640, 400}, Window::Mode::Windowed);
  EXPECT_FALSE(window.Open());
  EXPECT_THAT(window.Failure(), testing::HasSubstr("OpenGL ES 3"));
}

#ifdef __linux__
/// Runs this process on its first usable processor alone, with the software rasteriser's thread count as given, while
/// it exists.
class OnOneProcessor {
 public:
  explicit OnOneProcessor(const char* threads) {
    sched_getaffinity(0, sizeof(_usable), &_usable);
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* before = std::getenv(kThreads)) _threads = before;
    threads ? setenv(kThreads, threads, 1) : unsetenv(kThreads);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the lowest processor in the saved mask, as processor 0 may not be usable: with 2 and 3
    // allowed, it picks 2.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (!CPU_ISSET(cpu, &_usable)) continue;
      CPU_SET(cpu, &one);
      break;
    }
    sched_setaffinity(0, sizeof(one), &one);
  }
  ~OnOneProcessor() {
    sched_setaffinity(0, sizeof(_usable), &_usable);
    // An empty optional means the variable was not set before, so it is removed again.
    _threads ? setenv(kThreads, _threads->c_str(), 1) : unsetenv(kThreads);
  }
  static std::string Threads() { return std::getenv(kThreads) ? std::getenv(kThreads) : "unset"; }

 private:
  static constexpr const char* kThreads = "LP_NUM_THREADS";
  cpu_set_t _usable{};
  std::optional<std::string> _threads;
};

TEST(Screen, TheSoftwareRasteriserRunsAThreadForEachProcessorThatTheGameMayUseUnlessThePlayerChose) {
  // With a single processor, a count of 1 would not show that the narrowed mask was respected.
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor is all there is";
  const VideoDriver driver("dummy");
  {
    const OnOneProcessor one(nullptr);
    const Window window("", {640, 400}, Window::Mode::Windowed);
    EXPECT_EQ(OnOneProcessor::Threads(), "1");
  }
  {
    const OnOneProcessor one("3");
    const Window window("", {640, 400}, Window::Mode::Windowed);
    EXPECT_EQ(OnOneProcessor::Threads(), "3");
  }
}
#endif

}  // namespace
}  // namespace ondrevo
