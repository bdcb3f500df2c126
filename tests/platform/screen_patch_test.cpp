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
  EXPECT_EQ(patch.depth(), 2);
  patch.Save(1, 0, 80, 349);
  EXPECT_TRUE(patch.overflow());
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
  EXPECT_FALSE(screen.cell(3, 4).written);

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  patch.Call(x1, y1, x2, y2, -1);
  EXPECT_EQ(x2, 10);
  EXPECT_EQ(y2, 79);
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

TEST(ScreenPatch, SixthSaveIsIgnoredWithoutTheFlag) {
  Screen screen;
  ScreenPatch patch(screen);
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
