#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/input/input_devices.h"

namespace ondrevo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.25;
/// Often enough to keep the music fed while nothing is drawn.
constexpr int kMinimisedFrameRate = 10;

}  // namespace

void RunFrameLoop(Engine& engine) {
  InputDevices devices;
  const Application& application = Application::Get();
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  while (!application.quitRequested) {
    devices.Poll();
    const Clock::time_point now = Clock::now();
    engine.Step(std::min(Seconds(now - lastFrame).count(), kLongestFrame));
    lastFrame = now;
    engine.Draw();

    // Counted from the last deadline, so that oversleeping does not add up; a late frame is not made up for.
    const int rate = engine.Minimised() ? kMinimisedFrameRate : std::max(application.targetFrameRate, 1);
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / rate)), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace ondrevo
