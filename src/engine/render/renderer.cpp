/*
 * Draws a frame in a fixed order: the cameras, the smoothing if there is any, then the overlay
 * straight into the window, so that it is never smoothed. Draw also notes the size of the frame,
 * which Capture relies on.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/smoothing_pass.h"
#include "engine/render/gl/world_pass.h"

namespace Kerbside {

struct Renderer::Passes {
  // The first member, as the passes below are constructed with it; it is also destroyed last.
  GlResources Resources;
  WorldPass World{Resources};
  OverlayPass Overlay{Resources};
  SmoothingPass Smoothing;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) { glDisable(GL_DITHER); }

// Defined here because the unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(RenderScene& scene, const DrawList& overlay) {
  auto& [resources, world, overlayPass, smoothing] = *_passes;
  _size = Screen::Size();
  const int quality = Screen::Quality();
  const std::span<Camera* const> cameras = RenderScene::VisibleCameras();

  const bool isSmoothed = quality == Screen::HighestQuality && !cameras.empty();
  if (!isSmoothed) smoothing.FreeMemory();
  const GLuint framebuffer = isSmoothed ? smoothing.Begin(_size) : 0;

  // A first camera that fills the screen leaves nothing of the old frame to clear. The scissor
  // test would limit glClear, so it is turned off.
  if (cameras.empty() || !cameras.front()->FillsScreen()) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The shadow maps follow one camera; an inset view goes without.
  for (const Camera* camera : cameras) {
    world.Draw(scene, *camera, camera == cameras.front() ? quality : 0, framebuffer);
  }
  if (isSmoothed) smoothing.ResolveToWindow();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  overlayPass.Draw(overlay, _size);
  resources.DropTheDead();
}

void Renderer::Finish() const { glFinish(); }

Texture Renderer::Capture() const {
  Texture picture(_size);
  const std::span<PackedColor> pixels = picture.Edit();
  // OpenGL gives the bottom row first, as Texture keeps it, so nothing is flipped.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (PackedColor& pixel : pixels) pixel.a = 255;
  return picture;
}

}  // namespace Kerbside
