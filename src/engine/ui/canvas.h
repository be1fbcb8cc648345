#pragma once

#include "engine/ui/widgets.h"

namespace ondrevo {

/// Covers the screen. Draws the widgets below its object, later ones over earlier ones, and presses their buttons.
class Canvas final : public OverlaySource {
 public:
  /// A unit is as large as it can be while this many fit on the screen. With none, a unit is a pixel.
  Vec2 leastSize{960, 720};

  /// Pixels to a unit.
  float Density() const;
  /// The topmost shown button at a screen point, or null.
  Button* ButtonAt(Vec2 screenPoint) const;
  void AddQuads(Overlay& overlay) override;

 private:
  /// Late, so that the game has already seen a touch in the state in which it was made.
  void LateUpdate() override;
  void FadeHighlights() const;

  Ref<Button> _pressed;
};

/// For an object below a `Canvas`, active or not.
Placement PlacementOf(const Object& object);
inline ScreenRect ScreenRectOf(const Object& object) { return PlacementOf(object).rect; }
/// Moves an object so that the middle of its rectangle lies on a screen point.
void CenterOnScreenPoint(Object& object, Vec2 screenPoint);

}  // namespace ondrevo
