// What every data utility works with: the menu program's error handler with
// the utilities' own rule, the names of the files they touch, the numbers and
// texts they show, and the end of a run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "menu/core/alert_text.h"
#include "menu/core/menu_errors.h"
#include "platform/dos_names.h"
#include "platform/toolkit/window.h"

namespace kes::utilities {

using menu::MenuState;
// A file in a path that ends in a drive's colon is named "A:" + name by every
// utility (BareDrive::CurrentDirectory): the copies go to the disk in the
// backup drive as BackupPath + name, and the other paths are joined alike.
using platform::BareDrive;
using platform::InDirectory;

// The menu program's handler, and for a path that is not found the notice
// that asks the user to correct it, after which the program ends. After a
// drive that was not ready the drive map is read again, so that a folder the
// user mapped meanwhile is used when the operation is retried.
menu::Resume HandleUtilityError(MenuState& state, const Error& error);

// Runs `operation` under the utilities' handler.
template <typename Operation>
void UnderUtilityHandler(MenuState& state, Operation&& operation) {
  menu::UnderHandler([&](const Error& error) { return HandleUtilityError(state, error); }, operation);
}

// Reads the file DRIVES of the current directory again: the counterpart of
// making the system read a newly inserted disk.
void ReadDriveMapAgain(platform::Files& files);

std::string WithoutLeadingBlanks(std::string_view text);
std::string WithoutSurroundingBlanks(std::string_view text);

// Whether the directory exists; asked of the platform without changing the
// current directory. An empty name is the current directory.
bool DirectoryExists(MenuState& state, std::string_view directory);

// The price files of a directory: every file whose extension is `extension`,
// in directory order.
std::vector<platform::DirEntry> PriceFiles(MenuState& state, std::string_view directory, std::string_view extension);

// A whole number in signed decimal: a "-" or a blank, then the digits.
std::string SignedText(int64_t value);

// A centred alert box of these lines; the number of the button pressed.
int Ask(MenuState& state, std::initializer_list<std::string_view> lines, int row1, int col1, int row2, int col2,
        std::vector<std::string> labels = {});

// Prints `text` at a window cell and blanks the rest of the row, so that a
// shorter text replaces a longer one.
void PrintField(toolkit::Window& window, int row, int col, std::string_view text);

// The end of a utility's run: the window cleared, "++++ JOB COMPLETED ++++ "
// at the cell given for one second or until a key is pressed, the window closed.
void ShowJobCompleted(MenuState& state, toolkit::Window& window, int row, int col);

}  // namespace kes::utilities
