/*
 * Paints shapes into small pictures and compares single pixels with values worked out from
 * geometry and blending. Coverage paints a shape alone in white, so the opacity of a pixel is the
 * share that the shape covers. The edge rule behind the figures is that coverage falls from 1 to 0
 * over one pixel and is a half where the outline passes through the pixel's centre. Rows count
 * upwards from the bottom.
 */
#include "engine/render/flat_picture.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/near.h"

namespace Kerbside {
namespace {

using testing::FloatNear;

// How much of each pixel a shape covers, painted alone in white.
struct Coverage {
  // The picture starts out clear, so whatever opacity is found afterwards comes from the shape.
  explicit Coverage(const FlatShape& shape)
      : Picture(FlatPicture({64, 64}).Paint(shape, Colors::White).Finish()) {}

  float At(PixelSize pixel) const { return Picture->At(pixel.x, pixel.y).a; }

  SharedTexture Picture;
};

// Pixels are named by their corner; their centres lie half a pixel further on.
TEST(FlatPicture, ShapesCoverTheirInsidesWithSmoothEdges) {
  // For the first disc, pixel {42, 32} has its centre at 42.5, exactly 10 from 32.5, and so is
  // half covered, while {32, 41} is 1 inside and full. A box's rounding is cut from its corners,
  // but a polygon's is added around it: an edge at 40 with 2.5 ends at 42.5. A bar is given its
  // full width, so 4 reaches 2 to either side.
  const FlatShape ring = FlatShape::Disc({32, 32}, 20).Without(FlatShape::Disc({32, 32}, 10));
  const struct {
    const char* Name;
    FlatShape Shape;
    std::vector<PixelSize> Covered, Clear, Half;
  } cases[] = {
      {"disc",
       FlatShape::Disc({32.5f, 32.5f}, 10),
       {{32, 32}, {32, 41}},
       {{32, 43}, {40, 40}},
       {{42, 32}, {22, 32}}},
      {"box",
       FlatShape::Box({{10.5f, 10}, {30, 20}}),
       {{11, 10}, {29, 19}},
       {{9, 15}, {30, 15}},
       {{10, 15}}},
      // The rounding clears the corners and nothing else.
      {"rounded box",
       FlatShape::Box({{10, 10}, {30, 20}}, 4),
       {{10, 15}, {20, 10}},
       {{10, 10}, {29, 19}},
       {}},
      // Round ends, not square ones.
      {"bar",
       FlatShape::Bar({10, 10.5f}, {50, 10.5f}, 4),
       {{10, 10}, {50, 11}, {51, 10}},
       {{51, 12}, {30, 13}},
       {{30, 12}}},
      {"concave polygon",
       FlatShape::Polygon(
           {{10, 10}, {40, 10}, {40, 40}, {30, 40}, {30, 20.5f}, {20, 20.5f}, {20, 40}, {10, 40}}),
       {{15, 30}, {25, 15}, {35, 35}},
       {{25, 30}, {45, 15}},
       {{25, 20}}},
      {"rounded polygon",
       FlatShape::Polygon({{20, 20}, {40, 20}, {40, 40}, {20, 40}}, 2.5f),
       {{41, 30}, {30, 18}},
       {{42, 42}, {44, 30}},
       {{42, 30}, {30, 17}}},
      {"within",
       FlatShape::Disc({32, 32}, 20).Within(FlatShape::Box({{0, 0}, {32, 64}})),
       {{20, 32}},
       {{40, 32}, {5, 5}},
       {}},
      {"without", ring, {{32, 47}}, {{32, 32}, {32, 55}}, {}},
  };
  for (const auto& [name, shape, covered, clear, half] : cases) {
    const Coverage coverage(shape);
    for (const PixelSize& pixel : covered) EXPECT_EQ(coverage.At(pixel), 1) << name << pixel;
    for (const PixelSize& pixel : clear) EXPECT_EQ(coverage.At(pixel), 0) << name << pixel;
    // The exact half pins down where the outline lies; full and clear pixels alone would let it
    // shift by a fraction of a pixel.
    for (const PixelSize& pixel : half) {
      EXPECT_THAT(coverage.At(pixel), FloatNear(0.5f, 0.02f)) << name << pixel;
    }
  }
}

// Text and shapes that run over the border are cut off there.
TEST(FlatPicture, WhatLiesOutsideThePictureIsLeftOut) {
  // The disc's centre is outside the picture, but it reaches in as far as x = 2, so a part must be
  // painted.
  constexpr Vec2 Centre{-4, 4};
  constexpr float Radius = 6;
  FlatPicture picture({16, 16});
  picture.Paint(FlatShape::Disc(Centre, Radius), Colors::White)
      .Paint(FlatShape::Box({{20, 0}, {40, 16}}), Colors::White)
      .Paint(FlatShape::Box({{-40, -40}, {-20, -20}}), Colors::White);
  // Either would land on a pixel of the next or the last row.
  picture.Blend({16, 10}, Colors::White, 1);
  picture.Blend({-1, 6}, Colors::White, 1);

  const SharedTexture texture = picture.Finish();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Pixel {1, 6} has its centre at (1.5, 6.5), about 6.04 from the disc's centre. It lies 0.04
      // outside and is covered by about 0.46. The other shapes and blends must add nothing, or
      // pixels far from the disc would not be 0.
      const float outside = glm::distance(Vec2(x, y) + 0.5f, Centre) - Radius;
      EXPECT_THAT(texture->At(x, y).a, FloatNear(std::clamp(0.5f - outside, 0.0f, 1.0f), 0.005f))
          << x << ", " << y;
    }
  }
}

TEST(FlatPicture, PaintIsShadedFromBottomToTopAndLaidOverWhatIsThere) {
  constexpr Color Red = Rgb(0xFF0000);
  constexpr Color Blue = Rgb(0x0000FF);
  // One and a half steps of an 8-bit channel, which allows for rounding.
  const auto tolerance = 1.5f / 255;

  // The first colour belongs to the top and the second to the bottom, so row 0 is blue and row 63
  // nearly red.
  const SharedTexture shaded =
      FlatPicture({4, 64}).Paint(FlatShape::Box({{0, 0}, {4, 64}}), Red, Blue).Finish();
  EXPECT_THAT(shaded->At(1, 0), IsNear(Blue, tolerance));
  EXPECT_THAT(shaded->At(1, 63), IsNear(Red, 0.05f));
  EXPECT_THAT(shaded->At(1, 32), IsNear(Color(0.5f, 0, 0.5f, 1), 0.02f));

  // A clear picture keeps the colour of its paint, and only the opacity builds up.
  const FlatShape all = FlatShape::Box({{0, 0}, {4, 4}});
  FlatPicture clear({4, 4});
  clear.Paint(all, WithOpacity(Red, 0.5f));
  EXPECT_THAT(clear.Finish()->At(2, 2), IsNear(WithOpacity(Red, 0.5f), tolerance));
  clear.Paint(all, WithOpacity(Blue, 0.5f));
  // The opacity becomes 0.5 + 0.5 * 0.5 = 0.75. Blue supplies 0.5 of it and red the 0.25 still
  // showing through, so the colour is a third red and two thirds blue, not darkened by the
  // opacity. Painting goes on after a Finish, which therefore must not use up the picture.
  EXPECT_THAT(clear.Finish()->At(2, 2), IsNear(Color(1 / 3.0f, 0, 2 / 3.0f, 0.75f), tolerance));

  FlatPicture opaque({4, 4}, Blue);
  opaque.Paint(all, WithOpacity(Red, 0.25f));
  EXPECT_THAT(opaque.Finish()->At(2, 2), IsNear(Color(0.25f, 0, 0.75f, 1), tolerance));
}

TEST(FlatPicture, FinishesIntoATextureOfItsSizeOnly) {
  const FlatPicture picture({8, 4}, Colors::White);
  EXPECT_EQ(picture.Finish(Texture::Use::Surface)->Usage(), Texture::Use::Surface);
  Texture same({8, 4});
  picture.CopyInto(same);
  EXPECT_EQ(same.At(7, 3), Colors::White);
  // This texture has the same 32 pixels, so comparing counts is not enough; width and height both
  // have to match.
  Texture other({4, 8});
  EXPECT_THROW(picture.CopyInto(other), std::invalid_argument);
}

}  // namespace
}  // namespace Kerbside
