#pragma once

#include <span>

#include "engine/render/material.h"

namespace ondrevo::gl {

using Size = glm::ivec2;

/// A rectangle of a framebuffer to draw into.
struct Destination {
  unsigned framebuffer = 0;
  Size size{0};
  Size corner{0};
  /// The driver counts rows from the bottom, but a material's texture has them from the top.
  bool rowsFromTop = false;

  void Bind() const;
};

/// A picture that can be drawn into and then sampled.
class Surface {
 public:
  enum class Kind { Flat, WithDepth, DepthOnly };

  explicit Surface(Kind kind = Kind::Flat) : _kind(kind) {}
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  /// Makes it this size, losing the picture if it was another. With `depthOf`, it tests against that one's depth,
  /// whichever surface was given before.
  Destination Resize(Size size, const Surface* depthOf = nullptr);
  Destination Whole() const { return {_framebuffer, _size}; }
  unsigned TextureId() const { return _texture; }
  /// The depth texture that it tests against, or 0. What is drawn over the finished picture reads it, to be hidden by
  /// what this one holds.
  unsigned DepthId() const { return _attachedDepth; }
  /// In the driver's order of rows, and opaque.
  Image Read() const;
  /// Into a destination of the same size, which has to have a depth of the same kind if this has one.
  void CopyInto(const Destination& destination) const;

 private:
  Kind _kind;
  Size _size{0};
  unsigned _framebuffer = 0;
  unsigned _texture = 0;
  unsigned _depth = 0;
  /// Its own depth, another surface's, or none.
  unsigned _attachedDepth = 0;
};

/// Makes a texture that is filtered between its pixels unless it is not `smooth`, and leaves it bound.
unsigned NewTexture(bool repeats, bool smooth = true);
/// Shaders write colour already multiplied by its alpha; the alpha channel holds how much a pixel glows.
void SetBlend(Blend blend);
/// Switches off depth and culling, for drawing flat on the picture.
void BeginFlatDrawing(Blend blend = Blend::Opaque);
/// Runs the current program, whose vertex shader is "cover", on every pixel of the destination.
void Cover(const Destination& destination);
/// Only within these corners and sizes, in the destination's pixels, or everywhere if there are none.
void CoverWithin(const Destination& destination, std::span<const glm::ivec4> areas);

}  // namespace ondrevo::gl
