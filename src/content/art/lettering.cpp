/*
 * Writes text as strokes on a face. The whole line is measured in grid units first, which gives
 * one scale and a centred origin. Then each letter's path is walked point by point, drawing a
 * stroke between neighbours, and the origin moves on by one advance. Characters without a path
 * draw nothing but still move it.
 */
#include "content/art/lettering.h"

namespace Kerbside {
namespace {

// A letter is drawn on a grid 4 wide and 6 high. Each pair of digits is a point; a blank lifts the
// pen.
constexpr std::string_view Letters[] = {"002640 1232",
                                        "00063645443342413000 0333",
                                        "461605011040",
                                        "00063645413000",
                                        "46060040 0333",
                                        "460600 0333",
                                        "4616050110404323",
                                        "0006 4640 0343",
                                        "2026 1636 1030",
                                        "4641301001",
                                        "0006 460340",
                                        "060040",
                                        "0006224640",
                                        "00064046",
                                        "100105163645413010",
                                        "00063645443303",
                                        "100105163645413010 2240",
                                        "00063645443303 2340",
                                        "46160504133342413000",
                                        "0646 2620",
                                        "060110304146",
                                        "062046",
                                        "0610243046",
                                        "0046 0640",
                                        "062346 2320",
                                        "06460040"};
constexpr Vec2 Grid{4, 6};
constexpr float Advance = 6.2f;
constexpr float Pen = 1;

}  // namespace

void AddLettering(MeshBuilder& mesh, const Face& face, std::string_view text, const Rect& room,
                  float out) {
  // The last letter adds only its own width, so two letters take 6.2 + 4 = 10.2 units. The text
  // must not be empty, since size() - 1 is unsigned.
  const Vec2 extent(Advance * static_cast<float>(text.size() - 1) + Grid.x, Grid.y);
  // Strokes reach half a pen beyond their points on every side, so a full pen is added. Two
  // letters in a room of 22.4 by 7 fit 2 times across but once in height, and the scale is 1.
  const Vec2 fits = room.Size() / (extent + Pen);
  const float scale = std::min(fits.x, fits.y);
  Vec2 origin = room.Centre() - extent * scale / 2.0f;
  for (const char letter : text) {
    std::string_view path = letter >= 'A' && letter <= 'Z' ? Letters[letter - 'A'] : "";
    const auto point = [&](size_t at) {
      return origin + Vec2(path[at] - '0', path[at + 1] - '0') * scale;
    };
    // Two points take four characters. Dropping two keeps the end of a stroke as the start of the
    // next. At a blank, three go: in "40 1232" the pen leaves 40 and starts afresh at 12.
    while (path.size() >= 4) {
      const bool isLifted = path[2] == ' ';
      if (!isLifted) face.Stroke(mesh, point(0), point(2), Pen * scale, out);
      path.remove_prefix(isLifted ? 3 : 2);
    }
    origin.x += Advance * scale;
  }
}

}  // namespace Kerbside
