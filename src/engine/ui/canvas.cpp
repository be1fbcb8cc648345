/*
 * Lays out, draws and operates the widgets below a canvas. A placement is worked out from the
 * parent's on the way down the object tree, and drawing and hit testing share that walk, so a
 * press finds what is seen on top. Touches are handled after the highlights have been faded for
 * the frame.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace ondrevo {
namespace {

constexpr float kHighlightSeconds = 0.12F;

Placement WholeScreen(float density) { return {{Vec2(0), Screen::Get().Size()}, density, Vec2(density)}; }

// Sizes and offsets scale with the parent, while stretch is a share of its rectangle: size 100 at
// scale 2 plus stretch 0.5 of 800 gives 600 pixels. An object without a widget takes the parent's
// size, centred.
Placement PlaceIn(const Placement& parent, const Object& object, const Widget* widget) {
  const Vec2 objectScale = object.LocalScale();
  const Vec2 pivot = widget ? widget->pivot : anchors::kMiddle;
  const Vec2 anchor = widget ? widget->anchor : anchors::kMiddle;
  const Vec2 fullSize =
      widget ? widget->size * parent.scale + widget->stretch * parent.rect.Size() : parent.rect.Size();
  const Vec2 size = fullSize * objectScale;
  // The pivot share is taken of the scaled size, so an object grows and shrinks about its pivot.
  const Vec2 min = parent.rect.At(anchor) + Vec2(object.LocalPosition()) * parent.scale - size * pivot;
  return {{min, min + size}, parent.density, parent.scale * objectScale};
}

/// Visits the active objects below `parent` in the order in which they are drawn.
template <class Visit>
void Walk(const Object& parent, const Placement& parentPlacement, const Visit& visit) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    Widget* widget = child->Get<Widget>();
    const Placement placement = PlaceIn(parentPlacement, *child, widget);
    // Skips the whole subtree, as an inactive object does above.
    if (placement.scale.x <= 0 || placement.scale.y <= 0) continue;
    visit(*child, widget, placement);
    Walk(*child, placement, visit);
  }
}

}  // namespace

float Canvas::Density() const {
  if (leastSize == Vec2(0)) return 1;
  // On a 1920 by 1080 screen, 960 by 720 units fit 2 and 1.5 times, so a unit is 1.5 pixels.
  const Vec2 fits = Screen::Get().Size() / leastSize;
  return std::min(fits.x, fits.y);
}

Button* Canvas::ButtonAt(Vec2 screenPoint) const {
  Button* topmost = nullptr;
  Walk(GetObject(), WholeScreen(Density()), [&](const Object& object, Widget*, const Placement& placement) {
    Button* button = placement.rect.Contains(screenPoint) ? object.Get<Button>() : nullptr;
    // Later hits replace earlier ones because the walk follows drawing order. A disabled button is
    // passed over and leaves the one beneath it reachable.
    if (button && button->enabled) topmost = button;
  });
  return topmost;
}

void Canvas::AddQuads(Overlay& overlay) {
  const Placement screen = WholeScreen(Density());
  Walk(GetObject(), screen, [&](const Object&, Widget* widget, const Placement& placement) {
    if (widget && widget->enabled && widget->color.a > 0 && placement.rect.Overlaps(screen.rect)) {
      widget->Draw(placement, overlay);
    }
  });
}

void Canvas::LateUpdate() {
  if (!Input::Exists()) return;
  FadeHighlights();
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.phase == Touch::Phase::Began) _pressed = ButtonAt(touch.position);
    if (!touch.IsOver()) continue;
    // Forgets the button before its handler runs. A touch that is over without having ended
    // normally gets this far but presses nothing.
    Button* pressed = std::exchange(_pressed, nullptr);
    if (touch.phase == Touch::Phase::Ended && pressed && pressed == ButtonAt(touch.position) && pressed->onPress) {
      pressed->onPress();
    }
  }
}

void Canvas::FadeHighlights() const {
  const Button* lit = _pressed;
  if (!lit && Screen::Get().CursorVisible()) lit = ButtonAt(Input::Get().MousePosition());
  // A frame of 0.03 seconds changes the alpha by 0.25, so a full fade takes four such frames.
  const float step = clock::Delta() / kHighlightSeconds;
  for (const Button* button : Scene::Get().All<Button>()) {
    if (!button->highlight) continue;
    float& alpha = button->highlight->color.a;
    // A button that is dark and stays dark is dismissed before the search for its canvas. Buttons
    // of other canvases are left to those.
    if ((button != lit && alpha == 0) || button->GetObject().GetAbove<Canvas>() != this) continue;
    alpha = std::clamp(alpha + (button == lit ? step : -step), 0.F, 1.F);
  }
}

Placement PlacementOf(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return WholeScreen(canvas->Density());
  return PlaceIn(object.Parent() ? PlacementOf(*object.Parent()) : WholeScreen(1), object, object.Get<Widget>());
}

void CenterOnScreenPoint(Object& object, Vec2 screenPoint) {
  const Placement placement = PlacementOf(object);
  // The placement's scale includes the object's own, which is divided out because a local position
  // is measured in the parent's units. Neither component of the local scale may be 0.
  const Vec2 parentScale = placement.scale / Vec2(object.LocalScale());
  object.SetLocalPosition(object.LocalPosition() + Vec3((screenPoint - placement.rect.Center()) / parentScale, 0));
}

}  // namespace ondrevo
