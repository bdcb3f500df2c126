// What the fuzz targets share: one fuzz input split into the name the user
// typed, the keys typed after it and the files of a data directory, and one
// run of a reader over them with the files held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/price_loader.h"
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

using Reader = void (*)(const data::LoadEnvironment&, data::LoadState&, const data::FileSource&);

// Runs the reader on a fresh headless console. The failures the chart program
// handles (numbered errors, the program ending, the key script running out)
// end the run. A load flag other than 0 and 1, a count above 400 or below 0,
// or a load that did not fail without a single bar stops the process.
void RunReader(Reader reader, const FuzzInput& input, const FileChooser& choose);

}  // namespace kes::fuzz
