#include "engine/platform/screen.h"

#include <gmock/gmock.h>

#include <cstdlib>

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

}  // namespace
}  // namespace ondrevo
