// The run the three line utilities share: the price files of the data
// directory one after the other, each read whole as lines and replaced
// safely when its lines change, under a status window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/utility_support.h"

namespace kes::utilities {

struct StatusLayout {
  std::string_view title;
  int name_col;      // where the name of the file last done is shown on row 3
  bool please_wait;  // "Please wait." on row 6
};

enum class FileResult {
  Done,    // the count and the file's name are shown
  Passed,  // counted, nothing shown
  Stop,    // the utility ends here
};

using FileStep = std::function<FileResult(toolkit::Window& status, const std::string& full_name)>;

// The data directory and the price file extension of the settings, leading
// blanks removed.
std::string DataDirectory(const MenuState& state);
std::string DataExtension(const MenuState& state);

// A data directory that does not exist is a path not found, which ends the
// program with the utilities' notice; otherwise the status window opens, each
// price file is counted and stepped through, and the run ends with "++++ JOB
// COMPLETED ++++ " unless a step stopped it.
void StepThroughPriceFiles(MenuState& state, const StatusLayout& layout, const FileStep& step);

std::vector<std::string> ReadLines(MenuState& state, const std::string& name);
// Replaces the file with these lines, each ended by CR LF.
void WriteLines(MenuState& state, const std::string& name, const std::vector<std::string>& lines);

}  // namespace kes::utilities
