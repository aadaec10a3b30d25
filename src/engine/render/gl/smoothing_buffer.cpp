/*
 * Sets up multisampled colours and depths, and resolves the colours into the window. If the
 * framebuffer turns out incomplete, callers are given the window's instead and resolving does
 * nothing.
 */
#include "engine/render/gl/smoothing_buffer.h"

namespace Kerbside {

SmoothingBuffer::SmoothingBuffer(PixelSize size) : _size(size) {
  constexpr GLsizei Samples = 4;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };

  // Samples resolve only into a buffer of the same format.
  GLint windowAlphaBits = 0;
  // The query answers for the framebuffer that is bound, so the window's comes first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &windowAlphaBits);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  attach(_colors, windowAlphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(_depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  _isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void SmoothingBuffer::ResolveToWindow() const {
  if (!_isUsable) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  // Resolving samples requires both rectangles to be identical, so this cannot also scale.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace Kerbside
