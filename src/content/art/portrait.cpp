/*
 * Draws a model in software: vertices are projected in perspective, triangles are filled into a
 * plate of samples with a depth test, and blocks of samples are averaged into the pixels of a
 * texture. PaintPortrait goes over the model twice, since the scale that makes it fit is known
 * only after the first pass has measured its projection. Develop has to come after the last Fill.
 */
#include "content/art/portrait.h"

#include "engine/core/plane_geometry.h"

namespace Kerbside {
namespace {

constexpr int Samples = 2;  // each way in a pixel, which smooths the edges

// In the viewer's axes.
Color Shade(const Vertex& vertex, const Material& material, Vec3 normal) {
  // Z points away from the viewer, so this light is above and on the viewer's side. Brightness
  // runs from 0.5 to 1.12. Alpha is dropped below, so glass comes out opaque.
  const Vec3 toLight = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));
  const float light = 0.5f + 0.62f * std::max(glm::dot(normal, toLight), 0.0f);
  const float sheen = material.Gloss * 0.22f * std::pow(std::max(normal.y, 0.0f), 3.0f);
  return {Vec3(Unpack(vertex.Paint) * material.Tint) * light + sheen + Vec3(Unpack(vertex.Glow)),
          1};
}

// With y up, negative when b lies clockwise from a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class Plate {
 public:
  explicit Plate(PixelSize size)
      : _size(size),
        _colors(static_cast<size_t>(size.x * size.y)),
        _depths(_colors.size(), INFINITY) {}

  // The corners are samples across and up, and depth. Only a clockwise one is seen.
  void Fill(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors) {
    const auto& [a, b, c] = corners;
    const float area = Cross(b - a, c - a);
    // Written this way round, the test turns away NaN too. Past it the area can be divided by.
    if (!(area < 0)) return;
    const PixelSize low = glm::max(Vec2(glm::min(a, glm::min(b, c))), 0.0f);
    const PixelSize high = glm::min(Vec2(glm::max(a, glm::max(b, c))), Vec2(_size - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 point(Vec2(x, y) + 0.5f, 0);
        // Each corner's share is the part of the area opposite it. For (0,0), (0,2), (2,0) and the
        // point (0.5,0.5) the area is -4 and the shares are 0.5, 0.25 and 0.25.
        const Vec3 shares = Vec3(Cross(b - point, c - point), Cross(c - point, a - point),
                                 Cross(a - point, b - point)) /
                            area;
        const float depth = glm::dot(shares, Vec3(a.z, b.z, c.z));
        const int index = y * _size.x + x;
        // At equal depth the first triangle stays.
        if (std::min({shares.x, shares.y, shares.z}) < 0 || depth >= _depths[index]) continue;
        _depths[index] = depth;
        _colors[index] = Pack(colors[0] * shares.x + colors[1] * shares.y + colors[2] * shares.z);
      }
    }
  }

  SharedTexture Develop() const {
    const PixelSize pixels = _size / Samples;
    return Texture::Generate(pixels, Texture::Use::Picture, [&](Vec2 uv) {
      const PixelSize first = PixelSize(uv * Vec2(pixels)) * Samples;
      Color sum;
      for (int i = 0; i < Samples * Samples; ++i) {
        sum += Unpack(_colors[(first.y + i / Samples) * _size.x + first.x + i % Samples]);
      }
      // Filled samples have an alpha of 1, so sum.a counts them. With three of four filled, the
      // colour is the mean of those three and the opacity 0.75, so edges don't take on the colour
      // of empty samples.
      return sum.a > 0 ? WithOpacity(sum / sum.a, sum.a / (Samples * Samples)) : Colors::Clear;
    });
  }

 private:
  PixelSize _size;
  std::vector<PackedColor> _colors;
  std::vector<float> _depths;
};

}  // namespace

SharedTexture PaintPortrait(std::span<const ModelPart> parts, Quat view, PixelSize size) {
  constexpr float Distance = 11;  // metres from the model's origin
  const Quat toView = glm::conjugate(view);
  const auto project = [&](const Vertex& vertex) {
    const Vec3 seen = toView * vertex.Position + Axis::Forward * Distance;
    // -1/z is smaller for what is nearer, and unlike z it can be mixed linearly across a triangle
    // on the screen. Vertices must lie in front of the viewer, or z is not positive.
    return Vec3(Vec2(seen), -1) / seen.z;
  };
  Bounds extent;
  for (const ModelPart& part : parts) {
    for (const Vertex& vertex : part.Shape->Shape().Vertices) extent.Include(project(vertex));
  }
  const Vec2 room = size * Samples;
  // Leaves two pixels free on each side.
  const Vec2 fits = (room - 4.0f * Samples) / Vec2(extent.Size());
  const Vec3 scale(Vec2(std::min(fits.x, fits.y)), 1);

  Plate plate(room);
  for (const auto& [mesh, material] : parts) {
    const Geometry& shape = mesh->Shape();
    for (size_t first = 0; first < shape.Indices.size(); first += 3) {
      std::array<Vec3, 3> corners;
      std::array<Color, 3> colors;
      for (size_t i = 0; i < 3; ++i) {
        const Vertex& vertex = shape.Vertices[shape.Indices[first + i]];
        corners[i] = (project(vertex) - extent.Centre()) * scale + Vec3(room / 2.0f, 0);
        colors[i] = Shade(vertex, *material, toView * Vec3(vertex.Normal));
      }
      plate.Fill(corners, colors);
    }
  }
  return plate.Develop();
}

}  // namespace Kerbside
