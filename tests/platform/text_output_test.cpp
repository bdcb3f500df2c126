/*
 * Checks how text reaches the screen: through Print at the cursor, through GraphicsText at a given
 * place, and through InputLine, which echoes what is typed. Each test makes its own HeadlessRun,
 * sets a mode and a position, writes, and then reads the text record, single cells or pixels, and
 * the cursor. Print wraps and scrolls at the edges, while GraphicsText cuts off what does not fit.
 * Rows and columns count from 1, and Row gives a row without its trailing blanks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/graphics.h"
#include "support/headless_run.h"

namespace kes::platform {
namespace {

TEST(TextOutput, PrintWritesTheRecordInTheCurrentColour) {
  test::HeadlessRun run;
  Graphics& g = run.graphics();
  g.SetMode(ScreenMode::Graphics);
  g.SetColour(11);
  g.Locate(27, 26);
  g.Print("# of Data Entries");
  EXPECT_EQ(run.Row(27), std::string(25, ' ') + "# of Data Entries");
  EXPECT_EQ(run.screen().cell(27, 26).fg, 11);
  EXPECT_EQ(run.screen().cell(27, 26).bg, 0);
  // 17 characters from column 26 leave the cursor at 26 + 17 = 43.
  EXPECT_EQ(g.cursor_col(), 43);
}

TEST(TextOutput, WrapsPastColumnEightyAndScrollsTheTextViewport) {
  test::HeadlessRun run;
  Graphics& g = run.graphics();
  g.SetMode(ScreenMode::Graphics);
  g.SetTextViewport(10, 11);
  g.Print("first");
  g.NewLine();
  g.Print(std::string(80, 'x'));
  // A full row does not scroll by itself: the cursor stays on row 11 until another character needs
  // a place.
  EXPECT_EQ(g.cursor_row(), 11);
  g.Print("y");  // wraps at the bottom: the viewport scrolls
  EXPECT_EQ(run.Row(10), std::string(80, 'x'));
  EXPECT_EQ(run.Row(11), "y");
  // Row 9 lies above the viewport, and "first", pushed out at the top, must not turn up there.
  EXPECT_EQ(run.Row(9), "");
}

TEST(TextOutput, BellCharacterSoundsTheBell) {
  test::HeadlessRun run;
  run.graphics().Print("\a");
  EXPECT_EQ(run.backend.bells(), 1);
  // The bell is sounded but leaves nothing in the text record.
  EXPECT_EQ(run.Row(1), "");
}

TEST(TextOutput, GraphicsTextPaintsBackgroundAndCutsAtColumnEighty) {
  test::HeadlessRun run;
  Graphics& g = run.graphics();
  g.SetMode(ScreenMode::Graphics);
  // Columns 78 to 80 take H, E and L; the P is dropped and does not wrap to row 2.
  g.GraphicsText(1, 78, "HELP", ColourWord(1, 15));
  EXPECT_EQ(run.Row(1), std::string(77, ' ') + "HEL");
  EXPECT_EQ(run.screen().cell(1, 78).bg, 1);
  EXPECT_EQ(run.screen().pixel(77 * 8, 7), 1);  // a background pixel of the cell
}

struct PrintCase {
  const char* name;
  int row, col;
  std::string text;
  std::vector<std::string> rows;  // rows 1, 2, ... afterwards
  int cursor_row, cursor_col;
  int bells;
};

// Text is written in runs up to the end of the row; each case crosses a run's
// end in another way.
const PrintCase kPrintCases[] = {
    {"a run past column 80 goes on at the next row", 1, 78, "abcde", {std::string(77, ' ') + "abc", "de"}, 2, 3, 0},
    {"the last column holds the cursor until the next character", 1, 80, "a", {std::string(79, ' ') + "a"}, 1, 80, 0},
    {"line ends of each kind", 1, 1, "ab\r\ncd\ne\rf", {"ab", "cd", "e", "f"}, 4, 2, 0},
    {"a bell between characters", 2, 5, "x\ay\a", {"", "    xy"}, 2, 7, 2},
    {"a whole row and one more", 1, 1, std::string(81, 'q'), {std::string(80, 'q'), "q"}, 2, 2, 0},
    {"a line end after the last column", 1, 79, "ab\nc", {std::string(78, ' ') + "ab", "c"}, 2, 2, 0},
};

// In the bell case, x and y land in columns 5 and 6 and the cursor ends at 7, so the two bells
// take no column. A carriage return with a line feed counts as one line end. After a character in
// column 80, a line end moves down one row and not two.
TEST(TextOutput, PrintWritesRunsAsCharacterByCharacter) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.name);
    test::HeadlessRun run;
    Graphics& g = run.graphics();
    g.SetMode(ScreenMode::Graphics);
    g.Locate(c.row, c.col);
    g.Print(c.text);
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(run.Row(static_cast<int>(i) + 1), c.rows[i]) << i + 1;
    // The row below the expected ones must be empty, which catches a line end counted twice or
    // text carried too far.
    EXPECT_EQ(run.Row(static_cast<int>(c.rows.size()) + 1), "");
    EXPECT_EQ(g.cursor_row(), c.cursor_row);
    EXPECT_EQ(g.cursor_col(), c.cursor_col);
    EXPECT_EQ(run.backend.bells(), c.bells);
  }
}

TEST(TextOutput, GraphicsTextKeepsOnlyTheColumnsOfTheRow) {
  const struct {
    int col;
    std::string row;
  } cases[] = {{1, "ABCD"}, {-1, "CD"}, {-3, ""}, {-100, ""}, {79, std::string(78, ' ') + "AB"}, {81, ""}};
  // The text keeps its place and loses what lies outside columns 1 to 80. From column -1, the
  // letters A and B fall on -1 and 0, and C and D appear in columns 1 and 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    test::HeadlessRun run;
    run.graphics().SetMode(ScreenMode::Graphics);
    run.graphics().GraphicsText(2, c.col, "ABCD", ColourWord(1, 15));
    EXPECT_EQ(run.Row(2), c.row);
    // The expected row is 80 long only when the text starts at 79, so only then may the last cell
    // have been written.
    EXPECT_EQ(run.screen().cell(2, 80).written, c.row.size() == 80);
  }
}

TEST(TextOutput, ClearScreenEmptiesTheRecordAndHomesTheCursor) {
  test::HeadlessRun run;
  Graphics& g = run.graphics();
  g.SetMode(ScreenMode::Graphics);
  g.Locate(5, 5);
  g.Print("text");
  g.ClearScreen();
  EXPECT_EQ(run.Row(5), "");
  EXPECT_EQ(g.cursor_row(), 1);
  EXPECT_EQ(g.cursor_col(), 1);
}

TEST(TextOutput, TextModeCellsCarryTheBackgroundColour) {
  test::HeadlessRun run;
  Graphics& g = run.graphics();
  g.SetMode(ScreenMode::Text25);
  EXPECT_EQ(run.screen().rows(), 25);
  g.SetColour(15);
  g.SetBackground(1);
  g.Locate(25, 1);
  g.Print("\xfa");
  // The character must come back as 250 and not as a negative number, which a signed char would
  // give if it were widened directly.
  EXPECT_EQ(run.screen().cell(25, 1).ch, 250);
  EXPECT_EQ(run.screen().cell(25, 1).bg, 1);
  EXPECT_EQ(run.screen().pixel(0, 349), 1);
}

TEST(InputLine, EchoesTypingAndTakesBackspace) {
  test::HeadlessRun run("SP_Ux{Bksp}.DC{Enter}");
  run.graphics().SetMode(ScreenMode::Graphics);
  run.graphics().Locate(17, 1);
  // The backspace removes the x both from the result and from the screen, and Enter is not part of
  // the text.
  EXPECT_EQ(run.console.InputLine("Enter Ticker Symbol "), "SP_U.DC");
  EXPECT_EQ(run.Row(17), "Enter Ticker Symbol SP_U.DC");
  EXPECT_EQ(run.graphics().cursor_row(), 18);
  // The caret shows only while a line is being typed.
  EXPECT_FALSE(run.screen().overlay().caret_visible);
}

TEST(InputLine, EmptyScriptMeansTheProgramWaits) {
  test::HeadlessRun run("12");
  // Without Enter the two digits are no answer: the call is still waiting when the script ends.
  EXPECT_THROW(run.console.InputLine(), InputExhausted);
}

}  // namespace
}  // namespace kes::platform
