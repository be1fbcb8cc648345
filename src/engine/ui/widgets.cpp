/*
 * Turns widgets into quads on the overlay. A `Picture` asks its sprite for a texture at the width
 * it needs, while a `Label` paints its words into a texture of its own and keeps that until
 * something that shaped it changes. Positions are worked out afresh at each draw, so moving a
 * widget costs no painting.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace ondrevo {
namespace {

constexpr Color kShadowColor = Rgb(0x000000, 0.85F);
/// Night ink rather than black, and dense enough to read white words over a lit window.
constexpr Color kHazeColor = Rgb(0x141a2b, 0.6F);
/// In canvas units.
constexpr float kHazeBlur = 16;

// Only an exact 0 or 1 aligns left or right; anything between is centred. The colour stays white
// here because the label's own goes on the quad. A negative wrap width becomes 0, which turns
// wrapping off.
TextStyle PainterStyle(const Label::Style& style, float fontSize, float wrapWidth) {
  using Align = TextStyle::Align;
  const float x = style.alignment.x;
  return {.size = fontSize,
          .align = x == 0 ? Align::Left : (x == 1 ? Align::Right : Align::Centre),
          .bold = style.bold,
          .underline = style.underline,
          .wrapWidth = std::max(wrapWidth, 0.F)};
}

/// A quad whose corner lies on a whole pixel, so that an unscaled texture is shown texel for texel.
OverlayQuad SnappedQuad(Vec2 min, Vec2 size, TextureRef texture, Color color) {
  const Vec2 corner = glm::round(min);
  return {.min = corner, .max = corner + size, .texture = std::move(texture), .color = color};
}

Vec2 PixelSize(const Texture& texture) { return {texture.GetImage().width, texture.GetImage().height}; }

}  // namespace

ScreenRect Widget::Rect() const { return ScreenRectOf(GetObject()); }

ScreenRect Button::Rect() const { return ScreenRectOf(GetObject()); }

void Picture::Draw(const Placement& placement, Overlay& overlay) {
  const Vec2 objectScale = placement.scale / placement.density;
  Vec2 shownSize = glm::round(placement.rect.Size());
  // The object's own scale is divided out, so scaling a picture up or down doesn't repaint it: 300
  // pixels at density 2 and scale 3 ask for a texture 200 wide.
  TextureRef texture = sprite.TextureAt(std::max(1, int(std::lround(placement.rect.Size().x / objectScale.x))));
  // The painter rounds the height in its own way.
  if (texture && glm::distance(PixelSize(*texture), shownSize) < 2) shownSize = PixelSize(*texture);

  OverlayQuad quad = SnappedQuad(placement.rect.min, shownSize, std::move(texture), color);
  quad.fill = fillAmount;
  quad.rotation = GetObject().LocalEuler().z;
  overlay.push_back(std::move(quad));
}

float Label::FontSizeIn(Vec2 rectSize) const {
  constexpr float kShrinkStep = 0.95F;
  const Vec2 room = rectSize - 2.F * style.margins;
  float fontSize = style.fontSize;
  // Shrinks by 5% at a time, 24 to 22.8 to 21.66, measuring again since the lines may break
  // elsewhere. It ends at the minimum even if the text still doesn't fit.
  while (style.fontSizeMin > 0 && fontSize > style.fontSizeMin) {
    const Vec2 needed = Painter::Measure(text, PainterStyle(style, fontSize, room.x));
    if (needed.x <= room.x && needed.y <= room.y) break;
    fontSize = std::max(style.fontSizeMin, fontSize * kShrinkStep);
  }
  return fontSize;
}

void Label::PaintText() {
  const float density = _painted.density;
  const Vec2 rectSize = _painted.rectSize;
  const float fontSize = FontSizeIn(rectSize);
  const TextStyle inPixels = PainterStyle(style, fontSize * density, (rectSize.x - 2 * style.margins.x) * density);
  const float blur = (1.5F + fontSize * 0.05F) * density;

  _blockSize = glm::ceil(Painter::Measure(text, inPixels));
  const float hazeBlur = style.haze ? kHazeBlur * density : 0;
  // Must hold both the shadow and the haze, or their edges are cut off. At size 24 and density 1
  // the blur is 2.7, so the border is 9, or 68 with haze.
  _border = std::ceil(std::max(blur * 3, hazeBlur * 4.2F));
  const Vec2 sheet = _blockSize + 2 * _border;
  Painter painter(sheet, int(sheet.x));
  painter.Text(text, {_border + std::round(_blockSize.x * style.alignment.x), _border}, inPixels);
  if (style.shadow) painter.DropShadow(kShadowColor, blur, {0, blur * 0.35F});
  if (style.haze) {
    // The haze has to lie under the letters and their shadow, so these are set aside as an image
    // and laid on a new sheet after it.
    const Image letters = painter.Finish();
    // A band wider than the words, so that the eye meets the darkness before the letters.
    const Vec2 spread = Vec2(2.2F, 0.5F) * hazeBlur;
    painter = Painter(sheet, int(sheet.x));
    painter.Shadow(Path::Rectangle(_border - spread, _blockSize + 2.F * spread, hazeBlur), kHazeColor, hazeBlur);
    painter.Picture(letters, {}, sheet);
  }
  _texture = MakeTexture(painter.Finish());
}

void Label::PaintLogotype() {
  const float wanted = logotype.sprite.Size().x * style.fontSize / logotype.fontSize;
  // The cap is the rectangle's width in canvas units, so it is applied before the density turns
  // units into pixels.
  const float width = std::min(wanted, float(_painted.rectSize.x)) * _painted.density;
  _texture = logotype.sprite.TextureAt(std::max(1, int(width)));
  _blockSize = PixelSize(*_texture);
  _border = 0;
}

void Label::Draw(const Placement& placement, Overlay& overlay) {
  if (text.empty()) return;
  // Dividing by the scale and rounding to whole units keeps the request equal while the object is
  // only scaled. The colour isn't part of it, as the quad carries that.
  Request request{text, style, glm::round(placement.rect.Size() / placement.scale), placement.density};
  if (request != _painted) {
    _painted = std::move(request);
    if (text == logotype.text) {
      PaintLogotype();
    } else {
      PaintText();
    }
  }
  const Vec2 objectScale = placement.scale / placement.density;
  const Vec2 margins = style.margins * placement.scale;
  const ScreenRect room{placement.rect.min + margins, placement.rect.max - margins};
  // Puts the block's alignment point on the same point of the room, then steps back over the
  // border. Centred, a block 100 wide with a border of 9 starts 59 left of the middle at object
  // scale 1.
  const Vec2 min = room.At(style.alignment) - (_blockSize * style.alignment + _border) * objectScale;
  overlay.push_back(SnappedQuad(min, PixelSize(*_texture) * objectScale, _texture, color));
}

}  // namespace ondrevo
