/*
 * Uploads a DrawList whole, then draws its batches in order from consecutive runs of indices. Each
 * batch has its own clip rectangle and uses the textured program if it has a picture. With no
 * depth test, later batches cover earlier ones.
 */
#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

namespace Kerbside {

OverlayPass::OverlayPass(GlResources& resources)
    : _resources(resources),
      _triangles(sizeof(DrawList::Vertex),
                 {{2, GL_FLOAT, offsetof(DrawList::Vertex, Position)},
                  {2, GL_FLOAT, offsetof(DrawList::Vertex, Uv)},
                  {4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Paint)}}) {}

void OverlayPass::Draw(const DrawList& list, PixelSize screen) {
  if (list.Indices().empty()) return;
  _triangles.Fill(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);

  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Opacity gets a source factor of one, so half over a full 1 stays 0.5 + 0.5 = 1 instead of
  // dropping to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GlProgram* program : {&_plain, &_textured}) {
    program->Use();
    program->Set("uScreenSize", Vec2(screen));
  }

  size_t firstIndex = 0;
  for (const auto& [picture, clip, indexCount] : list.Batches()) {
    const PixelSize corner = glm::round(clip.Min);
    // Rounding both corners before subtracting lets neighbouring clips share an edge: 10.4 to 20.6
    // becomes 10 to 21, a size of 11.
    const PixelSize size = PixelSize(glm::round(clip.Max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    (picture ? _textured : _plain).Use();
    if (picture) _resources.Bind(*picture);
    _triangles.Draw(firstIndex, indexCount);
    // The first batch is the backdrop, which a software renderer can fill while the rest is sent.
    if (firstIndex == 0) glFlush();
    firstIndex += indexCount;
  }
}

}  // namespace Kerbside
