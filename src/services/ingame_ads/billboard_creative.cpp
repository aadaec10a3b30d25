/*
 * Paints the faces of billboards from flat shapes and lettering: one for an advertiser, and one
 * for a board that has none. An advertiser's face is built in layers, with the background first,
 * then the product on the left, the text on the right and the badge in the top right corner. Later
 * shapes cover earlier ones, so the order of the Paint calls is part of each drawing. Positions
 * are in pixels, with y growing upwards.
 */
#include "services/ingame_ads/billboard_creative.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/lettered_picture.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

using Shape = FlatShape;

constexpr Color Frame = Rgb(0x14141C);
constexpr float Border = 6;  // pixels of frame, which also hide the texture's repeat at its edges
// The centre that every product is drawn around. The halo of radius 108 reaches x = 244, which
// leaves 18 pixels before the text column at 262.
constexpr Vec2 Picture{136, 128};
constexpr float TextStart = 262;
constexpr float TextEnd = 488;

// The largest size up to `preferred` at which `text` fits into `room` pixels.
float Fitted(std::string_view text, FontWeight weight, float preferred, float room) {
  // Takes width to grow in proportion to size: a text 452 pixels wide at size 42 gets size 21 in a
  // room of 226. The minimum keeps a short text from being enlarged.
  return std::min(preferred, preferred * room / LetteredPicture::WidthOf(text, weight, preferred));
}

void PaintBackground(LetteredPicture& canvas, Color top, Color bottom) {
  // Shrinks the box by the border on each side, so the Frame colour that the canvas began with
  // stays visible around it.
  const Rect inside = Rect{{0, 0}, Vec2(canvas.Size())}.Grown(-Border);
  canvas.Paint(Shape::Box(inside), top, bottom);
}

void PaintBadge(LetteredPicture& canvas) {
  constexpr Vec2 Size{112, 38};
  constexpr float TextSize = 23;
  // The badge's lower left corner, placed so that 12 pixels remain between the badge and the
  // frame, above and to the right.
  const Vec2 corner = Vec2(canvas.Size()) - Border - 12.0f - Size;
  canvas.Paint(Shape::Box({corner, corner + Size}, Size.y / 2), Theme::Accent);
  canvas.WriteCentred("Test ad", FontWeight::Bold, TextSize, corner + Vec2(Size.x / 2, 12),
                      Theme::InkOnAccent);
}

void PaintTyre(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  const Vec2 c = Picture;
  canvas.Paint(Shape::Disc(c, 84), Rgb(0x2A2A32), Rgb(0x18181E));
  // Eighteen treads, one every 20 degrees, kept inside the tyre's radius of 84.
  for (float degrees = 0; degrees < 360; degrees += 20) {
    const Vec2 out(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    canvas.Paint(Shape::Bar(c + out * 70.0f, c + out * 82.0f, 7), Rgb(0x3C3C46));
  }
  // The rim painted next has radius 44, so 8 pixels of this disc remain as a coloured ring.
  canvas.Paint(Shape::Disc(c, 52), advertiser.Accent);
  canvas.Paint(Shape::Disc(c, 44), Rgb(0xDADEE8), Rgb(0x9AA0B0));
  // Five spokes, at 90, 162, 234, 306 and 378 degrees. The first points straight up, and 450 is
  // left out because it would repeat it.
  for (float degrees = 90; degrees < 450; degrees += 72) {
    const Vec2 out(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    canvas.Paint(Shape::Bar(c + out * 12.0f, c + out * 40.0f, 11), Rgb(0x70768A));
  }
  // Comes last to cover the inner ends of the spokes, which start 12 pixels from the centre.
  canvas.Paint(Shape::Disc(c, 13), Rgb(0x30323C));
}

void PaintCan(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  const Rect body = {Picture - Vec2(46, 80), Picture + Vec2(46, 74)};
  // The larger box behind the body shows as a metal edge 4 pixels wide.
  canvas.Paint(Shape::Box(body.Grown(4), 18), Rgb(0xE8ECF4), Rgb(0xA8AEBE));
  // The background has the same two colours, so they are brightened here to set the can off from
  // it.
  canvas.Paint(Shape::Box(body, 14), advertiser.Sky * 1.15f, advertiser.Ground * 1.3f);
  const Rect band = {{body.Min.x, Picture.y - 22}, {body.Max.x, Picture.y + 22}};
  canvas.Paint(Shape::Box(band), advertiser.Accent);
  const Color bolt = advertiser.Ground;
  // Three strokes that share their end points form a lightning bolt. It reaches 18 pixels above
  // and below the centre, inside the band's 22.
  canvas.Paint(Shape::Bar(Picture + Vec2(10, 18), Picture + Vec2(-8, 0), 8), bolt);
  canvas.Paint(Shape::Bar(Picture + Vec2(-8, 0), Picture + Vec2(8, 0), 8), bolt);
  canvas.Paint(Shape::Bar(Picture + Vec2(8, 0), Picture + Vec2(-10, -18), 8), bolt);
  canvas.Paint(Shape::Box({{body.Min.x + 8, body.Max.y}, {body.Max.x - 8, body.Max.y + 10}}, 4),
               Rgb(0xE8ECF4));
  canvas.Paint(
      Shape::Bar({body.Min.x + 14, body.Min.y + 20}, {body.Min.x + 14, band.Min.y - 10}, 6),
      WithOpacity(Colors::White, 0.35f));
}

void PaintRadio(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  const Rect body = {Picture - Vec2(88, 62), Picture + Vec2(88, 38)};
  // The aerial comes before the body, which then covers its foot.
  canvas.Paint(Shape::Bar({body.Max.x - 30, body.Max.y}, {body.Max.x - 6, body.Max.y + 62}, 5),
               Rgb(0xC8CCD8));
  canvas.Paint(Shape::Box(body, 18), advertiser.Accent, advertiser.Accent * 0.72f);
  const Vec2 speaker = {body.Min.x + 52, Picture.y - 12};
  canvas.Paint(Shape::Disc(speaker, 36), Rgb(0x2A1838));
  for (const float radius : {28.0f, 18.0f, 8.0f}) {
    // Taking a disc 3 pixels smaller out of each one leaves a thin ring, and the dark speaker
    // shows between the rings.
    canvas.Paint(Shape::Disc(speaker, radius).Without(Shape::Disc(speaker, radius - 3)),
                 advertiser.Accent * 0.6f);
  }
  const Rect dial = {{Picture.x + 8, Picture.y - 2}, {body.Max.x - 16, Picture.y + 24}};
  canvas.Paint(Shape::Box(dial, 5), Rgb(0xFFF4E0));
  canvas.Paint(
      Shape::Bar({dial.Centre().x + 6, dial.Min.y + 4}, {dial.Centre().x + 6, dial.Max.y - 4}, 3),
      Rgb(0xD03040));
  for (const float x : {-24.0f, 0.0f, 24.0f}) {
    canvas.Paint(Shape::Disc({dial.Centre().x + x, body.Min.y + 30}, 9), Rgb(0x2A1838));
  }
  // The tip of the aerial, which must match the end of the bar painted first.
  const Vec2 mast = {body.Max.x - 6, body.Max.y + 62};
  for (const float radius : {16.0f, 28.0f}) {
    const Shape ring = Shape::Disc(mast, radius).Without(Shape::Disc(mast, radius - 4));
    // The box keeps only the upper right part of each ring, starting 4 pixels right of the tip, so
    // the arcs look like waves leaving the aerial.
    canvas.Paint(ring.Within(Shape::Box({mast + Vec2(4, -radius), mast + radius})),
                 WithOpacity(Colors::White, 0.8f));
  }
}

void PaintBurger(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  const Vec2 c = Picture - Vec2(0, 14);
  const Vec2 moon = c + Vec2(-62, 96);
  // The disc that is cut away is smaller and shifted to the upper right, which leaves a crescent.
  canvas.Paint(Shape::Disc(moon, 20).Without(Shape::Disc(moon + Vec2(9, 6), 17)),
               advertiser.Accent);
  // The layers are stacked from the bottom up, and each starts at least 2 pixels below the top of
  // the last, so no background shows between them. The patty, for one, starts at -34 under a bun
  // that ends at -32.
  canvas.Paint(Shape::Box({c + Vec2(-74, -62), c + Vec2(74, -32)}, 14), Rgb(0xE6A24E),
               Rgb(0xC07A30));
  canvas.Paint(Shape::Box({c + Vec2(-80, -34), c + Vec2(80, -12)}, 10), Rgb(0x5E321E));
  canvas.Paint(Shape::Box({c + Vec2(-84, -14), c + Vec2(84, -4)}, 4), Rgb(0xFFC83A));
  canvas.Paint(Shape::Box({c + Vec2(-80, -6), c + Vec2(80, 16)}, 10), Rgb(0x6A3A22));
  canvas.Paint(Shape::Box({c + Vec2(-86, 14), c + Vec2(86, 24)}, 5), Rgb(0x7CCB4E));
  // The box cuts the disc at its centre line, leaving a dome with a flat base.
  const Shape bun =
      Shape::Disc(c + Vec2(0, 20), 80).Within(Shape::Box({c + Vec2(-80, 20), c + 100.0f}));
  canvas.Paint(bun, Rgb(0xF2B260), Rgb(0xD08A3C));
  // Offsets from c, not from the dome's centre 20 pixels higher. All of them start within 62
  // pixels of that centre, well inside its radius of 80.
  for (const Vec2& seed :
       {Vec2(-40, 62), Vec2(-10, 78), Vec2(22, 70), Vec2(48, 50), Vec2(-58, 40), Vec2(6, 46)}) {
    canvas.Paint(Shape::Bar(c + seed, c + seed + Vec2(6, 3), 5), Rgb(0xFFF6E0));
  }
}

void PaintPadlock(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  const Vec2 c = Picture - Vec2(0, 22);
  const Vec2 hinge = c + Vec2(0, 44);
  // A ring 16 pixels wide, of which the next call keeps the upper half.
  const Shape shackle = Shape::Disc(hinge, 48).Without(Shape::Disc(hinge, 32));
  canvas.Paint(shackle.Within(Shape::Box({hinge - Vec2(60, 0), hinge + Vec2(60, 60)})),
               Rgb(0xE4E8F0), Rgb(0xA0A6B4));
  // The two legs run from 32 to 48 pixels off the centre, as the ring does, so a change to its
  // radii must be made here too. They reach 1 pixel into the arc and 6 below the top of the body,
  // which hides the joins, and they take the arc's lower colour.
  canvas.Paint(Shape::Box({hinge + Vec2(-48, -10), hinge + Vec2(-32, 1)}), Rgb(0xA0A6B4));
  canvas.Paint(Shape::Box({hinge + Vec2(32, -10), hinge + Vec2(48, 1)}), Rgb(0xA0A6B4));
  canvas.Paint(Shape::Box({c + Vec2(-70, -62), c + Vec2(70, 40)}, 16), advertiser.Accent,
               advertiser.Accent * 0.75f);
  canvas.Paint(Shape::Disc(c + Vec2(0, -2), 15), advertiser.Ground);
  canvas.Paint(Shape::Bar(c + Vec2(0, -6), c + Vec2(0, -36), 11), advertiser.Ground);
}

void PaintProduct(LetteredPicture& canvas, const InGameAdvertiser& advertiser) {
  // A faint halo in the accent colour, painted first so that it lies behind the product.
  canvas.Paint(Shape::Disc(Picture, 108), WithOpacity(advertiser.Accent, 0.16f));
  // There is no default: a product without a case would show the halo alone.
  switch (advertiser.Shows) {
    case Product::Tyre: return PaintTyre(canvas, advertiser);
    case Product::Can: return PaintCan(canvas, advertiser);
    case Product::Radio: return PaintRadio(canvas, advertiser);
    case Product::Burger: return PaintBurger(canvas, advertiser);
    case Product::Padlock: return PaintPadlock(canvas, advertiser);
  }
}

// Left-aligned in the text column.
void WriteLine(LetteredPicture& canvas, std::string_view text, FontWeight weight, float size,
               float baseline, Color ink) {
  canvas.Write(text, weight, Fitted(text, weight, size, TextEnd - TextStart), {TextStart, baseline},
               ink);
}

}  // namespace

BillboardFace BillboardFace::Of(const InGameAdvertiser& advertiser) {
  LetteredPicture canvas(Size, Frame);
  PaintBackground(canvas, advertiser.Sky, advertiser.Ground);
  PaintProduct(canvas, advertiser);
  // The sizes are upper limits, since WriteLine shrinks a long text to the column. The baselines
  // stay put, so the lines keep their places whatever the size.
  WriteLine(canvas, advertiser.Name, FontWeight::Black, 42, 142, Colors::White);
  WriteLine(canvas, advertiser.Headline, FontWeight::Medium, 26, 100, advertiser.Accent);
  const std::string_view link = advertiser.Link;
  // Shows the link without its scheme, by skipping past the two slashes. The link must contain
  // them.
  WriteLine(canvas, link.substr(link.find("//") + 2), FontWeight::Regular, 17, 36,
            WithOpacity(Colors::White, 0.7f));
  PaintBadge(canvas);
  // Braces evaluate from left to right, so Finish runs before IsComplete is asked.
  return {canvas.Finish(Texture::Use::Surface), canvas.IsComplete()};
}

BillboardFace BillboardFace::Vacant() {
  LetteredPicture canvas(Size, Frame);
  PaintBackground(canvas, Rgb(0x3A3C50), Rgb(0x24263A));
  const float middle = static_cast<float>(Size.x) / 2;
  // These sizes do not go through Fitted, so a longer wording needs its size checked by hand.
  canvas.WriteCentred("YOUR AD HERE", FontWeight::Black, 52, {middle, 118},
                      WithOpacity(Colors::White, 0.85f));
  canvas.WriteCentred("This board is waiting for its first advertiser", FontWeight::Regular, 19,
                      {middle, 76}, WithOpacity(Colors::White, 0.55f));
  return {canvas.Finish(Texture::Use::Surface), canvas.IsComplete()};
}

}  // namespace Kerbside
