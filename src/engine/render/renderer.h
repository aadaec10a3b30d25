#pragma once

#include <memory>

#include "engine/render/picture_output.h"
#include "engine/render/texture.h"

namespace Kerbside {

// Draws into the window whose OpenGL ES 3.0 context is current, and must not outlive that window.
// It is made while an engine runs, and may go on to serve later ones.
class Renderer final : public PictureOutput {
 public:
  // Throws when a shader is missing or cannot be used.
  Renderer();
  ~Renderer();

  void Draw(RenderScene& scene, const DrawList& overlay) override;

  // Returns when everything drawn so far is really there.
  void Finish() const;
  // The last frame, before it is presented.
  Texture Capture() const;

 private:
  struct Passes;

  std::unique_ptr<Passes> _passes;
  PixelSize _size{1, 1};
};

}  // namespace Kerbside
