#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/path.h"

namespace ondrevo {

class Coverage;

/// What a shape is coloured with. A plain `Color` will do.
struct Paint {
  enum class Kind { Solid, Linear, Radial, Eraser };

  Paint(Color color) : first(color), second(color) {}
  static Paint Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
  /// Makes the picture transparent again.
  static Paint Eraser();

  Kind kind = Kind::Solid;
  Color first;
  Color second;
  Vec2 from{0};
  Vec2 to{0};
};

struct TextStyle {
  enum class Align { Left, Centre, Right };
  enum class Anchor { Top, Middle, Bottom };

  /// The height of a Chinese character; a capital letter is about 0.7 of it.
  float size = 12;
  Color color{1};
  /// Which part of the block of text lies on the point given.
  Align align = Align::Left;
  Anchor anchor = Anchor::Top;
  bool bold = false;
  bool underline = false;
  /// Lines break at this width, between words or Chinese characters; with 0, only at "\n".
  float wrapWidth = 0;
  /// The height of a line, in sizes.
  float lineHeight = 1.25F;
};

/// Draws smooth shapes and text into an image. Coordinates are in units of the caller's choosing, from the top left,
/// so one drawing serves at any resolution.
///
///     Painter p({100, 100}, 256);
///     p.Stroke(Path::Circle({50, 50}, 40), white, 4).Text("?", {50, 50}, style).DropShadow(ink, 3, {0, 1});
///     return p.Finish();
class Painter {
 public:
  /// A sheet of `size` units, `pixelWidth` pixels wide.
  Painter(Vec2 size, int pixelWidth, Color background = Color(1, 1, 1, 0));

  Vec2 Size() const { return _size; }
  Image Finish();

  Painter& Fill(const Path& path, const Paint& paint);
  /// With round ends and joins.
  Painter& Stroke(const Path& path, const Paint& paint, float width);
  Painter& Rectangle(Vec2 topLeft, Vec2 size, const Paint& paint, float cornerRadius = 0) {
    return Fill(Path::Rectangle(topLeft, size, cornerRadius), paint);
  }
  Painter& Circle(Vec2 centre, float radius, const Paint& paint) { return Fill(Path::Circle(centre, radius), paint); }
  Painter& Line(Vec2 from, Vec2 to, const Paint& paint, float width) {
    return Stroke(Path::Line(from, to), paint, width);
  }
  Painter& Picture(const Image& image, Vec2 topLeft, Vec2 size, float opacity = 1);

  Painter& Text(std::string_view text, Vec2 at, const TextStyle& style);
  /// The size of the block that `Text` would draw, in the units of the style.
  static Vec2 Measure(std::string_view text, const TextStyle& style);

  /// Fills the path with an edge that fades over about `blur` units each way: a shadow, a glow, a stain.
  Painter& Shadow(const Path& path, const Paint& paint, float blur);
  /// Puts a shadow under everything painted so far.
  Painter& DropShadow(Color color, float blur, Vec2 offset = {});
  /// Lightens and darkens what is painted by up to `amount` (0.03 is paper), in blots of about `blotSize` units; long
  /// thin blots make threads. With no size, each pixel is its own blot.
  Painter& Grain(float amount, Vec2 blotSize = {}, unsigned seed = 0);

  /// Until the matching `Pop`, draws with the origin moved, then turned clockwise, then scaled.
  Painter& Push(Vec2 origin, float degrees = 0, Vec2 scale = {1, 1});
  Painter& Pop();

 private:
  /// Takes units to pixels.
  struct Frame {
    Vec2 x, y, origin;

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Frame Inverse() const;
    float Scale() const;
  };

  std::vector<Path::Run> InPixels(const Path& path) const;
  void Lay(const Coverage& coverage, const Paint& paint);

  Vec2 _size;
  Image _image;
  std::vector<Frame> _frames;
};

}  // namespace ondrevo
