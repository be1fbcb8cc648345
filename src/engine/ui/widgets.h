#pragma once

#include <functional>
#include <string>

#include "engine/render/overlay.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace ondrevo {

/// Places in a rectangle, as shares of its size from the bottom left.
namespace anchors {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kMiddle{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchors

/// In pixels from the bottom left of the screen.
struct ScreenRect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Center() const { return (min + max) * 0.5F; }
  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool Overlaps(const ScreenRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

/// Where an object below a `Canvas` lies on the screen.
struct Placement {
  ScreenRect rect;
  /// Pixels to a canvas unit, before and after the scales of the object and its parents.
  float density = 1;
  Vec2 scale{1};
};

/// A rectangle below a `Canvas`. Its `pivot` lies on the `anchor` of its parent's rectangle, moved by its object's
/// local position in canvas units, y upwards. It draws nothing itself; an object without one has its parent's size.
class Widget : public Component {
 public:
  Vec2 size{0};
  /// This share of the parent's size is added to `size`.
  Vec2 stretch{0};
  Vec2 anchor = anchors::kMiddle;
  Vec2 pivot = anchors::kMiddle;
  Color color{1};

  ScreenRect Rect() const;
  virtual void Draw(const Placement& /*placement*/, Overlay& /*overlay*/) {}
};

/// Shows a sprite, tinted by `color`.
class Picture final : public Widget {
 public:
  Sprite sprite;
  /// The share that shows, swept clockwise from twelve o'clock.
  float fillAmount = 1;

  void Draw(const Placement& placement, Overlay& overlay) override;
};

/// Shows a text, which wraps at the margins.
class Label final : public Widget {
 public:
  /// All that decides how the text is painted.
  struct Style {
    /// In canvas units.
    float fontSize = 24;
    /// If above 0, a text that would not fit shrinks as far as this.
    float fontSizeMin = 0;
    /// One of the `anchors`.
    Vec2 alignment = anchors::kMiddle;
    /// Left and right, top and bottom.
    Vec2 margins{0};
    bool bold = false;
    bool underline = false;
    bool shadow = true;
    /// A dark haze behind the whole text, for a picture that may be pale or busy.
    bool haze = false;

    bool operator==(const Style&) const = default;
  };

  std::string text;
  Style style;

  /// A text that has lettering of its own, which is shown in place of the font's.
  struct Logotype {
    std::string text;
    Sprite sprite;
    /// The font size at which the sprite has its own size.
    float fontSize = 1;
  };
  Logotype logotype;

  /// The size of the letters in a rectangle of that many units.
  float FontSizeIn(Vec2 rectSize) const;
  void Draw(const Placement& placement, Overlay& overlay) override;

 private:
  struct Request {
    std::string text;
    Style style;
    glm::ivec2 rectSize{0};
    float density = 0;

    bool operator==(const Request&) const = default;
  };
  void PaintText();
  void PaintLogotype();

  Request _painted;
  TextureRef _texture;
  /// In pixels: the block of text, and the border around it that holds the shadow.
  Vec2 _blockSize{0};
  float _border = 0;
};

/// Makes its object's rectangle answer a touch that begins and ends inside it.
class Button final : public Component {
 public:
  std::function<void()> onPress;
  /// Fades in while the pointer is over the button.
  Widget* highlight = nullptr;

  /// Whether a player can see and press it.
  bool IsShown() const { return IsActiveAndEnabled(); }
  ScreenRect Rect() const;
};

}  // namespace ondrevo
