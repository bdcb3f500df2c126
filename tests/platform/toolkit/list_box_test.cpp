/*
 * Checks the box that lets the user pick one entry of a list: its size and place, its keys and
 * clicks, and its scrolling. ListBox opens the box, waits for input itself and returns the entry's
 * number counted from 1, or 0 when nothing was chosen. Tests of the result compare the screen
 * before and after, while tests of the looks let the input run out, because the InputExhausted
 * exception leaves the box on the screen.
 */
#include "platform/toolkit/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_run.h"
#include "platform/control.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {
namespace {

using test::DesktopRun;

// Gives "(BLANK)" and then FILE1.PRN onwards, so FILEn is entry n + 1 of the box: Files(5) ends
// with FILE4.PRN as entry 5.
std::vector<std::string> Files(int count) {
  std::vector<std::string> texts{"(BLANK)"};
  for (int i = 1; i < count; ++i) texts.push_back("FILE" + std::to_string(i) + ".PRN");
  return texts;
}

// The box's top border: its row and the columns of its two corners.
struct Border {
  int row = 0, left = 0, right = 0;
};

// Takes the first top left corner found row by row. The desktop pattern has no line characters, so
// that corner is the box's; without a box the result is all zeros.
Border FindTopBorder(const DesktopRun& run) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (run.console.screen().cell(row, col).ch != line::kTopLeft) continue;
      int right = col + 1;
      while (right <= 80 && run.console.screen().cell(row, right).ch != line::kTopRight) ++right;
      return {row, col, right};
    }
  }
  return {};
}

struct WidthCase {
  int asked, inner;
};

class ListBoxWidth : public testing::TestWithParam<WidthCase> {};

// The long text has 70 characters, more than the widest box holds, so it is cut at every width and
// fills the row behind one leading blank.
TEST_P(ListBoxWidth, IsKeptBetweenFourteenAndFiftyFive) {
  const WidthCase& c = GetParam();
  DesktopRun run;
  const std::vector<std::string> texts{std::string(70, 'x'), "short"};
  EXPECT_THROW(ListBox(run.console, texts, c.asked), platform::InputExhausted);
  const Border border = FindTopBorder(run);
  EXPECT_EQ(border.right - border.left - 1, c.inner) << c.asked;
  EXPECT_EQ(run.Text(border.row + 1, border.left + 1, c.inner), " " + std::string(c.inner - 1, 'x')) << c.asked;
  // An odd width cannot be centred exactly, and the spare column goes to the right: width 15 gives
  // corners at 32 and 48, with 31 columns free on the left and 32 on the right.
  EXPECT_EQ(border.left - 1 + c.inner % 2, 80 - border.right) << c.asked << ": centred";
}

INSTANTIATE_TEST_SUITE_P(Widths, ListBoxWidth,
                         testing::Values(WidthCase{0, 14}, WidthCase{13, 14}, WidthCase{14, 14}, WidthCase{15, 15},
                                         WidthCase{30, 30}, WidthCase{55, 55}, WidthCase{56, 55}, WidthCase{200, 55}));

struct ChoiceCase {
  int entries;
  const char* keys;
  int chosen;
};

class ListBoxChoice : public testing::TestWithParam<ChoiceCase> {};

// Up and Down stop at the ends, and a letter moves to the next entry starting with it, wrapping
// round. With thirty entries a page is twenty, so PgDn goes from 1 to 21 and then stops at 30. A
// click on a scroll mark in the right border shifts the list by one: after one click at (23, 48)
// the bottom row holds entry 21. A click on the border elsewhere is ignored, and one outside the
// box gives 0.
TEST_P(ListBoxChoice, GivesTheIndexOrZero) {
  const ChoiceCase& c = GetParam();
  DesktopRun run(c.keys);
  const DesktopRun::Snapshot before = run.Take();
  EXPECT_EQ(ListBox(run.console, Files(c.entries), 14), c.chosen) << c.keys;
  EXPECT_EQ(run.backend.remaining(), 0u) << c.keys;
  EXPECT_EQ(run.Take(), before) << c.keys << ": the box puts back what it covered";
}

// Five entries: the box's rows are 11..15 (columns 34..47, border 10..16 and
// 33..48); thirty entries: twenty rows 4..23.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, ListBoxChoice,
    testing::Values(ChoiceCase{5, "{Enter}", 1}, ChoiceCase{5, "{Down}{Down}{Enter}", 3}, ChoiceCase{5, "{Esc}", 0},
                    ChoiceCase{5, "{Down}{Esc}", 0}, ChoiceCase{5, "{Up}{Up}{Enter}", 1},
                    ChoiceCase{5, "{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", 5}, ChoiceCase{5, "{End}{Enter}", 5},
                    ChoiceCase{5, "{End}{Home}{Enter}", 1}, ChoiceCase{5, "f{Enter}", 2}, ChoiceCase{5, "ff{Enter}", 3},
                    ChoiceCase{5, "{End}f{Enter}", 2}, ChoiceCase{5, "z{Enter}", 1}, ChoiceCase{5, " {Tab}{Enter}", 1},
                    ChoiceCase{5, "{Click 13 40}", 3}, ChoiceCase{5, "{Click 15 34}", 5},
                    ChoiceCase{5, "{Click 5 5}", 0}, ChoiceCase{5, "{Click 10 40}{Enter}", 1},
                    ChoiceCase{30, "{PgDn}{Enter}", 21}, ChoiceCase{30, "{PgDn}{PgDn}{Enter}", 30},
                    ChoiceCase{30, "{End}{PgUp}{Enter}", 10}, ChoiceCase{30, "{Click 23 48}{Click 23 40}", 21},
                    ChoiceCase{30, "{End}{Click 4 48}{Click 4 40}", 10}));

// Thirty entries in twenty rows leave ten hidden, so after End the rows show entries 11 to 30,
// which are FILE10 to FILE29. The text cursor goes along with the highlight.
TEST(ListBox, LongListShowsTwentyRowsAndScrollsWithTheHighlight) {
  DesktopRun run("{End}");
  EXPECT_THROW(ListBox(run.console, Files(30), 14), platform::InputExhausted);
  EXPECT_EQ(FindTopBorder(run).row, 3);
  EXPECT_EQ(run.Text(4, 34, 14), " FILE10.PRN   ");
  EXPECT_EQ(run.Text(23, 34, 14), " FILE29.PRN   ");
  EXPECT_EQ(run.screen().cell(23, 34).bg, 0) << "the highlighted last entry";
  EXPECT_EQ(run.screen().cell(4, 48).ch, 24) << "more above";
  EXPECT_EQ(run.screen().cell(23, 48).ch, line::kVertical) << "nothing below";
  EXPECT_EQ(run.screen().cell(24, 33).ch, line::kBottomLeft);
  EXPECT_EQ(run.screen().overlay().caret_row, 23);
}

// With every entry in view the right border stays a plain line at both places where scroll marks
// would stand.
TEST(ListBox, ShortListFitsWithoutScrollMarks) {
  DesktopRun run;
  EXPECT_THROW(ListBox(run.console, Files(5), 14), platform::InputExhausted);
  EXPECT_EQ(FindTopBorder(run).row, 10);
  EXPECT_EQ(run.Text(11, 34, 14), " (BLANK)      ");
  EXPECT_EQ(run.screen().cell(11, 34).bg, 0) << "the first entry starts highlighted";
  EXPECT_EQ(run.screen().cell(12, 34).bg, 7);
  EXPECT_EQ(run.screen().cell(11, 48).ch, line::kVertical);
  EXPECT_EQ(run.screen().cell(15, 48).ch, line::kVertical);
}

// The call must return before reading any input: the Enter is still queued, ready for whoever
// reads next.
TEST(ListBox, EmptyListGivesZeroWithoutABox) {
  DesktopRun run("{Enter}");
  EXPECT_EQ(ListBox(run.console, {}, 14), 0);
  EXPECT_EQ(run.backend.remaining(), 1u);
}

}  // namespace
}  // namespace kes::toolkit
