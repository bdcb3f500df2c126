// libFuzzer target: the CSI reader over an index QMASTER, one data file and
// the directory list "qpath" taken from the input, for any name typed and any
// answers to its questions. Every directory of the walk holds the same files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/csi_reader.h"
#include "fuzz_input.h"

namespace {

// Input files: 0 QMASTER, 1 every F###.DTA, 2 "qpath".
std::optional<std::size_t> CsiFile(std::string_view name) {
  if (name == "QMASTER") return 0;
  if (name.ends_with(".DTA")) return 1;
  if (name == "QPATH") return 2;
  return std::nullopt;
}

// The index step in each directory the walk reaches, a key of the input
// answering each question for another one ("Y" or "y" walks on), then the
// data step when an entry is found.
void Walk(const kes::fuzz::FuzzInput& input, const kes::data::FileSource& files) {
  const std::string_view answers = std::string_view(input.keys).substr(0, kes::fuzz::kMostKeys);
  std::string directory = "DATA";
  int position = 0;
  for (std::size_t asked = 0;; ++asked) {
    const kes::data::CsiIndexResult index = kes::data::LookInCsiIndex(files, directory, input.file_name);
    if (index.fault) return;
    if (index.outcome == kes::data::CsiIndexOutcome::Found) {
      return kes::fuzz::CheckLoad(kes::data::ReadCsiData(files, directory, index.entry));
    }
    if (index.outcome != kes::data::CsiIndexOutcome::NotHere || asked == answers.size()) return;
    if (answers[asked] != 'Y' && answers[asked] != 'y') return;
    kes::data::ListedDirectory next = kes::data::NextListedDirectory(files, "DAILY", directory, position);
    if (!next.directory) return;
    directory = *next.directory;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const kes::fuzz::FuzzInput input =
      kes::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  Walk(input, kes::fuzz::InputFiles(input, CsiFile));
  return 0;
}
