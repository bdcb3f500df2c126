/*
 * Answers an error met in the menu program with Retry or Skip, or ends the program.
 * HandleMenuError chooses by the error code, asking the user through a notice where a drive or
 * printer needs attention. Two flags in MenuState decide whether a missing file or an early end of
 * file is passed over. What has no answer here goes to FatalNotice, which shows the error and
 * leaves through EndMenuProgram.
 */
#include "menu/core/menu_errors.h"

#include <string>

#include "menu/core/alert_text.h"
#include "platform/control.h"
#include "platform/palette.h"
#include "platform/toolkit/alert_box.h"
#include "platform/toolkit/mouse_pointer.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

using toolkit::PrintMode;

// Every notice of the handler is a centred box at rows 7 to 14, columns 9 to 69.
int Notice(MenuState& state, const std::string& text, std::vector<std::string> labels = {}) {
  return toolkit::AlertBox(state.console, PrintMode::Centred, text, 7, 9, 14, 69, std::move(labels));
}

void DiskNotReadyNotice(MenuState& state) {
  Notice(state, AlertText({"NOTICE", "", "Input Drive is NOT READY.  Make it ready, then press ",
                           "ENTER, or click 'OK'.                                "}));
}

// The printer notices; "OK" retries, "Cancel" (or Esc) gives up the line.
Resume PrinterNotice(MenuState& state, ErrorCode code) {
  const std::string text = code == ErrorCode::DeviceTimeout
                               ? AlertText({"NOTICE", "", "The Printer has TIMED OUT.  Make sure it is powered  ",
                                            "on, Ready, & switched to this computer.              ",
                                            "After fixing the problem, press ENTER, or click 'OK'."})
                               : AlertText({"NOTICE", "", "The Printer is NOT READY.  Make it ready, then press ",
                                            "ENTER, or click 'OK'.                                "});
  // Buttons count from 1, so "OK" is 1; "Cancel" gives 2 and Esc 0, and both fall through to
  // giving up.
  if (Notice(state, text, {"OK", "Cancel"}) == 1) return Resume::Retry;
  // Skip is also the answer to tolerated file errors, so this flag is what marks a cancelled
  // printout.
  state.PrinterCancelled = true;
  return Resume::Skip;
}

// Only the view shrinks, and a text of nothing but blanks gives an empty string.
std::string WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

[[noreturn]] void FatalNotice(MenuState& state, int number) {
  Notice(state, AlertText({"Unrecoverable error --> #" + std::to_string(number),
                           "Error Msg = " + WithoutTrailingBlanks(ErrorMessage(number)),
                           "Make note of # & message.  Please report to KESTRELLA!",
                           "Program will abort when 'OK' is pressed."}));
  EndMenuProgram(state);
}

}  // namespace

// platform::EndProgram must not return: FatalNotice is [[noreturn]] and relies on it.
void EndMenuProgram(MenuState& state) {
  platform::Graphics& graphics = state.console.graphics();
  toolkit::HideMousePointer(state.console.screen());
  graphics.SetColour(ega::kWhite);
  graphics.SetBackground(ega::kBlack);
  graphics.ClearScreen();
  platform::EndProgram();
}

Resume HandleMenuError(MenuState& state, const Error& error) {
  switch (error.code()) {
    case ErrorCode::FileNotFound:
      // When not ignored, the break leads to the fatal notice below the switch.
      if (state.IgnoreFileNotFound) return Resume::Skip;
      break;
    case ErrorCode::DiskNotReady: DiskNotReadyNotice(state); return Resume::Retry;
    case ErrorCode::DeviceTimeout:
    case ErrorCode::DeviceFault: return PrinterNotice(state, error.code());
    case ErrorCode::InputPastEndOfFile:
      // Ends without a notice; the lines below are for the tolerated case.
      if (!state.EndOfFileTolerated) EndMenuProgram(state);
      state.colour_file.ReturnFlag = 0;
      return Resume::Skip;
    default: break;
  }
  FatalNotice(state, error.number());
}

}  // namespace kes::menu
