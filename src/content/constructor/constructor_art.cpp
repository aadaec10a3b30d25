/*
 * Paints the garage's icons, cursors, swatches and dials in code, and sets the styles of its shop.
 * Shapes are distance functions with bounds, cut and merged, then painted in order, so that later
 * paint covers earlier paint. An emblem function turns a Frame into a list of Pieces, which
 * DrawIcon and DrawCursor pass to PaintEmblem, so one emblem serves at both sizes. Both dials come
 * from PaintDial, fed with a DialScale each. The textures sit in function statics, painted at the
 * first call and shared from then on, while the styles are built anew on each call.
 */
#include "content/constructor/constructor_art.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/flat_picture.h"
#include "engine/ui/fonts.h"
#include "engine/ui/lettered_picture.h"
#include "engine/ui/theme.h"

namespace Kerbside::ConstructorArt {
namespace {

// Not quite opaque, so a little of what lies beneath shows through the rim.
constexpr Color Outline = Rgb(0x07080F, 0.9f);
constexpr int IconSide = 40;    // pixels, to sit inside a 50 pixel cell with its padding
constexpr int CursorSide = 32;  // pixels
constexpr int SwatchSide = 26;  // pixels, inside a 30 pixel cell

// A square of a picture, in which an emblem is drawn in shares of its side from the bottom left.
struct Frame {
  Rect Area;

  // In the icon's frame, which runs from 3 to 37, At(0.5, 0.5) is 3 + 0.5 * 34 = 20 on both axes.
  Vec2 At(float x, float y) const { return Area.Min + Vec2(x, y) * Area.Size(); }
  // Measured by the width alone, so the area has to be square for lengths and positions to agree.
  float Length(float share) const { return share * Area.Size().x; }
  Rect Box(float left, float bottom, float right, float top) const {
    return {At(left, bottom), At(right, top)};
  }
};

// The distance is negative inside a shape, so taking the margin off moves the edge outwards by
// that much. Holes shrink by the same amount. The bounds must grow along with it, or they would no
// longer hold the whole shape.
FlatShape Grown(const FlatShape& shape, float margin) {
  return {shape.Bounds.Grown(margin),
          [distance = shape.Distance, margin](Vec2 point) { return distance(point) - margin; }};
}

// A point is in the union when it is in either shape, which is what the smaller of two distances
// tells. The bounds are the smallest box round both.
FlatShape Joined(const FlatShape& a, const FlatShape& b) {
  return {{glm::min(a.Bounds.Min, b.Bounds.Min), glm::max(a.Bounds.Max, b.Bounds.Max)},
          [a = a.Distance, b = b.Distance](Vec2 point) { return std::min(a(point), b(point)); }};
}

// A band of a ring, from `from` to `to` degrees clockwise from straight up.
FlatShape Arc(Vec2 centre, float inner, float outer, float from, float to) {
  // The ring is cut to its angles by a wedge: a polygon that starts at the centre and follows the
  // arc a little outside it.
  std::vector<Vec2> wedge{centre};
  // One step for each 5 degrees or part of them, and never fewer than two. From 52 to 115 degrees
  // is 63 / 5 = 12.6, so 13 steps.
  const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / 5)));
  for (int i = 0; i <= steps; ++i) {
    // Already turned into radians here, as sin and cos need it.
    const float degrees = glm::radians(glm::mix(from, to, static_cast<float>(i) / steps));
    // The chords between these points cut inside their circle, by about a thousandth of its radius
    // at 5 degrees a step. The 2 pixels more keep them clear of the outer edge, which stays round.
    wedge.push_back(centre + Vec2(std::sin(degrees), std::cos(degrees)) * (outer + 2));
  }
  return FlatShape::Disc(centre, outer)
      .Without(FlatShape::Disc(centre, inner))
      .Within(FlatShape::Polygon(std::move(wedge)));
}

// Clockwise from straight up, as a needle turns on screen.
Vec2 Towards(float degrees) {
  // Sine gives x and cosine y, so 0 is (0, 1), straight up, and 90 is (1, 0), to the right. Angles
  // past 360 simply come round again, which the dials make use of.
  const float radians = glm::radians(degrees);
  return {std::sin(radians), std::cos(radians)};
}

// One shape in one colour. Its place in the emblem's list is its depth, the last on top.
struct Piece {
  FlatShape Shape;
  Color Paint;
};

// Each piece with a dark rim, so that the emblem reads on a dark button and on the accent alike.
void PaintEmblem(FlatPicture& picture, const std::vector<Piece>& pieces, float rim) {
  // Rim and fill are painted piece by piece, so the rim of a later piece also darkens the edge
  // where it crosses an earlier one. The rim is in pixels, not in shares of the frame.
  for (const auto& [shape, paint] : pieces) {
    picture.Paint(Grown(shape, rim), Outline).Paint(shape, paint);
  }
}

// The body is cut before it is added to the list, so its rim also runs round the windows and the
// wheel arches.
std::vector<Piece> CarEmblem(const Frame& f) {
  const Vec2 wheels[] = {f.At(0.27f, 0.3f), f.At(0.73f, 0.3f)};
  FlatShape body = FlatShape::Polygon(
      {f.At(0.04f, 0.3f), f.At(0.05f, 0.5f), f.At(0.22f, 0.56f), f.At(0.35f, 0.74f),
       f.At(0.66f, 0.74f), f.At(0.8f, 0.56f), f.At(0.95f, 0.5f), f.At(0.96f, 0.3f)},
      f.Length(0.03f));
  body = body.Without(FlatShape::Polygon({f.At(0.3f, 0.59f), f.At(0.38f, 0.69f), f.At(0.48f, 0.69f),
                                          f.At(0.48f, 0.59f)}))
             .Without(FlatShape::Polygon(
                 {f.At(0.53f, 0.59f), f.At(0.53f, 0.69f), f.At(0.64f, 0.69f), f.At(0.73f, 0.59f)}));
  std::vector<Piece> pieces;
  // The arches have a radius of 0.15 and the tyres one of 0.12. That leaves a gap of 0.03, about 1
  // pixel in an icon, which the rims fill with dark.
  for (const Vec2& wheel : wheels) body = body.Without(FlatShape::Disc(wheel, f.Length(0.15f)));
  pieces.push_back({body, Theme::Ink});
  for (const Vec2& wheel : wheels) {
    pieces.push_back(
        {FlatShape::Disc(wheel, f.Length(0.12f)).Without(FlatShape::Disc(wheel, f.Length(0.055f))),
         Theme::Ink});
    pieces.push_back({FlatShape::Disc(wheel, f.Length(0.04f)), Theme::Accent});
  }
  return pieces;
}

std::vector<Piece> SpringEmblem(const Frame& f) {
  std::vector<Piece> pieces{
      {FlatShape::Box(f.Box(0.41f, 0.14f, 0.59f, 0.6f), f.Length(0.02f)), Theme::Accent},
      {FlatShape::Bar(f.At(0.5f, 0.6f), f.At(0.5f, 0.86f), f.Length(0.07f)), Theme::Ink},
      {FlatShape::Bar(f.At(0.28f, 0.88f), f.At(0.72f, 0.88f), f.Length(0.09f)), Theme::Ink},
      {FlatShape::Disc(f.At(0.5f, 0.11f), f.Length(0.08f))
           .Without(FlatShape::Disc(f.At(0.5f, 0.11f), f.Length(0.035f))),
       Theme::Ink}};
  // The coils go in after the rod and the plate, and so lie over them. Their left ends are at
  // 0.22, 0.34, 0.46, 0.58 and 0.7, and each rises by 0.07 to the right, so the last ends at 0.77,
  // under the plate at 0.88.
  for (int turn = 0; turn < 5; ++turn) {
    const float low = 0.22f + 0.12f * static_cast<float>(turn);
    pieces.push_back(
        {FlatShape::Bar(f.At(0.26f, low), f.At(0.74f, low + 0.07f), f.Length(0.065f)), Theme::Ink});
  }
  return pieces;
}

std::vector<Piece> EngineEmblem(const Frame& f) {
  FlatShape block = FlatShape::Box(f.Box(0.24f, 0.22f, 0.78f, 0.64f), f.Length(0.03f));
  // Three slots, from 0.33, 0.46 and 0.59, each 0.07 wide. The last ends at 0.66, well inside the
  // block's right side at 0.78.
  for (int bore = 0; bore < 3; ++bore) {
    const float left = 0.33f + 0.13f * static_cast<float>(bore);
    block = block.Without(FlatShape::Box(f.Box(left, 0.31f, left + 0.07f, 0.55f), f.Length(0.02f)));
  }
  return {{FlatShape::Box(f.Box(0.3f, 0.12f, 0.72f, 0.22f), f.Length(0.02f)), Theme::Ink},
          {FlatShape::Box(f.Box(0.07f, 0.34f, 0.24f, 0.54f), f.Length(0.02f)), Theme::Ink},
          {FlatShape::Polygon(
               {f.At(0.78f, 0.26f), f.At(0.78f, 0.6f), f.At(0.93f, 0.53f), f.At(0.93f, 0.33f)},
               f.Length(0.015f)),
           Theme::Ink},
          {block, Theme::Ink},
          {FlatShape::Box(f.Box(0.28f, 0.64f, 0.74f, 0.76f), f.Length(0.02f)), Theme::Ink},
          {FlatShape::Box(f.Box(0.41f, 0.76f, 0.61f, 0.9f), f.Length(0.03f)), Theme::Accent}};
}

std::vector<Piece> WrenchEmblem(const Frame& f) {
  // The bar taken out runs to the upper right, past the frame's corner, so the jaw is open at that
  // end.
  const FlatShape head =
      FlatShape::Disc(f.At(0.71f, 0.71f), f.Length(0.19f))
          .Without(FlatShape::Bar(f.At(0.74f, 0.74f), f.At(1.05f, 1.05f), f.Length(0.14f)));
  const FlatShape tail = FlatShape::Disc(f.At(0.2f, 0.2f), f.Length(0.12f))
                             .Without(FlatShape::Disc(f.At(0.2f, 0.2f), f.Length(0.05f)));
  const FlatShape handle = FlatShape::Bar(f.At(0.25f, 0.25f), f.At(0.64f, 0.64f), f.Length(0.13f));
  // Handle, head and tail are joined into one piece, so that a single rim goes round the whole
  // wrench. As separate pieces they would show dark seams where they meet.
  return {
      {Joined(Joined(handle, head), tail), Theme::Ink},
      {FlatShape::Bar(f.At(0.33f, 0.36f), f.At(0.55f, 0.58f), f.Length(0.035f)), Theme::Accent}};
}

std::vector<Piece> DoorEmblem(const Frame& f) {
  const FlatShape door = FlatShape::Polygon({f.At(0.14f, 0.1f), f.At(0.14f, 0.84f),
                                             f.At(0.5f, 0.72f), f.At(0.5f, 0.2f)},
                                            f.Length(0.02f))
                             .Without(FlatShape::Polygon({f.At(0.2f, 0.52f), f.At(0.2f, 0.76f),
                                                          f.At(0.44f, 0.67f), f.At(0.44f, 0.5f)}));
  // An arc about the hinge, its head at the upper end: the door swings open.
  const Vec2 hinge = f.At(0.14f, 0.4f);
  const float reach = f.Length(0.58f);
  // Towards(50) is about (0.77, 0.64), so with a reach of 0.58 the base of the arrowhead is near
  // (0.58, 0.77) in the frame.
  const Vec2 head = hinge + Towards(50) * reach;
  // Square to the radius at 50 degrees and pointing anticlockwise, the way the angle falls. The
  // head therefore points away from the arc, which runs clockwise from 52 to 115. The 50 here has
  // to match the one in Towards.
  const Vec2 ahead = Vec2(-std::cos(glm::radians(50.0f)), std::sin(glm::radians(50.0f)));
  const Vec2 across = Towards(50) * f.Length(0.1f);
  return {{door, Theme::Ink},
          {FlatShape::Bar(f.At(0.34f, 0.43f), f.At(0.44f, 0.41f), f.Length(0.05f)), Theme::Accent},
          {Arc(hinge, reach - f.Length(0.035f), reach + f.Length(0.035f), 52, 115), Theme::Accent},
          {FlatShape::Polygon({head + ahead * f.Length(0.15f), head + across, head - across}),
           Theme::Accent}};
}

std::vector<Piece> SprayEmblem(const Frame& f) {
  // Kept apart because the coloured band is cut to it with Within: the band is drawn wider than
  // the can, and so ends exactly at its sides.
  const FlatShape can = FlatShape::Box(f.Box(0.18f, 0.05f, 0.54f, 0.64f), f.Length(0.06f));
  std::vector<Piece> pieces{
      {can, Theme::Ink},
      {FlatShape::Box(f.Box(0.1f, 0.28f, 0.62f, 0.44f)).Within(can), Theme::Accent},
      {FlatShape::Box(f.Box(0.25f, 0.63f, 0.47f, 0.74f), f.Length(0.03f)), Theme::Ink},
      {FlatShape::Box(f.Box(0.3f, 0.74f, 0.42f, 0.84f), f.Length(0.015f)), Theme::Accent}};
  // The centre of each drop in x and y and its radius in z, all in shares of the frame.
  constexpr Vec3 Drops[] = {{0.6f, 0.86f, 0.04f},   {0.71f, 0.93f, 0.035f}, {0.73f, 0.8f, 0.04f},
                            {0.84f, 0.89f, 0.035f}, {0.86f, 0.75f, 0.035f}, {0.64f, 0.72f, 0.03f},
                            {0.95f, 0.95f, 0.03f},  {0.95f, 0.82f, 0.03f}};
  for (const Vec3& drop : Drops) {
    pieces.push_back({FlatShape::Disc(f.At(drop.x, drop.y), f.Length(drop.z)), Theme::Accent});
  }
  return pieces;
}

using Emblem = std::vector<Piece> (*)(const Frame&);

// A margin of 3 pixels leaves a frame of 34, and the rim of 1.6 pixels fits in that margin even
// round a piece that touches the frame's edge.
SharedTexture DrawIcon(Emblem emblem) {
  FlatPicture picture({IconSide, IconSide});
  PaintEmblem(picture, emblem({{{3, 3}, {IconSide - 3, IconSide - 3}}}), 1.6f);
  return picture.Finish();
}

SharedTexture DrawCursor(Emblem badge) {
  constexpr float Top = CursorSide;
  // Pictures have their y going up, while the arrow is given from the top left. The tip at (1.5,
  // 1.5) becomes (1.5, 30.5).
  const auto down = [&](float x, float y) { return Vec2(x, Top - y); };
  const FlatShape arrow =
      FlatShape::Polygon({down(1.5f, 1.5f), down(1.5f, 21), down(6.3f, 16.6f), down(9.8f, 24.6f),
                          down(12.9f, 23.3f), down(9.5f, 15.4f), down(15.8f, 15.4f)});
  FlatPicture picture({CursorSide, CursorSide});
  picture.Paint(Grown(arrow, 1.4f), Outline).Paint(arrow, Colors::White, Rgb(0xD8DAE8));
  // With the rim's radius of 8.6 the badge spans 14.4 to 31.6 across and 0.4 to 17.6 up, which
  // just fits the 32 pixels.
  const Vec2 middle{23, 9};
  picture.Paint(FlatShape::Disc(middle, 8.6f), Outline)
      .Paint(FlatShape::Disc(middle, 7.6f), Theme::Raised)
      .Paint(FlatShape::Disc(middle, 7.6f).Without(FlatShape::Disc(middle, 6.6f)), Theme::Accent);
  // An empty rectangle at the middle, grown by 5.4, is a square of 10.8 pixels. Its corners lie
  // 5.4 * 1.414 = 7.6 from the middle, on the edge of the disc, so an emblem cannot leave the
  // badge. The rim is thinner than an icon's, as the emblem is a third of the size.
  PaintEmblem(picture, badge({Rect{middle, middle}.Grown(5.4f)}), 0.6f);
  return picture.Finish();
}

SharedTexture PaintSwatch(Color paint) {
  const Rect whole{{0, 0}, {SwatchSide, SwatchSide}};
  const Rect inside = whole.Grown(-2);
  // The factors scale the opacity as well as the colour. The brighter shade is cut back to 1 in
  // each channel, as 0.9 * 1.18 would come to 1.06, and the darker one has its opacity set to 1
  // again.
  return FlatPicture({SwatchSide, SwatchSide})
      .Paint(FlatShape::Box(whole.Grown(-0.5f), 6), Rgb(0xE8E6F2, 0.85f), Rgb(0x8A8CA4, 0.85f))
      .Paint(FlatShape::Box(inside, 4.5f), glm::min(paint * 1.18f, Color(1)),
             WithOpacity(paint * 0.8f, 1))
      .Paint(
          FlatShape::Box(
              {{inside.Min.x + 3, inside.Max.y - 6}, {inside.Max.x - 3, inside.Max.y - 3}}, 1.5f),
          Rgb(0xFFFFFF, 0.28f))
      .Finish();
}

// Writes a line in the engine's typeface, its capitals centred on `middle`.
void WriteCentred(LetteredPicture& picture, std::string_view text, float size, FontWeight weight,
                  Vec2 middle, Color ink) {
  // The y handed on is half a capital's height below the middle, where the letters stand, so that
  // capitals and figures reach equally far above and below it.
  picture.WriteCentred(text, weight, size, {middle.x, middle.y - Fonts::CapitalHeight * size / 2},
                       ink);
}

// Where a dial's needle rests, pointing left and turned 45 degrees back: clockwise from up.
constexpr float ScaleStart = 225;

// What sets one dial apart from another. Steps and TicksPerStep must be above zero, since
// PaintDial divides by them. The captions are views that own no text, so what they point to must
// last until the dial is painted.
struct DialScale {
  int Side;          // pixels
  float Sweep;       // degrees
  int Steps;         // between the figures
  int FigureStep;    // what each step adds to the figure
  int TicksPerStep;  // the short marks between two figures, and one
  float FigureSize;  // pixels
  float RedFrom;     // share of the scale from which it is red; 1 for none
  std::vector<std::pair<std::string_view, Vec2>>
      Captions;  // in shares of the radius from the middle
};

SharedTexture PaintDial(const DialScale& scale) {
  const float radius = static_cast<float>(scale.Side) / 2;
  const Vec2 middle(radius);
  const auto ring = [&](float inner, float outer) {
    return FlatShape::Disc(middle, outer * radius).Without(FlatShape::Disc(middle, inner * radius));
  };
  // Left to run past 360, because Arc needs its end to be greater than its start. The tachometer
  // goes from 225 to 410, which is 50 degrees on the dial.
  const auto angleOf = [&](float share) { return ScaleStart + share * scale.Sweep; };

  LetteredPicture picture({scale.Side, scale.Side});
  picture.Paint(FlatShape::Disc(middle, radius - 0.5f), Rgb(0x6A6F8E), Rgb(0x1A1C2C))
      .Paint(FlatShape::Disc(middle, radius * 0.93f), Rgb(0x1E2136), Rgb(0x0B0C17))
      .Paint(ring(0.905f, 0.93f), WithOpacity(Theme::Accent, 0.45f))
      .Paint(Arc(middle, radius * 0.8f, radius * 0.825f, angleOf(0), angleOf(1)),
             WithOpacity(Theme::MutedInk, 0.7f));
  if (scale.RedFrom < 1) {
    picture.Paint(Arc(middle, radius * 0.77f, radius * 0.86f, angleOf(scale.RedFrom), angleOf(1)),
                  Rgb(0xE8483A));
  }

  // The speedometer has 9 * 2 = 18 spaces between marks, of 15 degrees and 10 km/h each. The loop
  // runs up to and including the last, so that both ends of the scale are marked.
  const int ticks = scale.Steps * scale.TicksPerStep;
  for (int tick = 0; tick <= ticks; ++tick) {
    const Vec2 towards = Towards(angleOf(static_cast<float>(tick) / static_cast<float>(ticks)));
    const bool isMajor = tick % scale.TicksPerStep == 0;
    const Vec2 span = isMajor ? Vec2(0.72f, 0.88f) : Vec2(0.78f, 0.86f);
    picture.Paint(FlatShape::Bar(middle + towards * span.x * radius,
                                 middle + towards * span.y * radius, isMajor ? 3.2f : 1.4f),
                  isMajor ? Theme::Ink : Theme::MutedInk);
  }
  for (int step = 0; step <= scale.Steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(scale.Steps);
    // Strictly greater, so the figure at which the red begins keeps the usual ink. With RedFrom at
    // 5 / 6 the 5 is light and only the 6 is red.
    const bool isRed = share > scale.RedFrom;
    WriteCentred(picture, std::to_string(step * scale.FigureStep), scale.FigureSize,
                 FontWeight::Bold, middle + Towards(angleOf(share)) * 0.58f * radius,
                 isRed ? Rgb(0xFF6A5A) : Theme::Ink);
  }
  for (const auto& [caption, place] : scale.Captions) {
    WriteCentred(picture, caption, radius * 0.12f, FontWeight::Medium, middle + place * radius,
                 Theme::MutedInk);
  }
  return picture.Finish();
}

SharedTexture PaintPointer() {
  constexpr float Side = 256;
  constexpr Vec2 Middle(Side / 2);
  // The tip lies 112 pixels left of the middle and the tail 26 to the right, with the widest part
  // at the middle, about which it is turned. The offset moves the whole outline for the shadow.
  const auto needle = [&](Vec2 offset) {
    return FlatShape::Polygon({Middle + offset + Vec2(-112, 0), Middle + offset + Vec2(0, -5.5f),
                               Middle + offset + Vec2(26, -3.5f), Middle + offset + Vec2(26, 3.5f),
                               Middle + offset + Vec2(0, 5.5f)},
                              1);
  };
  // The shadow goes first and the hub last, to cover the middle of the needle. The shadow is part
  // of the picture, so it turns with the needle.
  return FlatPicture({256, 256})
      .Paint(needle({3, -3}), Rgb(0x000000, 0.35f))
      .Paint(needle({}), Rgb(0xFF7A4E), Rgb(0xD0381F))
      .Paint(FlatShape::Bar(Middle + Vec2(-104, 0.8f), Middle + Vec2(-8, 1.6f), 1.4f),
             Rgb(0xFFD2B8, 0.7f))
      .Paint(FlatShape::Disc(Middle, 15), Rgb(0x5E6280), Rgb(0x1A1C2C))
      .Paint(FlatShape::Disc(Middle, 15).Without(FlatShape::Disc(Middle, 12.5f)), Rgb(0x9096B4))
      .Paint(FlatShape::Disc(Middle, 4), Theme::Accent)
      .Finish();
}

}  // namespace

SharedTexture BodyIcon() {
  static const SharedTexture picture = DrawIcon(&CarEmblem);
  return picture;
}

SharedTexture SuspensionIcon() {
  static const SharedTexture picture = DrawIcon(&SpringEmblem);
  return picture;
}

SharedTexture EngineIcon() {
  static const SharedTexture picture = DrawIcon(&EngineEmblem);
  return picture;
}

SharedTexture MountIcon() {
  static const SharedTexture picture = DrawIcon(&WrenchEmblem);
  return picture;
}

SharedTexture TuneIcon() {
  static const SharedTexture picture = DrawIcon(&DoorEmblem);
  return picture;
}

SharedTexture PaintIcon() {
  static const SharedTexture picture = DrawIcon(&SprayEmblem);
  return picture;
}

// Drawn from the same emblem as MountIcon, as the other two cursors are from those of their tools,
// so a change to an emblem shows in both.
SharedTexture MountCursor() {
  static const SharedTexture picture = DrawCursor(&WrenchEmblem);
  return picture;
}

SharedTexture TuneCursor() {
  static const SharedTexture picture = DrawCursor(&DoorEmblem);
  return picture;
}

SharedTexture PaintCursor() {
  static const SharedTexture picture = DrawCursor(&SprayEmblem);
  return picture;
}

std::span<const Color> BodyColors() {
  // Static, because the span that is returned only points at the array.
  static constexpr Color Paints[] = {Rgb(0xC8302C), Rgb(0xF08A24), Rgb(0xF2C230), Rgb(0x2E8B57),
                                     Rgb(0x2F5FB8), Rgb(0xECECF0), Rgb(0x9EA2AC), Rgb(0x1E1F26)};
  return Paints;
}

const std::vector<SharedTexture>& BodyColorSwatches() {
  static const std::vector<SharedTexture> swatches = [] {
    std::vector<SharedTexture> made;
    for (const Color& paint : BodyColors()) made.push_back(PaintSwatch(paint));
    return made;
  }();
  return swatches;
}

// Nine steps of 20 reach 180 and take 30 degrees each, so 90 km/h is straight up: 225 + 135 = 360.
// RedFrom at 1 leaves out the red band.
SharedTexture Speedometer() {
  static const SharedTexture picture = PaintDial({.Side = 250,
                                                  .Sweep = 270,
                                                  .Steps = 9,
                                                  .FigureStep = 20,
                                                  .TicksPerStep = 2,
                                                  .FigureSize = 19,
                                                  .RedFrom = 1,
                                                  .Captions = {{"km/h", {0, -0.42f}}}});
  return picture;
}

// The scale ends at 50 degrees, so the right side of the dial below that is free for the captions.
// Each of the six steps has four spaces, which puts a mark at every 250 revolutions.
SharedTexture Tahometer() {
  static const SharedTexture picture =
      PaintDial({.Side = 200,
                 .Sweep = 185,
                 .Steps = 6,
                 .FigureStep = 1,
                 .TicksPerStep = 4,
                 .FigureSize = 20,
                 .RedFrom = 5.0f / 6,
                 .Captions = {{"x1000", {0.5f, 0.16f}}, {"rpm", {0.5f, -0.02f}}}});
  return picture;
}

SharedTexture Pointer() {
  static const SharedTexture picture = PaintPointer();
  return picture;
}

GuiStyle PartRowStyle() {
  GuiStyle style;
  style.Normal = {
      .Fill = WithOpacity(Theme::Panel, 0.94f), .TextColor = Theme::Ink, .Edge = Theme::Edge};
  style.Hovered = {
      .Fill = Theme::Raised, .TextColor = Theme::Accent, .Edge = WithOpacity(Theme::Accent, 0.55f)};
  // Copied from Hovered, so these two lines must come after it is set.
  style.Pressed = style.Hovered;
  style.On = style.Hovered;
  style.FontSize = 13;
  style.Alignment = GuiAnchor::MiddleLeft;
  style.Radius = 4;
  style.Padding = 4;
  return style;
}

GuiStyle DescriptionStyle() {
  GuiStyle style;
  style.Normal = {.TextColor = Theme::Ink};
  // The text does not react to the pointer: each state is a copy of Normal, which must be set
  // first.
  style.Hovered = style.Pressed = style.On = style.Normal;
  style.FontSize = 17;
  style.WordWrap = true;
  style.Alignment = GuiAnchor::UpperLeft;
  style.Padding = 6;
  return style;
}

GuiStyle ShopBackdropStyle() {
  GuiStyle style;
  style.Normal = {.TextColor = Theme::Accent};
  style.Hovered = style.Pressed = style.On = style.Normal;
  style.FontSize = 22;
  style.IsBold = true;
  // Under the "GARAGE" button, at the right: in the middle the group grid would cover it on a
  // narrow screen.
  style.Alignment = GuiAnchor::UpperRight;
  style.Padding = 60;
  return style;
}

}  // namespace Kerbside::ConstructorArt
