#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/screen.h"
#include "engine/core/tracked.h"

namespace Kerbside {

class Texture;
using SharedTexture = std::shared_ptr<const Texture>;

// A picture in memory. Row 0 is the bottom one, and (0, 0) to (1, 1) spans it.
class Texture final : public Tracked {
 public:
  enum class Use {
    Picture,  // drawn at about its own size
    Surface,  // repeats, and is seen from any distance
  };

  // `paint` gives the colour at the centre of each pixel.
  static SharedTexture Generate(PixelSize size, Use use,
                                const std::function<Color(Vec2 uv)>& paint);
  // White, fading from the centre to nothing at the rim: for glows, smoke and pools of light.
  static SharedTexture SoftDisc();

  // All clear at first.
  explicit Texture(PixelSize size, Use use = Use::Picture);

  PixelSize Size() const { return _size; }
  Use Usage() const { return _use; }
  std::span<const PackedColor> Pixels() const { return _pixels; }
  Color At(int x, int y) const { return Unpack(_pixels.at(y * _size.x + x)); }

  // For changing the pixels now; the renderer takes them again when it next draws the texture.
  std::span<PackedColor> Edit();
  uint64_t Revision() const { return _revision; }

  // Throws FileError.
  void SavePng(const std::filesystem::path& path) const;

 private:
  PixelSize _size;
  Use _use;
  std::vector<PackedColor> _pixels;
  uint64_t _revision = 1;
};

}  // namespace Kerbside
