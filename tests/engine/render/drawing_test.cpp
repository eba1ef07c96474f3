/*
 * Paints draw lists into small bitmaps and checks single pixels, bounding boxes and summed areas
 * against geometry worked out by hand. A test fills a list with boxes or sprites, with the pen
 * supplying placement, tint, mask side and shine, and Picture turns it into a bitmap. Coordinates
 * start at the bottom left, so a large y is near the top of the picture.
 */
#include "engine/render/painter.h"
#include "support/picture_test.h"
#include "support/temporary_folder.h"

namespace resonel::render {
namespace {

using Drawing = PictureTest;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Rect kScreen{0, 0, 100, 100};

bool Lit(Color color) { return color.r + color.g + color.b > 0.02f; }

// In pixels' worth of red.
float RedArea(const Bitmap& picture) {
  // Adding up red counts a half covered edge pixel as half a pixel, so soft edges do not distort
  // the area.
  float area = 0;
  for (int y = 0; y < picture.size().y; ++y) {
    for (int x = 0; x < picture.size().x; ++x) area += picture.At(x, y).r;
  }
  return area;
}

TEST_F(Drawing, ABoxHasItsFillBorderGlowAndRoundCorners) {
  const Bitmap picture = Picture([](DrawList& list) {
    // Doubles every length and moves the box to pixels 10 to 90. The border of 2 then fills pixels
    // 10 to 13, and the glow of 4 reaches 8 pixels out, so pixel 1 stays black.
    list.pen.placement = {.origin = {10, 10}, .x_axis = {2, 0}, .y_axis = {0, 2}};
    list.Add({0, 0, 40, 40}, Box{kRed, 10, 2, kGreen, 4, kBlue});
  });
  EXPECT_THAT(picture.At(50, 50), IsColor(kRed));
  EXPECT_THAT(picture.At(14, 50), IsColor(kRed));
  EXPECT_THAT(picture.At(13, 50), IsColor(kGreen));
  EXPECT_THAT(picture.At(10, 50), IsColor(kGreen));
  EXPECT_GT(picture.At(9, 50).b, 0.7f);
  EXPECT_LT(picture.At(6, 50).b, 0.3f);
  EXPECT_THAT(picture.At(1, 50), IsColor(kBlack));
  // The corner is rounded by 20 pixels about the point (30, 30). This pixel's centre is 27.6 away
  // from there, so it lies 7.6 outside the edge, where the glow of 8 has almost faded.
  EXPECT_THAT(picture.At(10, 10), IsColor(kBlack)) << "the corner is cut off";
}

TEST_F(Drawing, TranslucentShapesCoverTheirAreaExactlyOnce) {
  // Both axes have length 1, as 0.8² + 0.6² = 1, so the square is turned without changing its
  // area.
  const Placement turned{.origin = {50, 50}, .x_axis = {0.8f, 0.6f}, .y_axis = {-0.6f, 0.8f}};
  const struct {
    Placement placement;
    Rect rect;
    // A radius of 999 is more than the box can hold and is cut to half its side, which makes
    // circles of radius 45 and 6.
    float radius, area;
  } cases[] = {{{}, {5, 5, 90, 90}, 999, glm::pi<float>() * 45 * 45},
               {{}, {5, 5, 12, 12}, 999, glm::pi<float>() * 6 * 6},
               {turned, {-33, -33, 66, 66}, 0, 66 * 66}};
  for (const auto& shape : cases) {
    const Bitmap picture = Picture([&](DrawList& list) {
      list.pen = {shape.placement, kWhite.WithAlpha(0.4f)};
      list.Add(shape.rect, Box{kRed, shape.radius});
    });
    // Dividing by the alpha turns the red back into covered pixels.
    EXPECT_NEAR(RedArea(picture) / 0.4f, shape.area, 1.5f + shape.area / 2000);
    // A pixel covered twice would reach 0.4 + 0.6 * 0.4 = 0.64, so nothing may rise above a single
    // coat.
    EXPECT_TRUE(BoundsOf(picture, [](Color color) { return color.r > 0.41f; }).Empty());
    EXPECT_FALSE(BoundsOf(picture, [](Color color) { return color.r > 0.1f && color.r < 0.3f; }).Empty())
        << "no soft edge";
  }
}

TEST_F(Drawing, AFaintGradientHasNoBands) {
  const Bitmap picture = Picture([](DrawList& list) {
    list.Add(kScreen, Box{Fill::Vertical(Color::Hex(0x140000), Color::Hex(0x100000))});
  });
  for (int y = 0; y < 100; ++y) {
    float row = 0;
    for (int x = 0; x < 100; ++x) row += picture.At(x, y).r * 255 / 100;
    // Only the five levels from 16 to 20 are available for 100 rows. A row's average can follow
    // the slope this closely only if neighbouring pixels are rounded differently; plain rounding
    // would be off by up to half a level.
    ASSERT_NEAR(row, Lerp(16.f, 20.f, (y + 0.5f) / 100), 0.1f) << "row " << y;
  }
}

TEST_F(Drawing, SpritesStandUprightAndTakeTheTint) {
  Bitmap pixels({2, 2}, kBlue);
  // The white pixel is at the top left, which shows up both a flipped and a mirrored sprite. The
  // vector art below repeats the same picture.
  pixels.Set(0, 1, kWhite);
  const Sprite art = Sprite::Vector({2, 2}, [](Painter& painter) {
    painter.Rectangle({0, 0, 2, 2}).Fill(kBlue);
    painter.Rectangle({0, 1, 1, 1}).Fill(kWhite);
  });
  for (const Sprite& sprite : {Sprite::Pixels(pixels), art}) {
    const Bitmap picture = Picture([&](DrawList& list) {
      list.pen.tint = {1, 0, 1, 0.5f};
      list.Add(kScreen, sprite);
    });
    // Half transparent magenta over black turns white into (0.5, 0, 0.5), and blue into half its
    // blue.
    EXPECT_THAT(picture.At(5, 95), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(5, 5), IsColor(Color{0, 0, 0.5f}));
    EXPECT_THAT(picture.At(95, 95), IsColor(Color{0, 0, 0.5f}));
  }
}

TEST_F(Drawing, AnIconIsCentredAndLeavesNoFringe) {
  const Sprite circle = Sprite::Icon(U'\uE3FA');  // 20 of its 24 units wide
  const auto draw_on = [&](Color ground, bool crisp) {
    return Picture([&](DrawList& list) {
      list.Add(kScreen, Box{ground});
      list.pen.crisp = crisp;
      list.Add({2.3f, 1.8f, 96, 96}, circle);
    });
  };
  EXPECT_EQ(BoundsOf(draw_on(kBlack, true), [](Color color) { return color.r > 0.5f; }),
            (Rect{10, 10, 80, 80}));
  // White on white must vanish: dark colour bleeding in from the transparent surroundings would
  // show as a ring.
  EXPECT_TRUE(BoundsOf(draw_on(kWhite, false), [](Color color) { return color.r < 0.99f; }).Empty());
}

TEST_F(Drawing, VectorArtIsPaintedOncePerSizeAndOnlyWhenSeen) {
  const auto painted = std::make_shared<int>(0);
  const Sprite sprite = Sprite::Vector({1, 1}, [painted](Painter&) { ++*painted; });
  const auto show = [&](Rect rect, bool crisp = true) {
    Picture([&](DrawList& list) {
      list.pen.crisp = crisp;
      list.Add(rect, sprite);
    });
    // Reading the counter also resets it, so each call reports only its own paintings.
    return std::exchange(*painted, 0);
  };
  EXPECT_EQ(show({200, 0, 40, 40}), 0) << "off the screen";
  EXPECT_EQ(show({0, 0, 40, 40}), 1);
  EXPECT_EQ(show({7.5f, 3.2f, 40, 40}), 0) << "moved";
  EXPECT_EQ(show({0, 0, 50, 50}), 1);
  EXPECT_EQ(show({0, 0, 40, 40}), 1) << "the old size was released";

  int while_growing = 0;
  // Ten sizes in a row may cost two paintings at most, so a sprite that is not crisp has to be
  // scaled from one already painted.
  for (float size = 60; size < 70; ++size) while_growing += show({0, 0, size, size}, /*crisp=*/false);
  EXPECT_LE(while_growing, 2);
}

TEST_F(Drawing, ClipsNest) {
  const Bitmap picture = Picture([](DrawList& list) {
    list.PushClip({10, 20, 50, 50});
    list.PushClip({30, 0, 70, 40});
    list.Add(kScreen, Box{kRed});
    list.PopClip();
    list.Add(kScreen, Box{kGreen.WithAlpha(0.5f)});
    list.PopClip();
  });
  // The two clips share x from 30 to 60 and y from 20 to 40. The red stays visible there because
  // the green above it is half transparent.
  EXPECT_EQ(BoundsOf(picture, [](Color color) { return color.r > 0.1f; }), (Rect{30, 20, 30, 20}));
  EXPECT_EQ(BoundsOf(picture, Lit), (Rect{10, 20, 50, 50}));
}

TEST_F(Drawing, MasksNestInvertAndEnd) {
  const Sprite lower_half = Sprite::Vector({1, 2}, [](Painter& it) {
    it.Rectangle({0, 0, 1, 1}).Fill(kWhite);
  });
  const auto mask = [](DrawList& list, const Rect& rect, const auto& shape) {
    list.BeginMask();
    list.Add(rect, shape);
    list.EndMask();
  };
  const Bitmap picture = Picture([&](DrawList& list) {
    // A clear fill still masks: the shape counts, not its colour.
    mask(list, {10, 10, 80, 80}, Box{.fill = kClear, .radius = 40});
    mask(list, kScreen, lower_half);
    list.Add(kScreen, Box{kRed});
    // The side turns only the innermost mask around. The circle still holds, so the green appears
    // in its upper half and not in the corners.
    list.pen.side = MaskSide::Outside;
    list.Add(kScreen, Box{kGreen});
    list.pen.side = MaskSide::Inside;
    list.PopMask();
    list.PopMask();

    mask(list, {0, 90, 100, 10}, Box{});
    list.Add(kScreen, Box{kBlue});
    list.PopMask();
  });
  EXPECT_THAT(picture.At(50, 30), IsColor(kRed));
  EXPECT_THAT(picture.At(50, 70), IsColor(kGreen));
  EXPECT_THAT(picture.At(15, 15), IsColor(kBlack));
  EXPECT_THAT(picture.At(15, 85), IsColor(kBlack));
  // This point is outside the circle, so it is blue only if both earlier masks have ended.
  EXPECT_THAT(picture.At(5, 95), IsColor(kBlue));
}

TEST_F(Drawing, TheShineCrossesItsGraphicAndNothingElse) {
  const auto shine_at = [&](float progress) {
    const Bitmap picture = Picture([&](DrawList& list) {
      list.pen.shine = Shine{.progress = progress, .degrees = 0, .color = kWhite};
      list.Add({10, 40, 80, 20}, Box{kBlue, 10});
    });
    return BoundsOf(picture, [](Color color) { return color.r > 0.5f; });
  };
  EXPECT_TRUE(shine_at(0).Empty());
  // The bright band is 10 pixels wide and centred on x = 25, then on x = 50 at half the way. At
  // progress 0 and 1 it has to be clear of the box, which spans 10 to 90.
  EXPECT_EQ(shine_at(0.25f), (Rect{20, 40, 10, 20}));
  EXPECT_EQ(shine_at(0.5f), (Rect{45, 40, 10, 20}));
  EXPECT_TRUE(shine_at(1).Empty());
}

TEST(BitmapFile, IsAPngOrAClearError) {
  const TemporaryFolder folder;
  const Bitmap bitmap({3, 2}, kRed);
  bitmap.SavePng(folder.path() / "red.png");
  EXPECT_GT(std::filesystem::file_size(folder.path() / "red.png"), 0u);
  EXPECT_THAT([&] { bitmap.SavePng(folder.path() / "missing" / "red.png"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing/red.png")));
}

}  // namespace
}  // namespace resonel::render
