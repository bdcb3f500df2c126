// What the fuzz targets share: one fuzz input split into the name the user
// typed, the keys typed after it and the files of a data directory, the files
// held in memory as a reader's file source, and the check of what it read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/load_result.h"
#include "data/record_file.h"

namespace kes::fuzz {

// Parts of an input are separated by this text. The first part is the file
// name, a line feed and the keys, one byte a key; the others are files.
inline constexpr std::string_view kSeparator = "|KES|";
// Keys beyond these are dropped, so that a run always ends.
inline constexpr std::size_t kMostKeys = 64;

struct FuzzInput {
  std::string file_name;
  std::string keys;
  std::vector<std::string> files;
};

FuzzInput SplitInput(std::string_view data);
std::string JoinInput(const FuzzInput& input);

// Which file of the input stands for a name the reader asks for (by its last
// part, upper case: "MASTER", "F12.DAT"); none means the file is missing.
using FileChooser = std::function<std::optional<std::size_t>(std::string_view last_part)>;

// The files of the input by the chooser; a name it maps to no file of the
// input is a missing file (file not found).
data::FileSource InputFiles(const FuzzInput& input, const FileChooser& choose);

// Stops the process when a load broke a promise of the readers: a count above
// 400 or below 0, or a load without a fault and without a single bar.
void CheckLoad(const data::SeriesLoad& load);

}  // namespace kes::fuzz
