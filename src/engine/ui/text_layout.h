#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/ui_rect.h"

namespace Kerbside {

class DrawList;

enum class Overflow {
  Spill,   // lines end only where the text says
  Wrap,    // also between words, and within a word that is too long
  Shrink,  // wraps, and makes the text smaller until it fits the box
};

struct TextStyle {
  float Size = 24;
  FontWeight Weight = FontWeight::Regular;
  // Where the text sits in its box: one of the Anchor points.
  Vec2 Alignment = Anchor::Centre;
  Overflow Fit = Overflow::Shrink;
  // In shares of the size: from baseline to baseline, and added between characters.
  float LineHeight = 1.3f;
  float Tracking = 0;

  bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text set in a box whose origin is its bottom left corner. Invalid bytes become
// replacement marks. It keeps its memory from one text to the next.
class TextLayout {
 public:
  void Set(std::string_view text, const TextStyle& style, Vec2 box);

  // Glyphs are rasterised for `canvasScale` pixels a unit, and land on whole pixels unless the list
  // turns or scales them further.
  void Paint(DrawList& list, Color color, float canvasScale) const;

  // What the lines take up.
  Rect Extent() const { return _extent; }
  float FontSize() const { return _style.Size; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  // The line's box, without width, in front of the character that starts at this byte.
  Rect CaretAt(size_t byte) const;
  size_t ByteNearest(Vec2 point) const;

 private:
  // The last one stands for the end of the text.
  struct Character {
    char32_t Code;
    size_t Byte;
    float Advance;  // in shares of the size
    Vec2 Pen;
  };

  struct Line {
    size_t First;
    size_t End;
    float Width;  // in shares of the size, without the blanks at its end
  };

  // Returns false when a word had to be split.
  bool BreakLines(float width);
  void PlaceLines(Vec2 box);
  float Height() const;

  TextStyle _style;
  std::vector<Character> _characters;
  std::vector<Line> _lines;
  Rect _extent;
};

}  // namespace Kerbside
