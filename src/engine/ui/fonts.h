#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/facility.h"
#include "engine/core/plane_geometry.h"
#include "engine/render/texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Kerbside {

enum class FontWeight { Regular, Medium, Bold, Black };

// The game's typeface and icons. An icon is a character like any other (see icons.h), and a
// character that neither has is drawn as the replacement mark.
class Fonts : public Facility<Fonts> {
 public:
  // In shares of the font size.
  static constexpr float CapitalHeight = 0.711f;
  // A glyph can start at this many places within a pixel, which keeps the spacing even.
  static constexpr int SubpixelSteps = 4;

  struct Glyph {
    Rect Pixels;  // from the pen on the baseline
    Rect Uv;
  };

  // In shares of the font size, and so the same on every screen.
  static float Advance(char32_t character, FontWeight weight);
  // Drawn into the atlas on first use.
  static Glyph Rasterised(char32_t character, FontWeight weight, int pixelSize, int subpixelStep);
  static const Texture& Atlas() { return Current().OwnAtlas(); }

  // Throws when a font file is missing.
  Fonts();
  ~Fonts();

  // Starts a new, larger atlas if this one has run out of room, and then returns true: what was
  // painted with the old one lacks glyphs, and must be painted again.
  bool RenewAtlasIfFull();

 private:
  static constexpr size_t IconFace = 4;

  struct Source {
    FT_FaceRec_* Face;
    unsigned Index;
    bool IsIcon;
  };

  Texture& OwnAtlas();
  Source SourceOf(char32_t character, FontWeight weight) const;
  Glyph Rasterise(const Source& source, int pixelSize, int subpixelStep);
  std::optional<PixelSize> Reserve(PixelSize size);

  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  std::array<FT_FaceRec_*, IconFace + 1> _faces{};  // owned by the library
  std::unordered_map<uint64_t, Glyph> _glyphs;
  std::unique_ptr<Texture> _atlas;
  int _atlasSide = 512;
  PixelSize _nextPlace;
  int _rowHeight = 0;
  bool _isFull = false;
};

}  // namespace Kerbside
