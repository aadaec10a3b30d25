#pragma once

#include <optional>

#include "engine/core/screen.h"
#include "engine/render/gl/gl_program.h"

namespace Kerbside {

// Anti-aliasing: the world is drawn aside, and reaches the window through a filter that blends
// along its edges. Without a graphics card that costs a third of what multisampling does.
class SmoothingPass {
 public:
  // The framebuffer to draw the world into.
  GLuint Begin(PixelSize size);
  void ResolveToWindow() const;
  void FreeMemory() { _target.reset(); }

 private:
  struct Target {
    explicit Target(PixelSize size);

    PixelSize Size;
    GlTexture Colors;
    GlRenderbuffer Depths;
    GlFramebuffer Framebuffer;
  };

  ShaderSource _source{"smoothing"};
  std::optional<GlProgram> _program;
  GlVertexArray _noVertices;
  std::optional<Target> _target;
};

}  // namespace Kerbside
