/*
 * Keeps two framebuffers around a picture of solids. One draws into the picture's own colour and
 * depth together with three textures held here; the other draws into the picture's colour and that
 * of a copy. `Both` takes the colour and size that the latest `Keep` noted, so `Keep` must come
 * first. Attachments are remembered by texture id and made again only when an id or the size
 * differs.
 */
#include "engine/render/gl/kept_shades.h"

#include <GLES3/gl3.h>

namespace ondrevo::gl {

// GL ignores id 0, so one that never kept a picture can go too. The picture's own textures are
// left alone.
KeptShades::~KeptShades() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteFramebuffers(1, &_both);
  glDeleteTextures(GLsizei(_textures.size()), _textures.data());
}

Destination KeptShades::Keep(const Surface& still) {
  const Size size = still.Whole().size;
  if (!_framebuffer) {
    glGenFramebuffers(1, &_framebuffer);
    glGenTextures(GLsizei(_textures.size()), _textures.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (size != _size) {
    _size = size;
    for (size_t i = 0; i < _textures.size(); ++i) {
      glBindTexture(GL_TEXTURE_2D, _textures[i]);
      // Read a pixel at a time, and an integer texture that blended would not be whole.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      if (i < 2) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16UI, size.x, size.y, 0, GL_RGBA_INTEGER, GL_UNSIGNED_SHORT, nullptr);
      }
      // Attachment 0 is left for the picture's colour, so texture 0 goes to attachment 1 and
      // texture 2, the integer one, to attachment 3.
      glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT1 + i), GL_TEXTURE_2D, _textures[i], 0);
    }
    constexpr std::array<GLenum, 4> kAll{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
                                         GL_COLOR_ATTACHMENT3};
    glDrawBuffers(GLsizei(kAll.size()), kAll.data());
  }
  if (still.TextureId() != _color) {
    _color = still.TextureId();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  }
  if (still.DepthId() != _depth) {
    _depth = still.DepthId();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  }
  const Destination keeping{_framebuffer, size};
  keeping.Bind();
  constexpr std::array<GLuint, 4> kNowhere{};
  // Index 3 is the integer texture, which plain `glClear` cannot clear with defined results. Zero
  // in w means that no shadow falls there; the other three attachments keep what they hold.
  glClearBufferuiv(GL_COLOR, 3, kNowhere.data());
  return keeping;
}

Destination KeptShades::Both(const Surface& copy) {
  if (!_both) {
    glGenFramebuffers(1, &_both);
    glBindFramebuffer(GL_FRAMEBUFFER, _both);
    constexpr std::array<GLenum, 2> kTwo{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(GLsizei(kTwo.size()), kTwo.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _both);
  if (_bothColor != _color) {
    _bothColor = _color;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  }
  if (copy.TextureId() != _copy) {
    _copy = copy.TextureId();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, _copy, 0);
  }
  return {_both, _size};
}

}  // namespace ondrevo::gl
