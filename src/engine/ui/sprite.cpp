/*
 * Keeps a drawing and its latest texture in a block that copies of a sprite share, and repaints
 * when another width is asked for.
 */
#include "engine/ui/sprite.h"

#include "engine/ui/painter.h"

namespace ondrevo {

struct Sprite::Source {
  Vec2 size{0};
  Drawing draw;
  TextureRef texture;
  int pixelWidth = 0;
};

Sprite::Sprite(TextureRef texture) : _source(std::make_shared<Source>(Source{.texture = std::move(texture)})) {}

Sprite::Sprite(Vec2 size, Drawing draw) : _source(std::make_shared<Source>(Source{size, std::move(draw)})) {}

Vec2 Sprite::Size() const { return _source ? _source->size : Vec2(0); }

TextureRef Sprite::TextureAt(int pixelWidth) const {
  if (!_source) return nullptr;
  // A fixed texture has no drawing, so the width is ignored. Only one width is kept: copies shown
  // at two widths replace each other's texture.
  if (_source->draw && _source->pixelWidth != pixelWidth) {
    _source->pixelWidth = pixelWidth;
    _source->texture = MakeTexture([size = _source->size, draw = _source->draw, pixelWidth] {
      Painter painter(size, pixelWidth);
      draw(painter);
      return painter.Finish();
    });
  }
  return _source->texture;
}

}  // namespace ondrevo
