#pragma once

#include "engine/core/screen.h"
#include "engine/render/gl/gl_object.h"

namespace Kerbside {

// A picture with several samples in each pixel, which smooths the edges of what is drawn into it.
class SmoothingBuffer {
 public:
  explicit SmoothingBuffer(PixelSize size);

  PixelSize Size() const { return _size; }
  // The window's own when the device cannot make such a buffer.
  GLuint Framebuffer() const { return _isUsable ? _framebuffer : 0u; }
  void ResolveToWindow() const;

 private:
  PixelSize _size;
  GlRenderbuffer _colors;
  GlRenderbuffer _depths;
  GlFramebuffer _framebuffer;
  bool _isUsable;
};

}  // namespace Kerbside
