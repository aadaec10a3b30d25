/*
 * Draws the world into a texture, then filters that onto the window. Begin must come before
 * ResolveToWindow in a frame, and again after FreeMemory, since it creates the target and program
 * that resolving uses.
 */
#include "engine/render/gl/smoothing_pass.h"

namespace Kerbside {

SmoothingPass::Target::Target(PixelSize size) : Size(size) {
  AllocateDrawTexture(Colors, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, Depths);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colors, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depths);
}

GLuint SmoothingPass::Begin(PixelSize size) {
  if (!_program) _program.emplace(_source, "");
  // emplace destroys the old target before it makes the new one, so a resize does not hold both.
  if (!_target || _target->Size != size) _target.emplace(size);
  return _target->Framebuffer;
}

void SmoothingPass::ResolveToWindow() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _target->Size.x, _target->Size.y);
  for (const GLenum feature : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
    glDisable(feature);

  _program->Use();
  _program->Set("uPixel", 1.0f / Vec2(_target->Size));
  glBindTexture(GL_TEXTURE_2D, _target->Colors);
  // Drawing takes a single triangle with no vertex data, so an array without attributes is bound.
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Keeps the texture from being bound for reading while the world is next drawn into it.
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Kerbside
