// The colour chooser: the length of the field's text is the colour, each of
// the four windows keeps its colour unless set, and Esc gives up the whole run.
#include <gtest/gtest.h>

#include <filesystem>

#include "shared/screen_file.h"
#include "utilities/utilities.h"
#include "utility_run.h"

namespace kes::test {
namespace {

// Code 219 is 0xDB, the same byte the windows show after "Default Color is: ", so the bar and the
// sample of the current colour use one character.
constexpr uint8_t kBlock = 219;
// The chooser's window: inner area rows 8 to 21, columns 20 to 60.
constexpr int kTop = 8;
constexpr int kLeft = 20;

// Rows and columns inside the window count from 1: ScreenRow(1) is 8 and ScreenRow(14), the button
// row, is 21, while ScreenCol(1) is 20 and ScreenCol(41) is 60.
int ScreenRow(int row) { return kTop + row - 1; }
int ScreenCol(int col) { return kLeft + col - 1; }

// The first four values follow the order of the windows: total, down, up, closing. The defaults
// fit tests that have no interest in the chart type or the flag.
ScreenFile Colours(int16_t total, int16_t down, int16_t up, int16_t closing, int16_t chart_type = 0,
                   int16_t return_flag = 1) {
  return ScreenFile{total, down, up, closing, chart_type, return_flag};
}

// The file starts at 12, 3, 15, 10, so a window left with an empty field shows up as its old
// number. In "xx{Tab}{Tab}{Enter}x{Enter}{Enter}{Enter}" two Tabs reach Cancel, which drops the
// two characters typed and keeps 12; the single x then gives window 2 colour 1, and the last two
// windows keep 15 and 10. The clicks land on screen row 21, the button row: column 31 lies in "<
// Set >", which starts at 29, and column 44 in "< Cancel", which starts at 41.
TEST(ColourChooser, TheFieldsLengthChoosesEachColourInTurn) {
  const struct {
    const char* name;
    std::string keys;
    ScreenFile written;
  } cases[] = {
      {"five blanks and Enter in window 1", "     {Enter}{Enter}{Enter}{Enter}", Colours(5, 3, 15, 10)},
      {"sixteen characters give 15", "abcdefghijklmnop{Enter}{Enter}{Enter}{Enter}", Colours(15, 3, 15, 10)},
      {"a seventeenth character is refused", "abcdefghijklmnopq{Enter}{Enter}{Enter}{Enter}", Colours(15, 3, 15, 10)},
      {"one colour in each window", "x{Enter}xx{Enter}xxx{Enter}xxxx{Enter}", Colours(1, 2, 3, 4)},
      {"Backspace takes a character back", "xxxx{Bksp}{Enter}{Enter}{Enter}{Enter}", Colours(3, 3, 15, 10)},
      {"Tab to Set and Enter", "xx{Tab}{Enter}{Enter}{Enter}{Enter}", Colours(2, 3, 15, 10)},
      {"Tab to Set and Space", "xx{Tab} {Enter}{Enter}{Enter}", Colours(2, 3, 15, 10)},
      {"a click on Set", "xxxxxx{Click 21 31}{Enter}{Enter}{Enter}", Colours(6, 3, 15, 10)},
      {"Cancel keeps the colour; the next window still counts", "xx{Tab}{Tab}{Enter}x{Enter}{Enter}{Enter}",
       Colours(12, 1, 15, 10)},
      {"Shift+Tab steps forward as Tab does", "xx{ShiftTab}{ShiftTab}{Enter}x{Enter}{Enter}{Enter}",
       Colours(12, 1, 15, 10)},
      {"a click on Cancel", "xxxxx{Click 21 44}{Enter}{Enter}xx{Enter}", Colours(12, 3, 15, 2)},
      {"Tab round to the field again", "xx{Tab}{Tab}{Tab}x{Enter}{Enter}{Enter}{Enter}", Colours(3, 3, 15, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Written anew for each case, because a run that sets a colour rewrites the file and would
    // change the starting colours of the next case.
    dir.Write("screen.dis", FormatScreenFile(Colours(12, 3, 15, 10)));
    UtilityRun run(dir, c.keys);
    EXPECT_EQ(run.Run(utilities::ChooseColours), RunEnd::Returned);
    // Compared as parsed values, not as bytes; the exact layout of the file is the subject of the
    // next test.
    EXPECT_EQ(ParseScreenFile(dir.Read("screen.dis")), c.written);
  }
}

// The chooser sets only four of the six numbers, so 11 and 1 must come through from the loaded
// file. The text is compared byte for byte: numbers start at a fixed step, so a two-digit number
// is followed by one blank fewer than a one-digit one, and a blank stands before the CR LF.
TEST(ColourChooser, TheColoursAreWrittenWithTheLoadedChartTypeAndFlag) {
  TempDir dir;
  dir.Write("screen.dis", FormatScreenFile(Colours(12, 3, 15, 10, 11, 1)));
  UtilityRun run(dir, "     {Enter}{Enter}{Enter}{Enter}");
  run.Run(utilities::ChooseColours);
  EXPECT_EQ(dir.Read("screen.dis"), " 5             3             15            10            11            1 \r\n");
}

// The file is rewritten only when all four windows are passed and at least one colour was set. Esc
// in window 3 therefore throws away the 5 and the 2 already chosen in windows 1 and 2. The Cancel
// case presses the button with Enter in the first two windows and with the space bar in the last
// two.
TEST(ColourChooser, NothingSetOrEscLeavesScreenDisAsItWas) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"Enter on an empty field in every window", "{Enter}{Enter}{Enter}{Enter}"},
      {"Cancel in every window", "xx{Tab}{Tab}{Enter}{Tab}{Tab}{Enter}{Tab}{Tab} {Tab}{Tab} "},
      {"Esc in window 3 after choosing in windows 1 and 2", "xxxxx{Enter}xx{Enter}xxxx{Esc}"},
      {"Esc in window 1", "{Esc}"},
      {"Esc on the Cancel button of window 4", "x{Enter}x{Enter}x{Enter}{Tab}{Tab}{Esc}"},
  };
  // A hand-written screen.dis that any rewrite would change.
  const std::string hand_written = "9 4 14 2 1 1\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("screen.dis", hand_written);
    UtilityRun run(dir, c.keys);
    EXPECT_EQ(run.Run(utilities::ChooseColours), RunEnd::Returned);
    EXPECT_EQ(dir.Read("screen.dis"), hand_written);
    // The colours in memory must also be the loaded ones, or colours given up with Esc would live
    // on in the menu's state.
    EXPECT_EQ(run.state.colour_file, Colours(9, 4, 14, 2, 1, 1));
  }
  // With no file to begin with, passing through all the windows must not create one.
  TempDir none;
  UtilityRun run(none, "{Enter}{Enter}{Enter}{Enter}");
  run.Run(utilities::ChooseColours);
  EXPECT_FALSE(std::filesystem::exists(none.path() / "screen.dis"));
}

TEST(ColourChooser, EachWindowShowsItsTitleInItsColourOverTheBarOfBlocks) {
  TempDir dir;
  dir.Write("screen.dis", FormatScreenFile(Colours(12, 3, 15, 10)));
  const struct {
    std::string keys;
    std::string number;
    std::string title;
    uint8_t colour;
  } windows[] = {
      {"", " 1", "Select Total Daily Range Color:", 12},
      {"{Enter}", " 2", "Select Down Range Color:", 3},
      {"{Enter}{Enter}", " 3", "Select Up Range Color:", 15},
      {"{Enter}{Enter}{Enter}", " 4", "Select Closing Price Color:", 10},
  };
  // The runs can share one directory: each script ends while a window is still open, so nothing is
  // written between them.
  for (const auto& w : windows) {
    SCOPED_TRACE(w.title);
    UtilityRun run(dir, w.keys);
    EXPECT_EQ(run.Run(utilities::ChooseColours), RunEnd::WaitsForInput);
    // The title sits in the top border, one row above the inner area; the two 0xC4 bytes are the
    // border line going on after it.
    EXPECT_EQ(run.Text(kTop - 1, kLeft + 13, 16), " Change Color \xC4\xC4");
    // The number carries its own leading blank, so two blanks stand between "Window" and the
    // digit.
    EXPECT_EQ(run.Text(ScreenRow(1), ScreenCol(14), 14), "Window" + std::string(" ") + w.number + " of 4");
    EXPECT_EQ(run.console.screen().cell(ScreenRow(1), ScreenCol(14)).fg, w.colour);
    EXPECT_EQ(run.Text(ScreenRow(2), ScreenCol(6), static_cast<int>(w.title.size())), w.title);
    EXPECT_EQ(run.console.screen().cell(ScreenRow(2), ScreenCol(6)).fg, w.colour);
    for (int c = 1; c <= 15; ++c) {
      // Colour 1 stands at inner column 14 and colour 15 at inner column 28, so a block's column
      // is 13 plus its colour.
      const platform::TextCell& block = run.console.screen().cell(ScreenRow(4), ScreenCol(13 + c));
      EXPECT_EQ(block.ch, kBlock) << "colour " << c;
      EXPECT_EQ(block.fg, c);
      EXPECT_EQ(block.bg, 0);
    }
    EXPECT_EQ(run.Text(ScreenRow(6), ScreenCol(6), 19), "Default Color is: \xDB");
    // The text starts at column 6 and has 18 characters before the block, which puts the block at
    // column 24. Only the block takes the window's colour; the words stay in 7.
    EXPECT_EQ(run.console.screen().cell(ScreenRow(6), ScreenCol(24)).fg, w.colour);
    EXPECT_EQ(run.console.screen().cell(ScreenRow(6), ScreenCol(6)).fg, 7);
    const std::vector<std::string> help = BoxLines(run, ScreenRow(8), 5, ScreenCol(1), ScreenCol(41));
    EXPECT_EQ(help, (std::vector<std::string>{"Use SpaceBar/BackSpace to position", "cursor under color wanted.",
                                              "Use Tab to toggle between color", "selection area and Buttons.",
                                              "(Select Cancel for default Color.)"}));
    EXPECT_EQ(run.Text(ScreenRow(14), ScreenCol(10), 20), "< Set >     < Cancel");
    // "Set" has the default look: its brackets in the highlight colour.
    EXPECT_EQ(run.console.screen().cell(ScreenRow(14), ScreenCol(10)).fg, 15);
    // "< Cancel" begins 12 characters after "< Set >", at column 22, and has the plain look while
    // Set is the default.
    EXPECT_EQ(run.console.screen().cell(ScreenRow(14), ScreenCol(22)).fg, 7);
  }
}

// The caret is one row below the bar. Five blanks put it at inner column 18, under the block of
// colour 5; with nothing typed it stands at column 13, just left of the first block.
TEST(ColourChooser, TheCursorStandsUnderTheBlockOfTheColourTyped) {
  for (int n = 0; n <= 15; ++n) {
    SCOPED_TRACE(n);
    TempDir dir;
    UtilityRun run(dir, std::string(static_cast<std::size_t>(n), ' '));
    run.Run(utilities::ChooseColours);
    const platform::Overlay& overlay = run.console.screen().overlay();
    EXPECT_TRUE(overlay.caret_visible);
    EXPECT_EQ(overlay.caret_row, ScreenRow(5));
    EXPECT_EQ(overlay.caret_col, ScreenCol(13 + n));
  }
}

// Two Tabs go from the field past Set to Cancel. The highlight must leave Set as well as reach
// Cancel, and the caret stands on the C, two columns after the bracket at 22.
TEST(ColourChooser, TabGivesTheFocusedButtonTheDefaultLook) {
  TempDir dir;
  UtilityRun run(dir, "{Tab}{Tab}");
  run.Run(utilities::ChooseColours);
  EXPECT_EQ(run.console.screen().cell(ScreenRow(14), ScreenCol(10)).fg, 7);
  EXPECT_EQ(run.console.screen().cell(ScreenRow(14), ScreenCol(22)).fg, 15);
  EXPECT_EQ(run.console.screen().overlay().caret_col, ScreenCol(24));
}

}  // namespace
}  // namespace kes::test
