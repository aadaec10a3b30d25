/*
 * Decodes a UTF-8 string into characters with advances, breaks them into lines and gives each
 * character a pen position in the box. Set does this in one pass and leaves the result in the
 * members; painting and the two caret queries only read it. Widths are kept in shares of the font
 * size, so trying a smaller size breaks the lines anew without measuring again. Set has to run
 * before either caret query, as both count on the newline it appends.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"

namespace Kerbside {
namespace {

// A step is taken while the size is above this share, so the last one can land below it: 24 may
// end at about 11.4, after twelve steps.
constexpr float SmallestShrink = 0.5f;
constexpr float ShrinkStep = 0.94f;
// Larger text is drawn from glyphs of this size, so that no text can swamp the atlas.
constexpr float LargestGlyph = 320;
// Larger glyphs need no places between pixels to look evenly spaced.
constexpr float LargestSubpixelGlyph = 40;

bool IsBlank(char32_t code) { return code <= U' '; }

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  _style = style;
  _characters.clear();
  for (std::string_view rest = text; !rest.empty();) {
    const size_t byte = text.size() - rest.size();
    const char32_t code = TakeCharacter(rest);
    // A tab is as wide as a space. Other control characters stay in the list for their byte, but
    // take no room.
    const bool takesRoom = code >= U' ' || code == U'\t';
    const float advance =
        takesRoom ? Fonts::Advance(std::max(code, U' '), style.Weight) + style.Tracking : 0;
    _characters.push_back({code, byte, advance});
  }
  // Gives an empty text one line, gives the caret a place after the last character, and ends the
  // inner loop of BreakLines.
  _characters.push_back({U'\n', text.size(), 0});

  const float width = style.Fit == Overflow::Spill ? std::numeric_limits<float>::max() : box.x;
  while (true) {
    const bool keepsWordsWhole = BreakLines(width / _style.Size);
    const bool fits = keepsWordsWhole && (_lines.size() == 1 || Height() <= box.y);
    if (fits || style.Fit != Overflow::Shrink || !(_style.Size > style.Size * SmallestShrink))
      break;
    _style.Size *= ShrinkStep;
  }
  PlaceLines(box);
}

// With a width of 5 and advances of 1, "ab cde" overflows at the e and falls back to just after
// the blank, so the first line holds three characters and has a Width of 2.
bool TextLayout::BreakLines(float width) {
  constexpr float Tolerance = 1e-3f;
  bool keepsWordsWhole = true;
  _lines.clear();
  for (size_t first = 0; first < _characters.size(); first = _lines.back().End) {
    Line line{first, first, 0};
    Line toLastBlank = line;
    for (float pen = 0;;) {
      const Character& character = _characters[line.End];
      pen += character.Advance;
      if (!IsBlank(character.Code)) {
        // Blanks are not tested, so they may hang over the edge. A line's first character is
        // accepted at any width, or the outer loop would never advance.
        if (pen - _style.Tracking > width + Tolerance && line.End > first) {
          if (toLastBlank.End > first) line = toLastBlank;
          keepsWordsWhole &= toLastBlank.End > first;
          break;
        }
        line.Width = pen - _style.Tracking;
      }
      ++line.End;
      if (character.Code == U'\n') break;
      if (IsBlank(character.Code)) toLastBlank = line;
    }
    _lines.push_back(line);
  }
  return keepsWordsWhole;
}

float TextLayout::Height() const {
  return static_cast<float>(_lines.size()) * _style.LineHeight * _style.Size;
}

void TextLayout::PlaceLines(Vec2 box) {
  const float lineHeight = _style.LineHeight * _style.Size;
  const float bottom = (box.y - Height()) * _style.Alignment.y;
  _extent = {{std::numeric_limits<float>::max(), bottom},
             {std::numeric_limits<float>::lowest(), bottom + Height()}};

  // The capitals stand in the middle of their line.
  Vec2 pen(0, _extent.Max.y - (lineHeight + Fonts::CapitalHeight * _style.Size) / 2);
  for (const Line& line : _lines) {
    pen.x = (box.x - line.Width * _style.Size) * _style.Alignment.x;
    _extent.Min.x = std::min(_extent.Min.x, pen.x);
    _extent.Max.x = std::max(_extent.Max.x, pen.x + line.Width * _style.Size);
    for (size_t i = line.First; i < line.End; ++i) {
      _characters[i].Pen = pen;
      pen.x += _characters[i].Advance * _style.Size;
    }
    pen.y -= lineHeight;
  }
}

void TextLayout::Paint(DrawList& list, Color color, float canvasScale) const {
  const float wantedSize = _style.Size * canvasScale;
  if (!(wantedSize >= 1)) return;
  const float pixelSize = std::min(std::round(wantedSize), LargestGlyph);
  const PlaneTransform toScreen = list.ToScreen;
  // Glyph pixels then match screen pixels, so pens can be snapped. Otherwise the raster is scaled
  // to the wanted size.
  const bool isCrisp = toScreen.IsUpright() && wantedSize <= LargestGlyph &&
                       glm::distance(Vec2(toScreen.X.x, toScreen.Y.y), Vec2(canvasScale)) < 1e-4f;
  const float steps = isCrisp && pixelSize <= LargestSubpixelGlyph ? Fonts::SubpixelSteps : 1;
  const float unitsPerPixel = _style.Size / pixelSize;

  for (const Character& character : _characters) {
    if (IsBlank(character.Code)) continue;
    int step = 0;
    if (isCrisp) {
      const Vec2 pen = toScreen.Apply(character.Pen);
      // Rounding before the split keeps the step below SubpixelSteps: with 4 steps, 10.3 becomes
      // pixel 10 and step 1, and 10.9 becomes pixel 11 and step 0.
      const float x = std::round(pen.x * steps) / steps;
      step = static_cast<int>((x - std::floor(x)) * Fonts::SubpixelSteps);
      list.ToScreen = {.Origin = {std::floor(x), std::round(pen.y)}};
    } else {
      list.ToScreen =
          toScreen * PlaneTransform{{unitsPerPixel, 0}, {0, unitsPerPixel}, character.Pen};
    }
    const Fonts::Glyph glyph =
        Fonts::Rasterised(character.Code, _style.Weight, static_cast<int>(pixelSize), step);
    list.Stamp(glyph.Pixels, Fonts::Atlas(), glyph.Uv, color);
  }
  list.ToScreen = toScreen;
}

// A byte inside a character finds the next character, and one past the text finds its end.
Rect TextLayout::CaretAt(size_t byte) const {
  const auto character = std::ranges::lower_bound(_characters, byte, {}, &Character::Byte);
  const Vec2 pen = character == _characters.end() ? _characters.back().Pen : character->Pen;
  const Vec2 middle = pen + Vec2(0, Fonts::CapitalHeight * _style.Size / 2);
  const Vec2 half(0, _style.LineHeight * _style.Size / 2);
  return {middle - half, middle + half};
}

// Height is compared before x, so the nearest line wins first and then the nearest pen within it.
size_t TextLayout::ByteNearest(Vec2 point) const {
  const auto distance = [&](const Character& character) {
    const Vec2 offset =
        glm::abs(character.Pen + Vec2(0, Fonts::CapitalHeight * _style.Size / 2) - point);
    return std::pair(offset.y, offset.x);
  };
  return std::ranges::min_element(_characters, {}, distance)->Byte;
}

}  // namespace Kerbside
