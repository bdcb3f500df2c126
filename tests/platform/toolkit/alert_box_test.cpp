/*
 * Checks AlertBox, which draws a framed text with a row of buttons, waits for a key or a click and
 * gives the number of the button pressed, and AlertLines, which splits the text. The layout tests
 * let the script run out at the box's first wait, so that the drawn box stays on the screen to be
 * read. The answer tests play a full script and compare snapshots taken before and after. The
 * corners passed in enclose the inside of the box, and the frame lies one cell further out.
 */
#include "platform/toolkit/alert_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_run.h"
#include "platform/control.h"

namespace kes::toolkit {
namespace {

using test::DesktopRun;

// A bar ends a line, and two in a row leave an empty one. The blanks at the end belong to the last
// line and count when it is centred.
constexpr const char* kNotice =
    "NOTICE||The Printer is NOT READY.  Make it ready, then press |ENTER, or click 'OK'.                               "
    " ";

// The box as it waits for its first key: the script is used up at once.
void ShowAndStop(DesktopRun& run, PrintMode style, std::string_view text, int row1, int col1, int row2, int col2,
                 std::vector<std::string> labels = {}, int focus = 1) {
  EXPECT_THROW(AlertBox(run.console, style, text, row1, col1, row2, col2, std::move(labels), focus),
               platform::InputExhausted);
}

TEST(AlertBox, CentredLinesFromTheFirstRowAboveALineAndTheButtons) {
  DesktopRun run;
  ShowAndStop(run, PrintMode::Centred, kNotice, 7, 9, 14, 69, {"OK", "Cancel"});
  EXPECT_EQ(run.screen().cell(6, 8).ch, line::kTopLeft);
  EXPECT_EQ(run.screen().cell(15, 70).ch, line::kBottomRight);
  // 61 columns from column 9: "NOTICE" at (61 - 6) / 2 + 1 = 28, screen column 36.
  EXPECT_EQ(run.Text(7, 9, 61), std::string(27, ' ') + "NOTICE" + std::string(28, ' '));
  EXPECT_EQ(run.Text(8, 9, 61), std::string(61, ' '));
  // Both long lines are 53 wide and start at (61 - 53) / 2 + 1 = 5, screen column 13. Without its
  // trailing blanks the second would be 21 wide and start further right.
  EXPECT_EQ(run.Text(9, 13, 53), "The Printer is NOT READY.  Make it ready, then press ");
  EXPECT_EQ(run.Text(10, 13, 53), "ENTER, or click 'OK'.                                ");
  // The line sits one row above the buttons and meets the frame at columns 8 and 70, which makes
  // 63 columns in all.
  EXPECT_EQ(run.Text(13, 8, 63), "\xC3" + std::string(61, '\xC4') + "\xB4");
  // Buttons of 6 and 10 columns: three gaps of (61 - 16) / 3 = 15.
  EXPECT_EQ(run.Text(14, 9, 61),
            std::string(15, ' ') + "< OK >" + std::string(15, ' ') + "< Cancel >" + std::string(15, ' '));
}

TEST(AlertBox, LeftStyleStartsEveryLineInTheFirstColumn) {
  DesktopRun run;
  ShowAndStop(run, PrintMode::Line, "        Symbol Key Assignment||F1  = SP|", 5, 5, 18, 40);
  EXPECT_EQ(run.Text(5, 5, 36), "        Symbol Key Assignment       ");
  EXPECT_EQ(run.Text(6, 5, 36), std::string(36, ' '));
  EXPECT_EQ(run.Text(7, 5, 8), "F1  = SP");
  // With no labels given there is a single OK button. Of the 36 columns it takes 6, which leaves
  // two gaps of 15.
  EXPECT_EQ(run.Text(18, 5, 36), std::string(15, ' ') + "< OK >" + std::string(15, ' '));
}

TEST(AlertBox, ThreeButtonsInTheOrderGivenWithEqualGaps) {
  DesktopRun run;
  ShowAndStop(run, PrintMode::Centred, "Key F1 is assigned", 10, 10, 16, 70, {"OK", "Cancel", "Select Another"});
  // 61 columns, buttons of 6, 10 and 18: gaps of (61 - 34) / 4 = 6, three columns left over at the right.
  EXPECT_EQ(run.Text(16, 10, 61), std::string(6, ' ') + "< OK >" + std::string(6, ' ') + "< Cancel >" +
                                      std::string(6, ' ') + "< Select Another >" + std::string(9, ' '));
}

TEST(AlertBox, LinesThatDoNotFitAboveTheLineAreNotShown) {
  DesktopRun run;
  // Of rows 10 to 13 the last holds the button and row 12 the line, so just two rows are left for
  // the four lines of text.
  ShowAndStop(run, PrintMode::Line, "one|two|three|four", 10, 10, 13, 70);
  EXPECT_EQ(run.Text(10, 10, 3), "one");
  EXPECT_EQ(run.Text(11, 10, 3), "two");
  EXPECT_EQ(run.Text(12, 10, 3), "\xC4\xC4\xC4");
}

TEST(AlertBox, FocusedButtonHasTheDefaultLook) {
  DesktopRun run;
  ShowAndStop(run, PrintMode::Centred, "Moving Average Type", 5, 5, 16, 75, {"1", "2", "3"}, 3);
  const auto bracket_colour = [&](int k) {
    const std::string row = run.Text(16, 1, 80);
    const std::size_t at = row.find("< " + std::to_string(k) + " >");
    // find counts from 0 and the cells from 1, hence the + 1, which gives the column of the
    // opening bracket.
    return run.screen().cell(16, static_cast<int>(at) + 1).fg;
  };
  EXPECT_EQ(bracket_colour(1), 0);
  EXPECT_EQ(bracket_colour(2), 0);
  EXPECT_EQ(bracket_colour(3), 15);
  // The caret goes to the button row along with the focus.
  EXPECT_EQ(run.screen().overlay().caret_row, 16);
}

// Answers count the buttons from 1. 0 stands for Esc in a box without a Cancel button to answer
// for it.
struct AnswerCase {
  std::vector<std::string> labels;
  int focus;
  const char* keys;
  int answer;
};

class AlertBoxAnswers : public testing::TestWithParam<AnswerCase> {};

// Tab and ShiftTab move the focus around in a ring, so ShiftTab twice from the first of three goes
// to 3 and then 2. A focus of 7 among three buttons becomes 3. Esc gives the number of the Cancel
// button in whatever case it is spelled, but a Cancel that comes fourth is not found and the
// answer is 0.
TEST_P(AlertBoxAnswers, AreTheNumberOfTheButtonPressed) {
  const AnswerCase& c = GetParam();
  DesktopRun run(c.keys);
  const DesktopRun::Snapshot before = run.Take();
  const int answer = AlertBox(run.console, PrintMode::Centred, kNotice, 7, 9, 14, 69, c.labels, c.focus);
  EXPECT_EQ(answer, c.answer) << c.keys;
  // Every key must have been used, so a box that answered too early fails here even if the number
  // is right. The click at column 30, one past the OK button, and the x and F1 after it must be
  // ignored until Enter.
  EXPECT_EQ(run.backend.remaining(), 0u) << c.keys;
  EXPECT_EQ(run.Take(), before) << c.keys << ": the box puts back what it covered";
}

// With labels "OK" and "Cancel" the buttons sit at columns 24..29 and 45..54
// of row 14.
INSTANTIATE_TEST_SUITE_P(
    Keys, AlertBoxAnswers,
    testing::Values(AnswerCase{{}, 1, "{Enter}", 1}, AnswerCase{{}, 1, "{Esc}", 0}, AnswerCase{{}, 1, " ", 1},
                    AnswerCase{{"OK", "Cancel"}, 1, "{Enter}", 1}, AnswerCase{{"OK", "Cancel"}, 1, "{Tab}{Enter}", 2},
                    AnswerCase{{"OK", "Cancel"}, 1, "{Tab}{Tab} ", 1},
                    AnswerCase{{"OK", "Cancel"}, 1, "{ShiftTab} ", 2}, AnswerCase{{"OK", "Cancel"}, 1, "{Esc}", 2},
                    AnswerCase{{"Yes", "No"}, 1, "{Esc}", 0}, AnswerCase{{"OK", "CANCEL"}, 1, "{Esc}", 2},
                    AnswerCase{{"cAnCeL", "OK"}, 2, "{Esc}", 1}, AnswerCase{{"1", "2", "3"}, 3, "{Enter}", 3},
                    AnswerCase{{"1", "2", "3"}, 3, "{Tab}{Enter}", 1},
                    AnswerCase{{"1", "2", "3"}, 1, "{ShiftTab}{ShiftTab}{Enter}", 2},
                    AnswerCase{{"1", "2", "3"}, 7, "{Enter}", 3}, AnswerCase{{"OK", "Cancel"}, 1, "{Click 14 50}", 2},
                    AnswerCase{{"OK", "Cancel"}, 2, "{Click 14 24}", 1},
                    AnswerCase{{"OK", "Cancel"}, 1, "{Click 14 30}x{F1}{Enter}", 1},
                    AnswerCase{{"a", "b", "c", "Cancel"}, 1, "{Esc}", 0}));

struct PlaceCase {
  int row1, col1, row2, col2;
};

// Each place breaks one rule: the top row may not be the menu bar in row 1, the bottom row may not
// pass 25, the columns must stay within 1 to 80, and neither pair of corners may be reversed.
class AlertBoxOffTheScreen : public testing::TestWithParam<PlaceCase> {};

TEST_P(AlertBoxOffTheScreen, GivesZeroWithoutABox) {
  const PlaceCase& c = GetParam();
  DesktopRun run("{Enter}");
  const DesktopRun::Snapshot before = run.Take();
  EXPECT_EQ(AlertBox(run.console, PrintMode::Centred, "text", c.row1, c.col1, c.row2, c.col2), 0);
  // The Enter is still in the script, so the 0 cannot be an answer to a key.
  EXPECT_EQ(run.backend.remaining(), 1u) << "the box read no key";
  EXPECT_EQ(run.Take(), before);
}

INSTANTIATE_TEST_SUITE_P(Places, AlertBoxOffTheScreen,
                         testing::Values(PlaceCase{1, 5, 10, 75}, PlaceCase{5, 5, 26, 75}, PlaceCase{5, 0, 10, 75},
                                         PlaceCase{5, 5, 10, 81}, PlaceCase{10, 5, 9, 75}, PlaceCase{5, 40, 10, 39}));

TEST(AlertBox, TheWholeScreenBelowTheMenuBarIsAllowed) {
  DesktopRun run("{Enter}");
  // The inside may reach every edge, even though the frame around it would then fall on columns 0
  // and 81 and row 26.
  EXPECT_EQ(AlertBox(run.console, PrintMode::Line, "edge", 2, 1, 25, 80), 1);
}

struct LinesCase {
  const char* text;
  std::vector<std::string> lines;
};

class AlertText : public testing::TestWithParam<LinesCase> {};

// A bar closes the line before it, and text after the last bar counts only if there is some. So
// "one" and "one|" give the same single line, "a|b||" gives a, b and an empty line, and an empty
// text gives no line at all. Leading blanks are kept.
TEST_P(AlertText, SplitsAtTheBars) { EXPECT_EQ(AlertLines(GetParam().text), GetParam().lines) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(Bars, AlertText,
                         testing::Values(LinesCase{"", {}}, LinesCase{"one", {"one"}}, LinesCase{"one|", {"one"}},
                                         LinesCase{"Title||line|", {"Title", "", "line"}},
                                         LinesCase{"a|b||", {"a", "b", ""}}, LinesCase{"|", {""}},
                                         LinesCase{"  |x", {"  ", "x"}}));

}  // namespace
}  // namespace kes::toolkit
