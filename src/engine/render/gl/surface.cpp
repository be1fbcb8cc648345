/*
 * Creates the framebuffers and textures that the passes draw into, and sets driver state for
 * drawing flat over them. A Surface holds nothing until its first Resize, which has to come before
 * it is read, copied or sampled; after that, Whole hands out a Destination whose Bind sets
 * framebuffer and viewport together. Most state set here stays set: after BeginFlatDrawing a pass
 * that needs depth testing has to switch it on again.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

namespace ondrevo::gl {

void Destination::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
}

// The driver ignores names that are still 0. A borrowed `_attachedDepth` is left to the surface
// that owns it.
Surface::~Surface() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
  glDeleteTextures(1, &_depth);
}

Destination Surface::Resize(Size size, const Surface* depthOf) {
  size = glm::max(size, 1);
  const unsigned depth = depthOf ? depthOf->_depth : _depth;
  if (size == _size && depth == _attachedDepth) return Whole();
  _attachedDepth = depth;
  if (size == _size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Depth 0 detaches the one before, so that a flat surface no longer given `depthOf` stops
    // testing against it. The colours stay.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    return Whole();
  }
  _size = size;
  if (!_framebuffer) {
    glGenFramebuffers(1, &_framebuffer);
    _texture = NewTexture(false);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glBindTexture(GL_TEXTURE_2D, _texture);

  if (_kind == Kind::DepthOnly) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Sampling then yields the result of a comparison instead of a depth, which is also what makes
    // linear filtering legal for a depth texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    return Whole();
  }

  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  if (_kind == Kind::WithDepth) {
    if (!_depth) _depth = NewTexture(false, false);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
  }
  // Chosen again, because on the first call `_depth` was still 0 when `depth` was taken from it.
  _attachedDepth = depthOf ? depthOf->_depth : _depth;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _attachedDepth, 0);
  return Whole();
}

Image Surface::Read() const {
  Image image = BlankImage(_size.x, _size.y);
  Whole().Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

void Surface::CopyInto(const Destination& destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
  const GLbitfield what = GL_COLOR_BUFFER_BIT | (_kind == Kind::WithDepth ? GL_DEPTH_BUFFER_BIT : 0U);
  // The driver may leave out what the masks keep from being written.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const Size from = destination.corner;
  const Size to = from + _size;
  glBlitFramebuffer(0, 0, _size.x, _size.y, from.x, from.y, to.x, to.y, what, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The driver may copy by drawing, and leave its own viewport and depth range behind without saying so. Setting
  // them to what they already are would be ignored, so they are changed and changed back.
  glDepthRangef(0, 0.5F);
  glDepthRangef(0, 1);
  glViewport(0, 0, 1, 1);
  destination.Bind();
}

unsigned NewTexture(bool repeats, bool smooth) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // A unit of its own, so that making a texture in the middle of a draw unbinds nothing.
  constexpr GLenum kScratchUnit = GL_TEXTURE15;
  glActiveTexture(kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, which, smooth ? GL_LINEAR : GL_NEAREST);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return texture;
}

void SetBlend(Blend blend) {
  if (blend == Blend::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  const GLenum behind = blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE;
  // Blended draws add no glow of their own; they only dim what lies behind. At alpha 0.5, a
  // multiplied colour of 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7, and a glow of 0.8 drops to 0.4.
  // Additive leaves the glow as it was.
  glBlendFuncSeparate(GL_ONE, behind, GL_ZERO, behind);
}

void BeginFlatDrawing(Blend blend) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  SetBlend(blend);
}

void Cover(const Destination& destination) {
  destination.Bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void CoverWithin(const Destination& destination, std::span<const glm::ivec4> areas) {
  if (areas.empty()) return Cover(destination);
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4 area : areas) {
    // The scissor counts from the framebuffer's corner: with the destination at (100, 0), the area
    // (8, 16, 32, 32) becomes (108, 16, 32, 32). The viewport stays whole, so the picture is
    // clipped, not squeezed.
    glScissor(destination.corner.x + area.x, destination.corner.y + area.y, area.z, area.w);
    Cover(destination);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ondrevo::gl
