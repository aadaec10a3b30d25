#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/plane_geometry.h"
#include "engine/render/texture.h"

namespace Kerbside {

// How a rectangle is drawn. Lengths are in the rectangle's own units.
struct BoxLook {
  Color Fill = Colors::White;
  // With this, the colour runs from Fill at the top to it at the bottom.
  std::optional<Color> BottomFill;
  // At most half the shorter side, which makes a pill or a disc.
  float Radius = 0;
  // When above 0, only a line this wide along the inside of the edge.
  float Outline = 0;
  // The width over which the edge fades, for shadows and glows. Never under a pixel.
  float Softness = 0;
  const Texture* Picture = nullptr;
  // From shares of the rectangle to shares of the picture, which it may thus pan, zoom and turn.
  PlaneTransform PictureWindow;
  // How much of it is shown, from the left and from the bottom.
  Vec2 Shown{1, 1};
};

// The flat things of one frame as triangles in pixels from the bottom left, in the order of
// drawing. It keeps its memory from frame to frame; textures must outlive the frame.
class DrawList {
 public:
  struct Vertex {
    Vec2 Position;
    Vec2 Uv;
    PackedColor Paint;
  };

  struct Batch {
    const Texture* Picture;  // may be null
    Rect Clip;
    uint32_t IndexCount;
  };

  // These hold for what is drawn from now on.
  PlaneTransform ToScreen;
  Color Tint = Colors::White;
  Rect Clip;  // in pixels

  // Empties the list and resets the three above.
  void Begin(PixelSize screen);

  // An upright box lands on whole pixels, so that it is crisp.
  void Box(Rect rect, const BoxLook& look);
  // The part `uv` of a texture, exactly at `rect`.
  void Stamp(const Rect& rect, const Texture& texture, const Rect& uv, Color color);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  bool IsClippedAway(const Rect& rect) const {
    return ToScreen.BoundsOf(rect).Within(Clip).IsEmpty();
  }
  void UseTexture(const Texture* texture);
  uint32_t AddRing(const Rect& rect, const BoxLook& look, int steps, float inset, float opacity);
  void JoinRings(uint32_t outer, uint32_t inner);
  void FillRing(uint32_t ring);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace Kerbside
