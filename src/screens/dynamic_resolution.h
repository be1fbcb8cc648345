#pragma once

#include <array>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace ondrevo {

class QVInputHUB;

/// Keeps the frame rate up on a slow device by drawing the world smaller. It steps down only while the picture moves
/// anyway, and steps up after a long run of fast frames. Each scale is a share of the width and of the height.
class QVDynamicResolution final : public Component {
 public:
  Link<QVInputHUB> inputHUB;
  Vec2 maxResolutionScale{1};
  Vec2 minResolutionScale{0.5F};
  Vec2 scaleIncrement{0.1F};

  void DetermineResolution();
  void SaveResolutionScaleOnQuit() const;
  /// The scale from which the first step is taken, for a display whose shorter side has that many pixels.
  static float StartScaleFor(int shorterSide);

 private:
  static constexpr size_t kNumFrameTimings = 2;

  void Started() override;
  void Update() override { DetermineResolution(); }
  bool MayLower() const;
  void Apply(Vec2 scale);

  std::array<FrameTiming, kNumFrameTimings> _frameTimings{};
  Vec2 _scale{1};
  size_t _frameCount = 0;
  int _slowFrames = 0;
  int _fastFrames = 0;
};

}  // namespace ondrevo
