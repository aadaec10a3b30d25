#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace Kerbside {
namespace {

// In the order of FontWeight, and then the icons.
constexpr const char* FontFiles[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

constexpr int LargestAtlasSide = 2048;  // the most that every device has
constexpr int Gutter = 1;               // clear pixels round each glyph

bool IsPrivateUse(char32_t character) { return character >= 0xE000 && character <= 0xF8FF; }

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library cannot start.");
  return library;
}

}  // namespace

Fonts::Fonts() : _library(NewLibrary(), &FT_Done_FreeType) {
  for (size_t i = 0; i < _faces.size(); ++i) {
    if (FT_New_Face(_library.get(), FontFiles[i], 0, &_faces[i]) != 0) {
      throw std::runtime_error(Format("Cannot read the font '{0}'.", FontFiles[i]));
    }
  }
}

Fonts::~Fonts() = default;

Fonts::Source Fonts::SourceOf(char32_t character, FontWeight weight) const {
  const bool isIcon = IsPrivateUse(character);
  FT_Face face = _faces[isIcon ? IconFace : static_cast<size_t>(weight)];
  const unsigned index = FT_Get_Char_Index(face, character);
  if (index != 0 || character == ReplacementCharacter) return {face, index, isIcon};
  return SourceOf(ReplacementCharacter, weight);
}

float Fonts::Advance(char32_t character, FontWeight weight) {
  const Source source = Current().SourceOf(character, weight);
  FT_Fixed units = 0;
  FT_Get_Advance(source.Face, source.Index, FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / static_cast<float>(source.Face->units_per_EM);
}

Texture& Fonts::OwnAtlas() {
  if (!_atlas) {
    _atlas = std::make_unique<Texture>(PixelSize(_atlasSide));
    std::ranges::fill(_atlas->Edit(), PackedColor(255, 255, 255, 0));
  }
  return *_atlas;
}

bool Fonts::RenewAtlasIfFull() {
  if (!_isFull) return false;
  _atlasSide = std::min(2 * _atlasSide, LargestAtlasSide);
  _atlas.reset();
  _glyphs.clear();
  _nextPlace = {};
  _rowHeight = 0;
  _isFull = false;
  return true;
}

Fonts::Glyph Fonts::Rasterised(char32_t character, FontWeight weight, int pixelSize,
                               int subpixelStep) {
  Fonts& self = Current();
  const uint64_t key =
      uint64_t(character) << 32 | pixelSize << 8 | static_cast<int>(weight) << 4 | subpixelStep;
  const auto [entry, isNew] = self._glyphs.try_emplace(key);
  if (isNew)
    entry->second = self.Rasterise(self.SourceOf(character, weight), pixelSize, subpixelStep);
  return entry->second;
}

Fonts::Glyph Fonts::Rasterise(const Source& source, int pixelSize, int subpixelStep) {
  constexpr int UnitsPerPixel = 64;
  FT_GlyphSlot slot = source.Face->glyph;
  // Light hinting snaps heights to the pixels and leaves widths alone.
  const int flags = FT_LOAD_NO_BITMAP | (source.IsIcon ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
  if (FT_Set_Pixel_Sizes(source.Face, 0, pixelSize) ||
      FT_Load_Glyph(source.Face, source.Index, flags))
    return {};

  // An icon fills the square above the baseline; lower it to the middle of the capitals.
  const float drop = source.IsIcon ? (1 - CapitalHeight) / 2 * static_cast<float>(pixelSize) : 0;
  FT_Outline_Translate(&slot->outline, subpixelStep * UnitsPerPixel / SubpixelSteps,
                       -std::lround(drop) * UnitsPerPixel);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

  const PixelSize size(slot->bitmap.width, slot->bitmap.rows);
  const std::optional<PixelSize> place = Reserve(size + 2 * Gutter);
  if (!place) return {};

  const std::span<PackedColor> pixels = OwnAtlas().Edit();
  for (int y = 0; y < size.y; ++y) {
    const unsigned char* coverage = slot->bitmap.buffer + (size.y - 1 - y) * slot->bitmap.pitch;
    const int first = (place->y + Gutter + y) * _atlasSide + place->x + Gutter;
    for (int x = 0; x < size.x; ++x) pixels[first + x].a = coverage[x];
  }

  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
  const auto side = static_cast<float>(_atlasSide);
  return {Rect{corner, corner + Vec2(size)}.Grown(Gutter),
          {Vec2(*place) / side, Vec2(*place + size + 2 * Gutter) / side}};
}

// Row by row.
std::optional<PixelSize> Fonts::Reserve(PixelSize size) {
  if (_nextPlace.x + size.x > _atlasSide) {
    _nextPlace = {0, _nextPlace.y + _rowHeight};
    _rowHeight = 0;
  }
  if (_nextPlace.x + size.x > _atlasSide || _nextPlace.y + size.y > _atlasSide) {
    _isFull = true;
    return std::nullopt;
  }
  const PixelSize place = _nextPlace;
  _nextPlace.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return place;
}

}  // namespace Kerbside
