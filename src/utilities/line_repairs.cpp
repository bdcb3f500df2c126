// "Remove Duplicate" and "Remove Last": every price file of the data
// directory loses the records of a day downloaded twice, or its last record.
#include "utilities/line_utility.h"
#include "utilities/price_lines.h"
#include "utilities/utilities.h"

namespace kes::utilities {

namespace {

constexpr StatusLayout kStatus{.title = "Del Dup Status", .name_col = 26, .please_wait = true};

// Records are handled in a buffer of 80 characters: a shorter line is
// written padded with blanks to 80; a longer one is kept whole.
constexpr std::size_t kRecordWidth = 80;

std::string Padded(std::string line) {
  if (line.size() < kRecordWidth) line.resize(kRecordWidth, ' ');
  return line;
}

bool Warned(MenuState& state, std::initializer_list<std::string_view> lines, int bottom) {
  return Ask(state, lines, 5, 9, bottom, 75, {"Yes", "No"}) == 1;
}

// The message stays until a key is pressed, so that the user sees why the
// utility stopped.
FileResult DateNotFound(MenuState& state, toolkit::Window& status) {
  PrintField(status, 5, 3, "FATAL ERROR - Can't find the date in these data.");
  PrintField(status, 6, 3, "");
  PrintField(status, 7, 3, "Press any key to return to the menu.");
  state.console.input().WaitKey();
  return FileResult::Stop;
}

FileResult DropRepeatedDates(MenuState& state, toolkit::Window& status, const std::string& name) {
  const std::vector<std::string> lines = ReadLines(state, name);
  if (lines.size() <= 2) return FileResult::Passed;
  // On a header line that names the columns the date field would be "Date",
  // and records that agree in their first four characters ("01/0", "2001")
  // would count as one day.
  const int length = DateTextLength(lines[FirstRecord(lines)]);
  if (length <= 0) return DateNotFound(state, status);
  std::vector<std::string> kept{Padded(lines.front())};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string line = Padded(lines[i]);
    if (DateText(line, length) != DateText(kept.back(), length)) kept.push_back(std::move(line));
  }
  // A file without a repeated date keeps its bytes and its date.
  if (kept.size() < lines.size()) WriteLines(state, name, kept);
  return FileResult::Done;
}

FileResult DropLastLine(MenuState& state, const std::string& name) {
  std::vector<std::string> lines = ReadLines(state, name);
  if (!lines.empty()) {
    lines.pop_back();
    WriteLines(state, name, lines);
  }
  return FileResult::Done;
}

}  // namespace

void RemoveDuplicateData(MenuState& state) {
  if (!Warned(state,
              {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO DELETE DUPLICATE DATA FROM ALL ",
               "DATA FILES IN PATH = " + DataDirectory(state),
               "Select Yes to continue or No to stop & return to main menu"},
              14)) {
    return;
  }
  StepThroughPriceFiles(state, kStatus, [&](toolkit::Window& status, const std::string& name) {
    return DropRepeatedDates(state, status, name);
  });
}

void RemoveLastData(MenuState& state) {
  if (!Warned(state,
              {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO DELETE THE LAST DATA ENTRY IN ALL",
               "DATA FILES IN PATH = " + DataDirectory(state), "",
               "Select Yes to continue, or No to stop & return to main menu"},
              12)) {
    return;
  }
  StepThroughPriceFiles(state, kStatus,
                        [&](toolkit::Window&, const std::string& name) { return DropLastLine(state, name); });
}

}  // namespace kes::utilities
