/*
 * Holds one shader source in two compiled variants, and the buffers that are refilled for each
 * list drawn.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"

namespace Kerbside {

// Draws a DrawList over the picture.
class OverlayPass {
 public:
  explicit OverlayPass(GlResources& resources);

  void Draw(const DrawList& list, PixelSize screen);

 private:
  GlResources& _resources;
  // Must stay above the programs, which read it as they are constructed.
  ShaderSource _source{"overlay"};
  GlProgram _plain{_source, ""};
  GlProgram _textured{_source, "#define TEXTURED\n"};
  GlTriangles _triangles;
};

}  // namespace Kerbside
