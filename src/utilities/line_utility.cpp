/*
 * Runs a caller's step over the price files of the data directory and reports progress in a status
 * window. The step gets the window and a file's full name, and its result decides what is shown
 * and whether the run goes on. ReadLines and WriteLines turn a whole file into lines and back,
 * with their file access inside UnderUtilityHandler.
 */
#include "utilities/line_utility.h"

#include "platform/palette.h"
#include "shared/text_lines.h"

namespace kes::utilities {

namespace ega = platform::ega;

std::string DataDirectory(const MenuState& state) { return WithoutLeadingBlanks(state.settings.DataPath); }

std::string DataExtension(const MenuState& state) { return WithoutLeadingBlanks(state.settings.DataExtension); }

void StepThroughPriceFiles(MenuState& state, const StatusLayout& layout, const FileStep& step) {
  const std::string directory = DataDirectory(state);
  const bool found = DirectoryExists(state, directory);
  // Raised inside the handler, so a missing directory is dealt with the same way as a failed read
  // or write.
  UnderUtilityHandler(state, [&] {
    if (!found) Raise(ErrorCode::PathNotFound, directory);
  });
  // The list is complete before the first step runs, so files rewritten by a step do not change
  // the loop.
  const std::vector<platform::DirEntry> files = PriceFiles(state, directory, DataExtension(state));
  toolkit::Window status(state.console, toolkit::WindowSpec{.top = 5,
                                                            .left = 15,
                                                            .bottom = 11,
                                                            .right = 65,
                                                            .text = {ega::kBlack, ega::kLightGrey},
                                                            .border = {ega::kBlack, ega::kLightGrey},
                                                            .title = std::string(layout.title)});
  PrintField(status, 2, 3, " # of Files MODIFIED     Filename MODIFIED");
  int count = 0;
  for (const platform::DirEntry& file : files) {
    ++count;
    const std::string name = InDirectory(directory, file.name, BareDrive::CurrentDirectory);
    PrintField(status, 5, 3, "Reading Datafile = " + name);
    if (layout.please_wait) PrintField(status, 6, 20, "Please wait.");
    // Passed files still raise the count: Done, Passed, Done shows 1 and then 3. Stop leaves
    // without the completion notice.
    const FileResult result = step(status, name);
    if (result == FileResult::Stop) return;
    if (result == FileResult::Passed) continue;
    PrintField(status, 3, 5, SignedText(count));
    PrintField(status, 3, layout.name_col, file.name);
  }
  ShowJobCompleted(state, status, 3, 13);
}

std::vector<std::string> ReadLines(MenuState& state, const std::string& name) {
  std::string text;
  UnderUtilityHandler(state, [&] { text = state.console.files().ReadAll(name); });
  const std::vector<std::string_view> lines = SplitLines(text);
  // Copies the views into strings of their own, since `text` ends with this call.
  return {lines.begin(), lines.end()};
}

void WriteLines(MenuState& state, const std::string& name, const std::vector<std::string>& lines) {
  UnderUtilityHandler(state, [&] { state.console.files().WriteAll(name, JoinLines(lines)); });
}

}  // namespace kes::utilities
