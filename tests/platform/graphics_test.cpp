/*
 * Checks drawing through Graphics, which turns float coordinates into pixels of a Screen, and
 * XorLine, which works on the Screen directly. The drawing tests read back single pixels at the
 * edges of a shape, and several also count a colour over the whole screen, so that stray pixels
 * are caught too. They cover the viewport, world coordinates, rounding, clipping and line
 * patterns; one further test covers when the saver restores colours.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/errors.h"

namespace kes::platform {
namespace {

class GraphicsTest : public testing::Test {
 protected:
  // Must be declared before g, which is constructed from it; members are initialised in
  // declaration order.
  Screen screen;
  Graphics g{screen};

  int CountColour(uint8_t colour) const {
    int n = 0;
    for (uint8_t p : screen.pixels()) n += p == colour;
    return n;
  }
};

TEST_F(GraphicsTest, LineIncludesBothEnds) {
  g.Line(10, 10, 20, 13, 4);
  EXPECT_EQ(screen.pixel(10, 10), 4);
  EXPECT_EQ(screen.pixel(20, 13), 4);
  // One pixel per column, as the line is wider than it is high: x 10 to 20 makes 11.
  EXPECT_EQ(CountColour(4), 11);
}

TEST_F(GraphicsTest, AbsoluteViewportClipsWithoutMovingTheOrigin) {
  // With false, coordinates still count from the screen's corner, so only x 100 to 199 of the line
  // survive, which is 100 pixels.
  g.SetViewport(100, 50, 199, 99, false);
  g.Line(0, 60, 639, 60, 2);
  EXPECT_EQ(screen.pixel(99, 60), 0);
  EXPECT_EQ(screen.pixel(100, 60), 2);
  EXPECT_EQ(screen.pixel(199, 60), 2);
  EXPECT_EQ(screen.pixel(200, 60), 0);
  EXPECT_EQ(CountColour(2), 100);
}

TEST_F(GraphicsTest, RelativeViewportMovesTheOriginToItsCorner) {
  g.SetViewport(100, 50, 199, 99, true);
  g.Point(0, 0, 5);
  g.Point(99, 49, 6);
  g.Point(100, 0, 7);  // outside: clipped
  EXPECT_EQ(screen.pixel(100, 50), 5);
  EXPECT_EQ(screen.pixel(199, 99), 6);
  EXPECT_EQ(CountColour(7), 0);
}

TEST_F(GraphicsTest, ViewportFillAndBorderOutside) {
  // Fill colour 1 covers 10 to 19, and border colour 15 is a one-pixel frame outside it, at 9 and
  // 20.
  g.SetViewport(10, 10, 19, 19, true, 1, 15);
  EXPECT_EQ(screen.pixel(10, 10), 1);
  EXPECT_EQ(screen.pixel(19, 19), 1);
  EXPECT_EQ(screen.pixel(9, 9), 15);
  EXPECT_EQ(screen.pixel(20, 15), 15);
  EXPECT_EQ(screen.pixel(21, 15), 0);
}

TEST_F(GraphicsTest, WorldCoordinatesPutYUpwards) {
  g.SetViewport(0, 0, 100, 50, false);
  // One world unit is 10 pixels both ways, and y is flipped: world y 0 lands on pixel row 50,
  // world y 5 on row 0.
  g.SetWorld(0, 0, 10, 5);
  g.Point(0, 0, 3);
  g.Point(10, 5, 4);
  EXPECT_EQ(screen.pixel(0, 50), 3);
  EXPECT_EQ(screen.pixel(100, 0), 4);
}

TEST_F(GraphicsTest, LineStylePatternFromTheTopBit) {
  // 0x1111 is 0001 repeated four times. Bit 15 belongs to x = 0, so the set bits fall on x = 3, 7,
  // 11 and 15.
  g.Line(0, 0, 15, 0, 9, 0x1111);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(screen.pixel(x, 0), x % 4 == 3 ? 9 : 0) << x;
}

TEST_F(GraphicsTest, LineToStartsAtTheLastPoint) {
  g.Point(5, 5, 1);
  g.LineTo(5, 9, 2);
  // The point was drawn in 1, so reading 2 shows that the line repaints its starting pixel.
  EXPECT_EQ(screen.pixel(5, 5), 2);
  EXPECT_EQ(screen.pixel(5, 9), 2);
}

TEST_F(GraphicsTest, NonFiniteCoordinateRaisesDivisionByZeroAndDrawsNothing) {
  for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    try {
      g.Line(0, 0, 100, bad, 3);
      FAIL();
    } catch (const Error& e) {
      EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
    }
  }
  EXPECT_EQ(CountColour(3), 0);
}

TEST_F(GraphicsTest, HugeCoordinatesAreClippedNotOverflowed) {
  // Of the huge line exactly the 640 pixels of row 100 remain.
  g.Line(0, 100, 1e9f, 100, 3);
  EXPECT_EQ(CountColour(3), 640);
  g.FillBox(-1e9f, -1e9f, 1e9f, 10, 4);
  EXPECT_EQ(screen.pixel(639, 10), 4);
  EXPECT_EQ(screen.pixel(639, 11), 0);
}

TEST_F(GraphicsTest, CoordinatesRoundToTheNearestPixelWithHalvesToEven) {
  const struct {
    float x;
    // Ties go to the even pixel: 10.5 gives 10 but 11.5 gives 12. Rounding comes before clipping,
    // so -0.5 is still pixel 0, while 639.5 becomes 640 and is dropped.
    int pixel;  // -1: off the screen, nothing drawn
  } cases[] = {{10.5f, 10}, {11.5f, 12}, {12.49f, 12}, {12.51f, 13}, {-0.5f, 0}, {-0.51f, -1},
               {639.49f, 639}, {639.5f, -1}, {638.5f, 638}, {0.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Wipes the row, or the count would include the previous case's point.
    screen.FillRect(0, 0, Screen::kWidth - 1, 0, 0);
    g.Point(c.x, 0, 9);
    EXPECT_EQ(CountColour(9), c.pixel < 0 ? 0 : 1);
    if (c.pixel >= 0) {
      EXPECT_EQ(screen.pixel(c.pixel, 0), 9);
    }
  }
}

TEST_F(GraphicsTest, BoxOutlineAndFilledBox) {
  g.Box(10, 10, 20, 20, 2);
  EXPECT_EQ(screen.pixel(10, 15), 2);
  EXPECT_EQ(screen.pixel(15, 15), 0);
  g.FillBox(30, 30, 32, 31, 5);
  // Both corners are included: 3 columns by 2 rows.
  EXPECT_EQ(CountColour(5), 6);
}

TEST_F(GraphicsTest, ClearOnlyTouchesTheViewport) {
  g.FillBox(0, 0, 639, 349, 7);
  g.SetViewport(0, 232, 639, 287, false);
  g.ClearScreen();
  EXPECT_EQ(screen.pixel(0, 231), 7);
  EXPECT_EQ(screen.pixel(0, 232), 0);
  EXPECT_EQ(screen.pixel(639, 287), 0);
  EXPECT_EQ(screen.pixel(639, 288), 7);
}

// The saver puts back the colours a drawing changed and leaves its drawing
// limit; an error on its way out leaves the colours as the failure left them.
TEST_F(GraphicsTest, StateSaverPutsBackTheColoursButNotTheViewport) {
  g.SetColour(5);
  g.SetBackground(1);
  {
    const GraphicsStateSaver saver(g);
    g.SetColour(12);
    g.SetBackground(3);
    g.SetViewport(100, 100, 199, 199, false);
  }
  EXPECT_EQ(g.colour(), 5);
  EXPECT_EQ(g.background(), 1);
  EXPECT_TRUE(g.viewport_active());

  try {
    // The destructor also runs while the exception unwinds, so it has to tell that exit from a
    // normal one.
    const GraphicsStateSaver saver(g);
    g.SetColour(12);
    Raise(ErrorCode::DivisionByZero, "test");
  } catch (const Error&) {
  }
  EXPECT_EQ(g.colour(), 12);
}

TEST(XorLine, DrawnTwiceRestoresEveryPixelInEveryOctant) {
  Screen screen;
  Graphics g(screen);
  // Scatters all 16 colours over the screen, so restoring is tested against varied pixels and not
  // just black.
  for (int i = 0; i < 640 * 350; i += 7) g.Point(static_cast<float>(i % 640), static_cast<float>(i / 640), i % 16);
  const std::vector<uint8_t> before(screen.pixels().begin(), screen.pixels().end());
  const int cx = 320;
  const int cy = 175;
  // One end in each of the eight octants, then vertical, horizontal and diagonal lines and a
  // single point.
  const int ends[][2] = {{100, 30}, {30, 100}, {-30, 100}, {-100, 30}, {-100, -30},
                         {-30, -100}, {30, -100}, {100, -30}, {0, 80}, {80, 0}, {50, 50}, {0, 0}};
  for (const auto& e : ends) {
    XorLine(screen, cx, cy, cx + e[0], cy + e[1], ColourWord(0x18, 13));
    // The first drawing must change something, otherwise a function that does nothing would pass.
    EXPECT_NE(std::vector<uint8_t>(screen.pixels().begin(), screen.pixels().end()), before) << e[0] << "," << e[1];
    XorLine(screen, cx, cy, cx + e[0], cy + e[1], ColourWord(0x18, 13));
  }
  EXPECT_EQ(std::vector<uint8_t>(screen.pixels().begin(), screen.pixels().end()), before);
}

TEST(XorLine, CombinesOncePerPixelAndIgnoresTheViewport) {
  Screen screen;
  Graphics g(screen);
  g.SetViewport(0, 0, 10, 10, false);
  screen.SetPixel(300, 5, 6);
  XorLine(screen, 0, 5, 639, 5, ColourWord(0x18, 3));
  // The viewport ends at x = 10, yet the pixel at 300 changes, from 6 to 5.
  EXPECT_EQ(screen.pixel(300, 5), 6 ^ 3);
  EXPECT_EQ(screen.pixel(639, 5), 3);
  // The same pixels as the ordinary line, which uses the same rule.
  Screen other;
  Graphics h(other);
  h.Line(3, 7, 50, 29, 3);
  XorLine(other, 3, 7, 50, 29, ColourWord(0x18, 3));
  // Zero everywhere means both lines took the same pixels, each once. A pixel missed, added or
  // combined twice would be left at 3.
  for (uint8_t p : other.pixels()) ASSERT_EQ(p, 0);
}

TEST(XorLine, OffScreenPixelsAreSkipped) {
  Screen screen;
  XorLine(screen, -50, 10, 700, 10, ColourWord(0x18, 15));
  XorLine(screen, 5, -100, 5, 400, ColourWord(0x18, 15));
  EXPECT_EQ(screen.pixel(0, 10), 15);
  EXPECT_EQ(screen.pixel(639, 10), 15);
  EXPECT_EQ(screen.pixel(5, 0), 15);
  EXPECT_EQ(screen.pixel(5, 349), 15);
  // The two lines cross here, so 15 is combined twice and gives 0.
  EXPECT_EQ(screen.pixel(5, 10), 0);
}

}  // namespace
}  // namespace kes::platform
