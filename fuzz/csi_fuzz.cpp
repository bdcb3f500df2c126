// libFuzzer target: the CSI reader over an index QMASTER, one data file and
// the directory list "qpath" taken from the input, for any name typed and any
// answers to its questions. Every directory of the walk holds the same files.
#include <cstddef>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const kes::fuzz::FuzzInput input =
      kes::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  kes::fuzz::RunReader(&kes::data::ReadCsi, input, CsiFile);
  return 0;
}
