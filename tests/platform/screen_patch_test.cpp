/*
 * Checks the stack of saved screen areas: how much fits, that the last area saved is the first
 * restored, and which pixels an area covers. Areas are given in byte columns of 8 pixels counted
 * from 1 and in scan lines counted from 0. The tests save, paint over the screen and restore, then
 * compare pixels and text cells. Restoring goes either through Restore or through Call with mode
 * -1, which also hands back the corners of the area.
 */
#include "platform/screen_patch.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace kes::platform {
namespace {

TEST(ScreenPatch, WholeScreenNeedsSixThousandEightHundredNinetyThreeParagraphs) {
  EXPECT_EQ(ScreenPatch::ParagraphsFor(1, 0, 80, 349), 6893);
}

TEST(ScreenPatch, SecondWholeScreenSaveDoesNotFit) {
  Screen screen;
  ScreenPatch patch(screen);
  patch.Save(1, 0, 80, 349);
  EXPECT_FALSE(patch.overflow());
  // The depth is one more than the number of areas held, so a single save gives 2.
  EXPECT_EQ(patch.depth(), 2);
  patch.Save(1, 0, 80, 349);
  EXPECT_TRUE(patch.overflow());
  // The refused save leaves the depth as it was and only raises the flag.
  EXPECT_EQ(patch.depth(), 2);
}

TEST(ScreenPatch, RestoresInReverseOrderAndEmptiesTheMarker) {
  Screen screen;
  Graphics g(screen);
  ScreenPatch patch(screen);
  g.FillBox(0, 0, 639, 349, 1);
  screen.WriteCell(3, 4, 'A', 15, 1);
  patch.Save(1, 0, 80, 349);
  g.FillBox(0, 0, 79, 79, 2);
  patch.Save(1, 0, 10, 79);
  g.FillBox(0, 0, 639, 349, 3);
  // Filling over a character also drops it from the text record, so the 'A' seen later can only
  // come from the patch.
  EXPECT_FALSE(screen.cell(3, 4).written);

  // Zeros going in show that the corners read afterwards were set by the call.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  patch.Call(x1, y1, x2, y2, -1);
  EXPECT_EQ(x2, 10);
  EXPECT_EQ(y2, 79);
  // The second save covers pixels 0 to 79 both ways. The first restore therefore brings back
  // colour 2 at (40, 40), but leaves the 3 at (100, 100).
  EXPECT_EQ(screen.pixel(40, 40), 2);
  EXPECT_EQ(screen.pixel(100, 100), 3);
  EXPECT_TRUE(patch.active());

  patch.Call(x1, y1, x2, y2, -1);
  EXPECT_EQ(x2, 80);
  EXPECT_EQ(screen.pixel(40, 40), 1);
  EXPECT_EQ(screen.pixel(100, 100), 1);
  EXPECT_EQ(screen.cell(3, 4).ch, 'A');
  EXPECT_FALSE(patch.active());

  patch.Call(x1, y1, x2, y2, -1);  // nothing saved: nothing happens
  EXPECT_EQ(screen.pixel(40, 40), 1);
}

TEST(ScreenPatch, RestoresExactlyTheByteColumnsAndScanLinesItSaved) {
  const struct {
    int x1, y1, x2, y2;           // as the caller passes them
    int left, top, right, bottom;  // the pixels they cover
  } cases[] = {
      {3, 10, 5, 20, 16, 10, 39, 20},
      {5, 20, 3, 10, 16, 10, 39, 20},
      {0, -5, 1, 3, 0, 0, 7, 3},
      {79, 340, 90, 400, 624, 340, 639, 349},
  };
  // Column c covers pixels (c - 1) * 8 to c * 8 - 1, so columns 3 to 5 are pixels 16 to 39. The
  // second case swaps the corners, and the last two reach past the edges and are cut: column 90
  // becomes 80, which ends at pixel 639.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2);
    Screen screen;
    // The colour changes by 1 per pixel and by 3 per line, so an area put back one pixel or one
    // line off is noticed.
    const auto colour = [](int x, int y) { return static_cast<uint8_t>((x + 3 * y) % 16); };
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) screen.SetPixel(x, y, colour(x, y));
    }
    ScreenPatch patch(screen);
    patch.Save(c.x1, c.y1, c.x2, c.y2);
    screen.FillRect(0, 0, Screen::kWidth - 1, Screen::kHeight - 1, 0);
    patch.Restore();
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        const bool saved = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        // ASSERT stops at the first wrong pixel, where EXPECT could report one failure for every
        // pixel of the screen.
        ASSERT_EQ(screen.pixel(x, y), saved ? colour(x, y) : 0) << x << ", " << y;
      }
    }
  }
}

TEST(ScreenPatch, SixthSaveIsIgnoredWithoutTheFlag) {
  Screen screen;
  ScreenPatch patch(screen);
  // The areas are tiny, so it is the number of saves that runs out and not the room. Five are
  // held, which gives depth 6.
  for (int i = 0; i < 6; ++i) patch.Save(1, 0, 2, 2);
  EXPECT_EQ(patch.depth(), 6);
  EXPECT_FALSE(patch.overflow());
}

TEST(ScreenPatch, ForgetDropsEverySave) {
  Screen screen;
  ScreenPatch patch(screen);
  patch.Save(1, 0, 80, 349);
  patch.Forget();
  EXPECT_FALSE(patch.active());
  // A second whole screen fits only if Forget has also released the room of the first.
  patch.Save(1, 0, 80, 349);
  EXPECT_FALSE(patch.overflow());
}

TEST(ScreenPatch, OtherModesDoNothing) {
  Screen screen;
  ScreenPatch patch(screen);
  int x1 = 1, y1 = 0, x2 = 80, y2 = 349;
  patch.Call(x1, y1, x2, y2, 3);
  EXPECT_FALSE(patch.active());
}

}  // namespace
}  // namespace kes::platform
