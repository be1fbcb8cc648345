#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Picture;

/// The pointer's looks: the system's cursor for a mouse, and for a pad a picture that the left stick moves.
class QVCursorControl final : public Component {
 public:
  static constexpr std::array<int, 4> kSizes{32, 64, 96, 128};
  /// One picture for each of `kSizes`.
  using Images = std::array<TextureRef, kSizes.size()>;

  Vec2 padStickLocation{0};
  /// "heart" or "invisible".
  std::string cursorState = "heart";
  int cursorSize = 32;
  bool usingPad = false;
  /// The size that would suit the screen.
  int width = 32;
  int height = 32;
  Images cursorInvisible;
  /// The hot spot is the top left corner.
  Images cursorHeart;
  Images cursorHeartPad;
  /// Centred on `padStickLocation`.
  Link<Picture> padCursor;

  void TogglePadControl();
  void UpdateCursorAfterResolution(float screenWidth);
  void UpdateCursorSize();
  void UpdateCursorImage();
  void ShowPadCursor(bool showIt);
  /// A positive `yMove` is downwards. Pushing past an edge of the screen orbits the camera.
  void UpdateStickLocation(float xMove, float yMove);
  /// Where the pad cursor points.
  Vec2 TapPoint() const;

 private:
  void Started() override { TogglePadControl(); }
  void LateUpdate() override;

  Vec2 _screenSize{1};
};

}  // namespace ondrevo
