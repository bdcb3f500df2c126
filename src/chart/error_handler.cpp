// The chart program's one error handler: a message for each kind of failure
// and the place where the program goes on.
#include "chart/error_handler.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "chart/start_up.h"
#include "platform/control.h"
#include "platform/message_box.h"
#include "platform/palette.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::ProgramId;

// Clears the screen, shows the lines in a red box and waits for a key.
void ShowMessage(platform::Console& console, const std::vector<std::string>& lines) {
  platform::Graphics& g = console.graphics();
  // The viewport is reset before the clear because a message can come up while a smaller viewport
  // is set; the clear and the box then apply to the whole screen. The reset after the key leaves
  // the caller without a viewport too.
  g.ResetViewport();
  g.ClearScreen();
  g.SetColour(ega::kWhite);
  platform::MessageBox(g, lines, ega::kRed);
  console.input().WaitKey();
  g.ResetViewport();
}

void ShowMessage(Chart& chart, const std::vector<std::string>& lines) { ShowMessage(chart.console, lines); }

// The messages without a box: row ChartBottomRow + 2 blanked, then the lines
// from there on in light red, and white again.
void WriteMessageRows(Chart& chart, std::initializer_list<std::string_view> lines) {
  platform::Graphics& g = chart.console.graphics();
  // Row of the next line to print. With ChartBottomRow at 18, row 20 is blanked and takes the
  // first line, and row++ puts a second line on row 21.
  int row = chart.layout.ChartBottomRow + 2;
  g.Locate(row, 1);
  g.Print(std::string(80, ' '));
  g.SetColour(ega::kLightRed);
  for (std::string_view line : lines) {
    g.Locate(row++, 1);
    g.Print(line);
  }
  g.SetColour(ega::kWhite);
}

// Only Enter ends the wait; other keys are read and dropped. The screen is not cleared, so the
// chart is still there when the loop goes on.
Step DivisionByZero(Chart& chart) {
  WriteMessageRows(chart, {"Division by zero Error - No study can be performed", "Press Enter to continue"});
  while (chart.console.input().WaitKey().ch != platform::ascii::kEnter) {
  }
  return Step::Loop;
}

// Does not wait for a key: the loop resumes at once and the message stays under the chart until
// something draws over it.
Step PrinterNotWorking(Chart& chart) {
  WriteMessageRows(chart, {" **** Printer is not working ! ****"});
  return Step::Loop;
}

// Never returns. The switch in HandleChartError relies on this: its cases that end here have no
// break and would otherwise run into the next case.
[[noreturn]] void BackToTheMenu() { platform::SwitchProgram(ProgramId::Menu); }

Step FileNotFound(Chart& chart) {
  // OpeningFile tells whose absence this is. Settings or the symbol file missing means the user
  // must first visit the menu program; with None it is an ordinary file, and another symbol can be
  // asked for.
  if (chart.OpeningFile != FileBeingOpened::None) {
    const bool settings = chart.OpeningFile == FileBeingOpened::Settings;
    ShowMessage(chart, {settings ? "You Need to set the standard values required for the program to work"
                                 : "You Need to set at least 1 ticker symbol for the program to work",
                        "The program will return you to the Main Menu",
                        settings ? "Select PARAMETER when in the Main Menu - Press any key when ready"
                                 : "Select SYMBOLS when in the Main Menu - Press any key when ready"});
    // Must come before the switch to the menu, since nothing after that call runs.
    chart.OpeningFile = FileBeingOpened::None;
    BackToTheMenu();
  }
  ShowFileNotFound(chart.console, chart.FileName);
  return Step::SymbolPrompt;
}

// Where a failure that the program "fixes" by going on resumes: the chart
// screen loop when a chart is shown, else the symbol prompt. (The step that
// failed cannot be resumed half-way.)
Step GoOn(Chart& chart, bool chart_shown) {
  // The messages shown before this have already replaced the chart, so the loop resumes on an
  // empty screen with the cursor at the top left.
  ClearWholeScreen(chart);
  chart.console.graphics().Locate(1, 1);
  return chart_shown ? Step::Loop : Step::SymbolPrompt;
}

// Draws its box over the present screen without clearing it, then ends the program instead of
// going to the menu. The middle line is the error number followed by a fixed "    0", so number 5
// reads "5    0".
Step UnknownError(Chart& chart, const Error& error) {
  platform::Graphics& g = chart.console.graphics();
  g.ResetViewport();
  g.SetColour(ega::kWhite);
  platform::MessageBox(g,
                       std::vector<std::string>{"UNKNOWN ERROR - This problem will stop the program",
                                                std::to_string(error.number()) + "    0",
                                                "*****   Press any key to Quit   *****"},
                       ega::kRed);
  chart.console.input().WaitKey();
  return Step::End;
}

}  // namespace

// Takes the console instead of the chart because the load faults, which have no Chart at hand,
// show this message as well.
void ShowFileNotFound(platform::Console& console, std::string_view file_name) {
  ShowMessage(console, {"A FILE NOT FOUND Error has Occurred   KS20",
                        "Try a new disk-  No Such filename-  " + std::string(file_name) + " Try Again",
                        "PRESS ANY KEY WHEN READY"});
  console.graphics().Locate(1, 1);
}

// Each case shows its message first, then either returns the step to resume at or leaves for the
// menu and does not return. Only the two cases that go through GoOn look at chart_shown.
Step HandleChartError(Chart& chart, const Error& error, bool chart_shown) {
  switch (error.code()) {
    case ErrorCode::DivisionByZero:
      return DivisionByZero(chart);
    case ErrorCode::DeviceUnavailable:
    case ErrorCode::DeviceFault:
    case ErrorCode::DeviceTimeout:
      return PrinterNotWorking(chart);
    case ErrorCode::PathFileAccessError:
    case ErrorCode::PathNotFound:
      // Names the data directory in use, not the file that failed, because the directory is what
      // the user can correct in PARAMETERS.
      ShowMessage(chart, {"PROBLEM - The pathname in memory can not be found- " + chart.DataDir,
                          "Please check the pathname listed in PARAMETERS or check the Disk Drive",
                          "Designation. If your pathname has no disk drive specification , please",
                          "specify the disk drive where the data can be found in the pathname.",
                          "PRESS ANY KEY TO CONTINUE TO THE MAIN MENU"});
      ClearWholeScreen(chart);
      BackToTheMenu();
    // A malformed name is handled like a missing file, so a mistyped symbol leads back to the
    // symbol prompt.
    case ErrorCode::FileNotFound:
    case ErrorCode::BadFileName:
      return FileNotFound(chart);
    case ErrorCode::BadFileNameOrNumber:
      ShowMessage(chart, {"An Internal problem has Occurred", "The program is attempting to fix it"});
      return GoOn(chart, chart_shown);
    case ErrorCode::DeviceIoError:
      ShowMessage(chart, {"A Device Input/Output Error has Occurred", "An UNFORMATTED disk can cause this problem or",
                          "communication with Signal has failed - PRESS ANY KEY WHEN READY"});
      return GoOn(chart, chart_shown);
    case ErrorCode::DiskFull:
      ShowMessage(chart, {"The Disk is full - Out of Memory", "",
                          "Program will return you to the Main Menu - Press any key when ready"});
      BackToTheMenu();
    case ErrorCode::TooManyFiles:
      ShowMessage(chart, {"The Disk has too many files on it", "",
                          "Program will return you to the Main Menu - Press any key when ready"});
      BackToTheMenu();
    case ErrorCode::DiskNotReady:
      ShowMessage(chart, {"Problem- Check Floppy Drive Door", "or program is looking for data on another disk drive",
                          "Check the Data Pathname in the Parameter section of the Main Menu",
                          "Program will now go to main menu - Press any key when ready"});
      ClearWholeScreen(chart);
      chart.console.graphics().Locate(1, 1);
      BackToTheMenu();
    // Codes without a case of their own end the program, so a new ErrorCode that should be
    // survivable needs its own case above.
    default:
      return UnknownError(chart, error);
  }
}

}  // namespace kes::chart
