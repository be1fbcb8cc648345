/*
 * Measures the graphics time of recent frames on each update and changes the size of the drawing
 * buffer in steps. Runs of slow or fast frames are counted first, so a single odd frame changes
 * nothing.
 */
#include "screens/dynamic_resolution.h"

#include <algorithm>

#include "controls/input_hub.h"
#include "core/game.h"
#include "engine/platform/preferences.h"

namespace ondrevo {
namespace {

constexpr const char* kScaleKey = "m_Scale";
// Averages between the two limits trigger no step, which keeps the scale from flipping back and
// forth.
constexpr double kSlowMilliseconds = 43;
constexpr double kFastMilliseconds = 23;
constexpr int kSlowFramesToLower = 5;
constexpr int kFastFramesToRaise = 30;
constexpr float kLeastPixelsHigh = 320;

}  // namespace

float QVDynamicResolution::StartScaleFor(int shorterSide) {
  if (shorterSide <= 750) return 0.5F;
  if (shorterSide <= 828) return 0.7F;
  if (shorterSide <= 1536) return 0.5F;
  if (shorterSide <= 1668) return 0.7F;
  return 0.9F;
}

void QVDynamicResolution::Started() {
  const Resolution display = Screen::Get().DisplayResolution();
  const int shorterSide = std::min(display.width, display.height);
  _scale = Vec2(StartScaleFor(shorterSide));
  if (Preferences::Get().HasKey(kScaleKey)) {
    _scale.y = Preferences::Get().GetFloat(kScaleKey, _scale.y);
  } else {
    SaveResolutionScaleOnQuit();
  }
  // On a small display the floor rises: a side of 480 gives 320 / 480, about 0.67, while 1080
  // gives about 0.3 and leaves the default 0.5. The cap keeps the floor from passing the largest
  // height scale.
  const float least = std::min(kLeastPixelsHigh / float(shorterSide), maxResolutionScale.y);
  if (least > minResolutionScale.y) minResolutionScale = Vec2(least);
}

void QVDynamicResolution::DetermineResolution() {
  // Nothing has been drawn yet, or nothing ever is.
  if (++_frameCount <= kNumFrameTimings || Screen::Get().LatestFrameTimings(_frameTimings) < kNumFrameTimings) return;

  // Over two frames, since a picture within the picture may be drawn in only every other one.
  double milliseconds = 0;
  for (const FrameTiming& timing : _frameTimings) milliseconds += timing.gpuFrameTime / double(kNumFrameTimings);
  // A slow frame at a moment when lowering isn't allowed ends up in the last branch and clears
  // both counts.
  if (milliseconds >= kSlowMilliseconds && _scale.x > minResolutionScale.x && MayLower()) {
    if (++_slowFrames >= kSlowFramesToLower) Apply(_scale - scaleIncrement);
  } else if (milliseconds <= kFastMilliseconds && _scale.x < maxResolutionScale.x) {
    if (++_fastFrames >= kFastFramesToRaise) Apply(_scale + scaleIncrement);
  } else {
    _slowFrames = _fastFrames = 0;
  }
}

bool QVDynamicResolution::MayLower() const {
  return Game().gameState == State::Splash || Game().gameState == State::IgnoreMe || inputHUB->isMoving;
}

void QVDynamicResolution::Apply(Vec2 scale) {
  _scale = glm::clamp(scale, minResolutionScale, maxResolutionScale);
  Screen::Get().bufferScale = _scale;
  // The next step needs a full new run, measured at the new scale.
  _slowFrames = _fastFrames = 0;
}

void QVDynamicResolution::SaveResolutionScaleOnQuit() const {
  Preferences::Get().SetFloat(kScaleKey, _scale.y);
  Preferences::Get().Save();
}

}  // namespace ondrevo
