#pragma once

namespace Kerbside {

class DrawList;
class RenderScene;

// Turns a frame into pixels. A game runs the same with any output or none.
class PictureOutput {
 public:
  // The cameras, and then the overlay, at Screen's size and quality.
  virtual void Draw(RenderScene& scene, const DrawList& overlay) = 0;

 protected:
  ~PictureOutput() = default;
};

}  // namespace Kerbside
