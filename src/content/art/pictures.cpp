/*
 * Paints two pictures out of flat shapes, laid one over another in the order of the calls. Y runs
 * upwards in both, so the hills are discs centred below the lower edge. Both painters work without
 * a graphics device call of their own and are reached through a getter, which keeps the finished
 * texture in a static and hands out the same one from then on.
 */
#include "content/art/pictures.h"

#include "engine/render/flat_picture.h"
#include "engine/ui/theme.h"

namespace Kerbside::Pictures {
namespace {

SharedTexture PaintBrindlemoorLogo() {
  constexpr Vec2 Middle{128, 128};
  // The ring outside takes radii 119 to 126, which leaves a gap of 9 around the field.
  const FlatShape field = FlatShape::Disc(Middle, 110);
  // The discs reach far beyond the field and have to be cut to it. Their crests lie at -30 + 152 =
  // 122, then at 106 and 68, so a nearer hill is lower and must be painted later.
  const auto hill = [&](Vec2 centre, float radius) {
    return FlatShape::Disc(centre, radius).Within(field);
  };
  // The moon is a disc of 36 less one of 31 whose centre lies about 20 away, up and to the right,
  // which leaves a crescent open on that side.
  return FlatPicture({256, 256})
      .Paint(FlatShape::Disc(Middle, 126).Without(FlatShape::Disc(Middle, 119)), Theme::Accent,
             Theme::DeepAccent)
      .Paint(field, Rgb(0x2B2F66), Rgb(0xF0937A))
      .Paint(FlatShape::Disc({150, 168}, 36).Without(FlatShape::Disc({167, 179}, 31)),
             Rgb(0xFFE9C4))
      .Paint(hill({52, -30}, 152), Rgb(0x7A5080), Rgb(0x503A6B))
      .Paint(hill({222, -72}, 178), Rgb(0x46356A), Rgb(0x2E2850))
      .Paint(hill({84, -190}, 258), Rgb(0x22203F))
      .Finish();
}

SharedTexture PaintParkedCar() {
  constexpr Vec2 Axles[] = {{104, 34}, {372, 34}};
  constexpr Color Dark = Rgb(0x0B0B16);
  const FlatShape body = FlatShape::Polygon({{14, 32},
                                             {10, 62},
                                             {16, 84},
                                             {84, 92},
                                             {168, 126},
                                             {262, 128},
                                             {326, 92},
                                             {440, 78},
                                             {466, 62},
                                             {468, 32}},
                                            6);
  // Longer than the body at both ends, and cut to its outline when painted.
  const FlatShape sill = FlatShape::Polygon({{0, 20}, {0, 38}, {480, 38}, {480, 20}});

  FlatPicture picture({480, 140});
  picture.Paint(body, Rgb(0xF2694B), Rgb(0x8F2C3D))
      .Paint(sill.Within(body), Rgb(0x3A1A2C))
      .Paint(FlatShape::Polygon({{120, 95}, {173, 118}, {196, 119}, {196, 95}}, 3), Rgb(0x6A5C96),
             Rgb(0x1E1C3A))
      .Paint(FlatShape::Polygon({{210, 95}, {210, 119}, {259, 120}, {303, 95}}, 3), Rgb(0x6A5C96),
             Rgb(0x1E1C3A))
      .Paint(FlatShape::Polygon({{203, 88}, {206, 42}}, 0.8f), WithOpacity(Dark, 0.5f))
      .Paint(FlatShape::Polygon({{314, 88}, {316, 42}}, 0.8f), WithOpacity(Dark, 0.5f))
      .Paint(FlatShape::Polygon({{218, 79}, {234, 79}}, 2.2f), Rgb(0xFFD9B0))
      .Paint(FlatShape::Polygon({{438, 72}, {460, 63}, {442, 63}}, 3), Rgb(0xFFF0D2))
      .Paint(FlatShape::Polygon({{12, 72}, {32, 74}}, 4), Rgb(0xFF3B3B));
  // These come after the body because they overlap it. The arch is cut to the body but the tyre is
  // not: it reaches down to 34 - 33 = 1, just inside the picture.
  for (const Vec2& axle : Axles) {
    picture.Paint(FlatShape::Disc(axle, 40).Within(body), Dark)
        .Paint(FlatShape::Disc(axle, 33), Rgb(0x24233A), Dark)
        .Paint(FlatShape::Disc(axle, 20), Rgb(0xD8D2E8), Rgb(0x77718F))
        .Paint(FlatShape::Disc(axle, 15).Without(FlatShape::Disc(axle, 6)), Rgb(0x4A4664));
  }
  return picture.Finish();
}

}  // namespace

SharedTexture BrindlemoorLogo() {
  // The first call paints, and C++ makes other threads wait until it has.
  static const SharedTexture picture = PaintBrindlemoorLogo();
  return picture;
}

SharedTexture ParkedCar() {
  static const SharedTexture picture = PaintParkedCar();
  return picture;
}

}  // namespace Kerbside::Pictures
