/*
 * Checks what a window draws, how text and controls are placed in it and what closing it puts
 * back. Opening a window covers part of the desktop with a border and a blank inner area, and
 * later calls take rows and columns counted from 1 inside that area. Print works from the window's
 * own cursor and moves it. Closing restores the covered cells, so windows that overlap must be
 * closed in reverse order. Screen checks use absolute positions, which are the window's top or
 * left plus the inner position less 1.
 */
#include "platform/toolkit/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "desktop_run.h"
#include "platform/control.h"

namespace kes::toolkit {
namespace {

using test::DesktopRun;

// The inner area is 8 rows by 41 columns, with the border on rows 7 and 16 and columns 19 and 61.
// Window cell (8, 17) is therefore screen cell (15, 36).
WindowSpec FileWindow() {
  return WindowSpec{.top = 8, .left = 20, .bottom = 15, .right = 60, .text = {0, 7}, .border = {0, 7}, .title = "Spec"};
}

TEST(Window, BorderLiesOneCellOutsideTheInnerAreaWithTheTitleCentredInIt) {
  DesktopRun run;
  Window window(run.console, FileWindow());
  const platform::Screen& s = run.screen();
  EXPECT_EQ(s.cell(7, 19).ch, line::kTopLeft);
  EXPECT_EQ(s.cell(7, 61).ch, line::kTopRight);
  EXPECT_EQ(s.cell(16, 19).ch, line::kBottomLeft);
  EXPECT_EQ(s.cell(16, 61).ch, line::kBottomRight);
  EXPECT_EQ(s.cell(8, 19).ch, line::kVertical);
  EXPECT_EQ(run.Text(7, 37, 6), " Spec ");  // 41 columns: (41 - 6) / 2 = 17 from column 20
  EXPECT_EQ(s.cell(7, 38).fg, 15);          // the title in the highlight colour
  EXPECT_EQ(run.Text(8, 20, 41), std::string(41, ' '));
  EXPECT_EQ(s.cell(8, 20).bg, 7);
  EXPECT_EQ(run.Text(18, 17, 3), " \xFA ");  // the desktop below the border is untouched
}

// Uses each kind of drawing before closing, since whatever is drawn must stay within the area
// saved at opening. The check that the screen did change keeps the comparison from passing on a
// window that drew nothing.
TEST(Window, CloseRestoresPixelsAndTextUnderneath) {
  DesktopRun run;
  const DesktopRun::Snapshot before = run.Take();
  Window window(run.console, FileWindow());
  window.Print("Enter a file specification:", PrintMode::Centred);
  window.DrawBox(3, 4, 5, 38);
  window.OpenEditField(1, "C:\\DATA\\*.PRN", 4, 5, {0, 7}, 23, 22);
  window.HorizontalLine(7);
  window.OpenButton(1, ButtonState::Default, "OK", 8, 17);
  EXPECT_NE(run.Take(), before);
  window.Close();
  EXPECT_EQ(run.Take(), before);
  window.Close();  // a second close changes nothing
  EXPECT_EQ(run.Take(), before);
}

// The upper window covers rows 9..13, right across the middle of the lower one. What it saved
// includes the lower window's cells, so closing the lower one first would bring parts of it back
// later.
TEST(Window, WindowsOverEachOtherAreRestoredInReverseOrder) {
  DesktopRun run;
  const DesktopRun::Snapshot desktop = run.Take();
  Window lower(run.console, FileWindow());
  lower.Print("lower", PrintMode::Line);
  const DesktopRun::Snapshot with_lower = run.Take();
  {
    Window upper(run.console, WindowSpec{.top = 10, .left = 10, .bottom = 12, .right = 70});
    upper.Print("upper", PrintMode::Line);
  }  // leaving the scope closes it
  EXPECT_EQ(run.Take(), with_lower);
  lower.Close();
  EXPECT_EQ(run.Take(), desktop);
}

// Leaving the scope normally closes a window, but not while an exception is passing through. Tests
// that let the input run out depend on this to look at the screen afterwards.
TEST(Window, StaysOnTheScreenWhenAnExceptionLeavesItsScope) {
  DesktopRun run;
  try {
    Window window(run.console, FileWindow());
    window.Print("shown", PrintMode::Line);
    throw std::runtime_error("failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(run.Text(8, 20, 5), "shown");
}

// The cursor after Line, Centred and Wrapped is at column 1 of the row below the last one written.
// Inline leaves it right behind the text: two characters from column 2 give column 4.
struct PrintCase {
  const char* name;
  PrintMode mode;
  int col;  // cursor column before printing
  std::string text;
  std::vector<std::string> rows;  // window rows 1.. afterwards, 10 columns each
  int cursor_row, cursor_col;
};

class WindowPrint : public testing::TestWithParam<PrintCase> {};

// The window has ten inner columns, 11..20, so column 21 is its right border and shows whether a
// text that is too long was really cut.
TEST_P(WindowPrint, WritesTheRowsAndMovesTheCursor) {
  const PrintCase& c = GetParam();
  DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 8, .right = 20});
  window.Locate(1, c.col);
  window.Print(c.text, c.mode);
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(run.Text(5 + static_cast<int>(i), 11, 10), c.rows[i]) << c.name << ", row " << i + 1;
  }
  EXPECT_EQ(run.Text(5, 21, 1), "\xB3") << c.name << ": the border is not overwritten";
  EXPECT_EQ(window.cursor_row(), c.cursor_row) << c.name;
  EXPECT_EQ(window.cursor_col(), c.cursor_col) << c.name;
}

// Centred ignores the cursor's column and rounds the left margin down: (10 - 3) / 2 gives 3 for
// "abc". Wrapped breaks at blanks when the next word does not fit: "one two three" would need 13
// columns, while "three four" needs exactly 10. The first word starts at the cursor and later rows
// at column 1. A word wider than the window is split, as nothing else would fit it.
INSTANTIATE_TEST_SUITE_P(
    Modes, WindowPrint,
    testing::Values(
        PrintCase{"line", PrintMode::Line, 3, "abc", {"  abc     ", "          "}, 2, 1},
        PrintCase{"line cut at the border", PrintMode::Line, 6, "abcdefghij", {"     abcde", "          "}, 2, 1},
        PrintCase{"inline stays on the row", PrintMode::Inline, 2, "ab", {" ab       "}, 1, 4},
        PrintCase{"centred", PrintMode::Centred, 7, "abcd", {"   abcd   "}, 2, 1},
        PrintCase{"centred odd remainder", PrintMode::Centred, 1, "abc", {"   abc    "}, 2, 1},
        PrintCase{"centred longer than the window", PrintMode::Centred, 1, "abcdefghijkl", {"abcdefghij"}, 2, 1},
        PrintCase{"wrapped between words",
                  PrintMode::Wrapped,
                  1,
                  "one two three four",
                  {"one two   ", "three four", "          "},
                  3,
                  1},
        PrintCase{"wrapped from the cursor", PrintMode::Wrapped, 6, "alpha beta", {"     alpha", "beta      "}, 3, 1},
        PrintCase{"wrapped word wider than the window",
                  PrintMode::Wrapped,
                  1,
                  "abcdefghijklmn",
                  {"abcdefghij", "klmn      "},
                  3,
                  1}));

// The window has two rows, so window row 3 would be the bottom border on screen row 7. The border
// must survive the print.
TEST(Window, PrintBelowTheLastRowDrawsNothing) {
  DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 6, .right = 20});
  window.Locate(3, 1);
  window.Print("below", PrintMode::Line);
  EXPECT_EQ(run.Text(7, 11, 5), std::string(5, '\xC4'));  // the bottom border
}

// The line is 12 cells long, two more than the inner width, because its ends replace the border
// cells at columns 10 and 21.
TEST(Window, HorizontalLineJoinsTheBorderWithTees) {
  DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 8, .right = 20});
  window.HorizontalLine(3);
  EXPECT_EQ(run.Text(7, 10, 12), "\xC3" + std::string(10, '\xC4') + "\xB4");
}

// Unlike the window's own border, the box is drawn on the cells given and not around them: (3, 4)
// is screen cell (10, 23) and (5, 38) is (12, 57).
TEST(Window, BoxCornersAreTheGivenWindowCells) {
  DesktopRun run;
  Window window(run.console, FileWindow());
  window.DrawBox(3, 4, 5, 38);
  EXPECT_EQ(run.screen().cell(10, 23).ch, line::kTopLeft);
  EXPECT_EQ(run.screen().cell(12, 57).ch, line::kBottomRight);
  EXPECT_EQ(run.screen().cell(11, 23).ch, line::kVertical);
}

// The colours are set before Clear because it fills with the current ones. Forgetting the button
// matters as much as blanking it: a click there would otherwise still press something no longer
// visible.
TEST(Window, ClearBlanksInTheCurrentColoursAndForgetsTheControls) {
  DesktopRun run;
  Window window(run.console, FileWindow());
  window.OpenButton(1, ButtonState::Normal, "OK", 8, 17);
  window.SetTextColours(7, 0);
  window.Clear();
  EXPECT_EQ(run.Text(15, 36, 6), std::string(6, ' '));
  EXPECT_EQ(run.screen().cell(15, 36).bg, 0);
  EXPECT_EQ(window.FindButton(1), nullptr);
  EXPECT_EQ(window.cursor_row(), 1);
}

// The brackets at columns 13 and 20 take the highlight colour for a default button while the label
// stays as it was. SetButtonState must redraw the button at once, as nothing else is called before
// the last check.
TEST(Window, ButtonLooksDifferOnlyInTheBracketColour) {
  DesktopRun run;
  Window window(run.console,
                WindowSpec{.top = 5, .left = 11, .bottom = 8, .right = 40, .text = {0, 7}, .highlight = 15});
  window.OpenButton(1, ButtonState::Normal, "OK", 2, 3);
  window.OpenButton(2, ButtonState::Default, "HELP", 3, 3);
  EXPECT_EQ(run.Text(6, 13, 6), "< OK >");
  EXPECT_EQ(run.Text(7, 13, 8), "< HELP >");
  EXPECT_EQ(run.screen().cell(6, 13).fg, 0);
  EXPECT_EQ(run.screen().cell(7, 13).fg, 15);
  EXPECT_EQ(run.screen().cell(7, 20).fg, 15);
  EXPECT_EQ(run.screen().cell(7, 15).fg, 0);  // the label keeps the text colour
  window.SetButtonState(2, ButtonState::Normal);
  EXPECT_EQ(run.screen().cell(7, 13).fg, 0);
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
struct FaultCase {
  const char* name;
  void (*open)(Window&);
  std::string message;
};

class ResizableWindowFault : public testing::TestWithParam<FaultCase> {};

// A resize clears the window, so controls are refused on a resizable one as soon as they are
// opened. The message must stand alone: row 6 held both desktop dots and the window, and its being
// empty shows that the screen was cleared.
TEST_P(ResizableWindowFault, EndsTheProgramWithTheMessage) {
  const FaultCase& c = GetParam();
  DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 8, .right = 40, .resizable = true});
  EXPECT_THROW(c.open(window), platform::ProgramEnd) << c.name;
  EXPECT_EQ(run.Row(1), c.message) << c.name;
  EXPECT_EQ(run.Row(6), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Controls, ResizableWindowFault,
                         testing::Values(FaultCase{"button",
                                                   [](Window& w) { w.OpenButton(1, ButtonState::Normal, "OK", 1, 1); },
                                                   "Cannot open button on window that can be re-sized!"},
                                         FaultCase{"edit field",
                                                   [](Window& w) {
                                                     w.OpenEditField(1, "", 1, 1, {0, 7}, 5, 5);
                                                   },
                                                   "EditField cannot be opened on a window that can be re-sized!"}));

}  // namespace
}  // namespace kes::toolkit
