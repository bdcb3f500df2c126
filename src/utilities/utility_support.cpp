/*
 * Helpers the data utilities share for errors, directories, text and windows. The two directory
 * calls run inside UnderUtilityHandler, so an Error they raise goes to HandleUtilityError, which
 * ends the program for a path that is not found and otherwise takes the menu handler's answer. The
 * text and window helpers work on their arguments alone and raise nothing to that handler
 * themselves.
 */
#include "utilities/utility_support.h"

#include <filesystem>

#include "platform/toolkit/alert_box.h"

namespace kes::utilities {

namespace {

using toolkit::PrintMode;

[[noreturn]] void PathNotFoundNotice(MenuState& state, const Error& error) {
  toolkit::AlertBox(state.console, PrintMode::Centred,
                    menu::AlertText({"Unrecoverable error --> #" + std::to_string(error.number()),
                                     "Error Msg = " + WithoutSurroundingBlanks(ErrorMessage(error.number())),
                                     "Correct the problem and re-run.", "Program will END when 'OK' is pressed."}),
                    7, 9, 14, 69);
  menu::EndMenuProgram(state);
}

}  // namespace

// PathNotFound never gets as far as the menu's handler, because the notice does not return. The
// map is read only after HandleMenuError has come back, so that it holds what was changed while
// that handler ran.
menu::Resume HandleUtilityError(MenuState& state, const Error& error) {
  if (error.code() == ErrorCode::PathNotFound) PathNotFoundNotice(state, error);
  const menu::Resume resume = menu::HandleMenuError(state, error);
  if (error.code() == ErrorCode::DiskNotReady) ReadDriveMapAgain(state.console.files());
  return resume;
}

void ReadDriveMapAgain(platform::Files& files) {
  // The folder is copied out first because the assignment replaces the whole Files object; the new
  // one starts in the same folder.
  const std::filesystem::path folder = files.current_dir();
  files = platform::Files(folder, platform::DriveMap::Load(folder));
}

std::string WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone has no first character to keep, and substr at npos would throw. Only
  // the blank counts: a tab stays.
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string WithoutSurroundingBlanks(std::string_view text) {
  std::string trimmed = WithoutLeadingBlanks(text);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  return trimmed;
}

bool DirectoryExists(MenuState& state, std::string_view directory) {
  const std::string name = directory.empty() ? std::string(".") : std::string(directory);
  bool exists = false;
  UnderUtilityHandler(state, [&] {
    try {
      std::error_code ec;
      // With the error code given, a query the system refuses yields false and does not throw.
      exists = std::filesystem::is_directory(state.console.files().Resolve(name), ec);
    } catch (const Error& error) {
      // A name the system cannot take names no directory.
      if (error.code() != ErrorCode::BadFileName) throw;
      exists = false;
    }
  });
  return exists;
}

std::vector<platform::DirEntry> PriceFiles(MenuState& state, std::string_view directory, std::string_view extension) {
  std::vector<platform::DirEntry> files;
  const std::string pattern = InDirectory(directory, "*." + std::string(extension), BareDrive::CurrentDirectory);
  UnderUtilityHandler(state, [&] { files = state.console.files().Search(pattern); });
  return files;
}

// The blank holds the sign's place: 5 gives " 5", 0 gives " 0" and -5 gives "-5".
std::string SignedText(int64_t value) { return value < 0 ? std::to_string(value) : ' ' + std::to_string(value); }

int Ask(MenuState& state, std::initializer_list<std::string_view> lines, int row1, int col1, int row2, int col2,
        std::vector<std::string> labels) {
  return toolkit::AlertBox(state.console, PrintMode::Centred, menu::AlertText(lines), row1, col1, row2, col2,
                           std::move(labels));
}

void PrintField(toolkit::Window& window, int row, int col, std::string_view text) {
  std::string line(text);
  // The start column itself counts: in a window of 60 columns, column 11 leaves 60 - 11 + 1 = 50
  // cells. A longer text is passed on uncut.
  const int room = window.columns() - col + 1;
  if (static_cast<int>(line.size()) < room) line.resize(static_cast<std::size_t>(room), ' ');
  window.Locate(row, col);
  window.Print(line, PrintMode::Inline);
}

void ShowJobCompleted(MenuState& state, toolkit::Window& window, int row, int col) {
  window.Clear();
  window.Locate(row, col);
  window.Print("++++ JOB COMPLETED ++++ ", PrintMode::Line);
  state.console.input().WaitKeyFor(1000);
  window.Close();
}

}  // namespace kes::utilities
