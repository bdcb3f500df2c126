/*
 * Feeds the chart program's error handler one error at a time and checks both the message it
 * leaves on the screen and the place where the program goes on. A table joins an error code, the
 * file being opened and whether a chart is shown to the keys, the text and the continuation
 * expected. Its test runs each row on two fixtures: first without keys, so that a waiting handler
 * stops with its message still up, then with the row's keys, so that it returns a step or switches
 * program. The remaining tests pin the Enter-only wait, the opening mark, and the colour and place
 * of the message box.
 */
#include <gtest/gtest.h>

#include "chart/error_handler.h"
#include "platform/control.h"
#include "platform/message_box.h"
#include "support/chart/chart_fixture.h"

namespace kes::chart {
namespace {

using test::ChartFixture;
using Opening = FileBeingOpened;

// Where the handler goes on: a step of the chart program, the menu program, or
// the end of this program.
enum class Resume { SymbolPrompt, Loop, Menu, End };

// An empty `keys` says that the handler must come back without waiting, as in the two printer
// rows.
struct HandlerCase {
  ErrorCode code;
  FileBeingOpened opening_file;
  bool chart_shown;
  const char* keys;        // what the user presses at the message
  const char* first_line;  // the first line of the message, found anywhere on the screen
  Resume resume;
};

// Folds the handler's two ways out, a returned step and a thrown program switch, into one value.
// InputExhausted is not caught, so a handler that wants more keys than its row gives fails the
// test.
Resume RunHandler(ChartFixture& f, const HandlerCase& c) {
  f.chart.OpeningFile = c.opening_file;
  f.run.Type(c.keys);
  try {
    const Step step = HandleChartError(f.chart, Error(c.code, "test"), c.chart_shown);
    if (step == Step::SymbolPrompt) return Resume::SymbolPrompt;
    if (step == Step::Loop) return Resume::Loop;
    // Every step other than the two above counts as the end of the program.
    return Resume::End;
  } catch (const platform::ProgramSwitch& s) {
    // A switch to another program still gives Menu below, so only this check reports a wrong
    // target.
    EXPECT_EQ(s.target, platform::ProgramId::Menu);
    return Resume::Menu;
  }
}

bool ScreenShows(ChartFixture& f, const std::string& text) {
  for (int row = 1; row <= 43; ++row) {
    if (f.run.screen().RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// The code alone does not decide a row: FileNotFound has three outcomes chosen by the opening
// file, and BadFileNameOrNumber returns to the loop or to the symbol prompt depending on
// `chart_shown`.
const HandlerCase kCases[] = {
    {ErrorCode::DivisionByZero, Opening::None, true, "x{Enter}", "Division by zero Error - No study can be performed", Resume::Loop},
    {ErrorCode::DeviceFault, Opening::None, true, "", " **** Printer is not working ! ****", Resume::Loop},
    {ErrorCode::DeviceUnavailable, Opening::None, true, "", " **** Printer is not working ! ****", Resume::Loop},
    {ErrorCode::PathNotFound, Opening::None, true, "x", "PROBLEM - The pathname in memory can not be found- C:\\NOWHERE\\", Resume::Menu},
    {ErrorCode::PathFileAccessError, Opening::None, false, "x", "PRESS ANY KEY TO CONTINUE TO THE MAIN MENU", Resume::Menu},
    {ErrorCode::FileNotFound, Opening::None, true, "x", "A FILE NOT FOUND Error has Occurred   KS20", Resume::SymbolPrompt},
    {ErrorCode::BadFileName, Opening::None, true, "x", "Try a new disk-  No Such filename-  SP_U.DC Try Again", Resume::SymbolPrompt},
    {ErrorCode::FileNotFound, Opening::Settings, false, "x", "You Need to set the standard values required for the program to work", Resume::Menu},
    {ErrorCode::FileNotFound, Opening::SymbolKeys, false, "x", "You Need to set at least 1 ticker symbol for the program to work", Resume::Menu},
    {ErrorCode::BadFileNameOrNumber, Opening::None, true, "x", "An Internal problem has Occurred", Resume::Loop},
    {ErrorCode::BadFileNameOrNumber, Opening::None, false, "x", "The program is attempting to fix it", Resume::SymbolPrompt},
    {ErrorCode::DeviceIoError, Opening::None, true, "x", "A Device Input/Output Error has Occurred", Resume::Loop},
    {ErrorCode::DiskFull, Opening::None, true, "x", "The Disk is full - Out of Memory", Resume::Menu},
    {ErrorCode::TooManyFiles, Opening::None, true, "x", "The Disk has too many files on it", Resume::Menu},
    {ErrorCode::DiskNotReady, Opening::None, true, "x", "Problem- Check Floppy Drive Door", Resume::Menu},
    {ErrorCode::Overflow, Opening::None, true, "x", "UNKNOWN ERROR - This problem will stop the program", Resume::End},
};

// The message as it stands while the handler waits for its key.
bool ShowsWhileWaiting(const HandlerCase& c) {
  // With no keys typed, the first wait throws InputExhausted and freezes the screen before the
  // handler can go on. Handlers that need no key just return, and their text is searched for in
  // the same way.
  ChartFixture f;
  f.chart.DataDir = "C:\\NOWHERE\\";
  f.chart.FileName = "SP_U.DC";
  f.chart.OpeningFile = c.opening_file;
  try {
    HandleChartError(f.chart, Error(c.code, "test"), c.chart_shown);
  } catch (const platform::InputExhausted&) {
  } catch (const platform::ProgramSwitch&) {
  }
  return ScreenShows(f, c.first_line);
}

TEST(ChartErrorHandler, EveryRowShowsItsMessageAndResumesWhereItsTableSays) {
  for (const HandlerCase& c : kCases) {
    EXPECT_TRUE(ShowsWhileWaiting(c)) << c.first_line;
    ChartFixture f;
    f.chart.DataDir = "C:\\NOWHERE\\";
    f.chart.FileName = "SP_U.DC";
    const Resume resume = RunHandler(f, c);
    EXPECT_EQ(resume, c.resume) << "error " << static_cast<int>(c.code) << " OpeningFile "
                                << static_cast<int>(c.opening_file);
    // A handler that returned without waiting would leave the typed x unread here.
    EXPECT_EQ(f.run.backend.remaining(), 0u) << "the message waits for its key: " << c.first_line;
  }
}

// All three letters are swallowed without ending the wait, so the input runs out.
TEST(ChartErrorHandler, DivisionByZeroWaitsForEnterOnly) {
  ChartFixture f("abc");
  EXPECT_THROW(HandleChartError(f.chart, Error(ErrorCode::DivisionByZero, ""), true), platform::InputExhausted);
  const int row = f.chart.layout.ChartBottomRow + 2;
  EXPECT_EQ(f.run.Row(row), "Division by zero Error - No study can be performed");
  EXPECT_EQ(f.run.screen().cell(row, 1).fg, 12);
  EXPECT_EQ(f.run.Row(row + 1), "Press Enter to continue");
}

TEST(ChartErrorHandler, SettingsMessageClearsTheOpeningFileMark) {
  // The mark is read after the switch has been thrown, so the handler must clear it on its way to
  // the menu.
  ChartFixture f("x");
  f.chart.OpeningFile = Opening::Settings;
  EXPECT_THROW(HandleChartError(f.chart, Error(ErrorCode::FileNotFound, ""), false), platform::ProgramSwitch);
  EXPECT_EQ(f.chart.OpeningFile, Opening::None);
}

TEST(ChartErrorHandler, MessageBoxIsRedAndCentred) {
  ChartFixture f("x");
  f.chart.FileName = "SP_U.DC";
  HandleChartError(f.chart, Error(ErrorCode::FileNotFound, ""), true);
  const std::vector<std::string> lines{"A FILE NOT FOUND Error has Occurred   KS20",
                                       "Try a new disk-  No Such filename-  SP_U.DC Try Again",
                                       "PRESS ANY KEY WHEN READY"};
  const platform::MessageBoxGeometry g = platform::MessageBoxLayout(lines);
  // x1 is in pixels and a column is 8 wide, so x1 / 8 + 1 is the column of the box edge and + 3
  // lies two columns further in. The key has already been taken, so the box must also outlast the
  // handler.
  EXPECT_EQ(f.run.screen().cell(g.first_text_row + 1, g.x1 / 8 + 3).bg, 4);
  EXPECT_NE(f.run.Row(g.first_text_row + 1).find(lines[1]), std::string::npos);
}

}  // namespace
}  // namespace kes::chart
