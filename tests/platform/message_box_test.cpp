/*
 * Checks the size and place that MessageBoxLayout works out for a list of lines, and then what
 * MessageBox draws from the same lines. The drawing test asks MessageBoxLayout for the geometry
 * again and derives its sample points from it, so it holds wherever the box is placed. Pixel
 * checks cover the frames and the fill, and the text record covers the lines and their colours.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kes::platform {
namespace {

TEST(MessageBox, ThreeLinesOfThirtyFiveCharacters) {
  // The empty middle line still takes up a row, but the longest line alone sets the width.
  const std::vector<std::string> lines{std::string(35, 'x'), "", "Press any key to continue"};
  const MessageBoxGeometry g = MessageBoxLayout(lines);
  EXPECT_EQ(g.width_chars, 35);
  EXPECT_EQ(g.x1, 164);
  EXPECT_EQ(g.x2, 468);
  EXPECT_EQ(g.y1, 72);
  EXPECT_EQ(g.y2, 128);
  EXPECT_EQ(g.first_text_row, 12);
}

TEST(MessageBox, EvenLongestLineIsMadeOdd) {
  // 21 is odd already and stays, while 20 alone is raised to 21.
  const std::vector<std::string> lines{std::string(20, 'a'), std::string(21, 'b')};
  EXPECT_EQ(MessageBoxLayout(lines).width_chars, 21);
  const std::vector<std::string> even{std::string(20, 'a')};
  EXPECT_EQ(MessageBoxLayout(even).width_chars, 21);
}

TEST(MessageBox, DrawsCentredLinesOnTheFillInsideTwoFrames) {
  Screen screen;
  Graphics g(screen);
  g.SetColour(15);
  const std::vector<std::string> lines{"Problem - ticker symbol called is incorrect", "", "Press any key to continue"};
  MessageBox(g, lines, 1);
  const MessageBoxGeometry geo = MessageBoxLayout(lines);
  // w = 43: the first line starts at column x1 \ 8 + 3; the third is indented (43 - 25) \ 2 = 9.
  const int first_col = geo.x1 / 8 + 3;
  // Columns count from 1 and string positions from 0, hence the - 1.
  EXPECT_EQ(screen.RowText(geo.first_text_row).substr(first_col - 1, 43), lines[0]);
  EXPECT_EQ(screen.RowText(geo.first_text_row + 2).substr(first_col - 1 + 9, 25), lines[2]);
  EXPECT_EQ(screen.cell(geo.first_text_row, first_col).fg, 15);
  EXPECT_EQ(screen.cell(geo.first_text_row, first_col).bg, 1);
  // Both frames and the text take colour 15, set before the call; the last argument of MessageBox
  // gives only the fill.
  EXPECT_EQ(screen.pixel(geo.x1 - 1, geo.y1 - 1), 15);  // border outside the box
  EXPECT_EQ(screen.pixel(geo.x1 + 5, geo.y1 + 20), 15);  // inner frame
  EXPECT_EQ(screen.pixel(geo.x1 + 2, geo.y1 + 20), 1);   // fill
  EXPECT_TRUE(g.viewport_active());
}

}  // namespace
}  // namespace kes::platform
