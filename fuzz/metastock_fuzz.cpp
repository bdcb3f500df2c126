// libFuzzer target: the MetaStock reader over an index "master", one data
// file and one field file taken from the input, for any name typed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/metastock_reader.h"
#include "fuzz_input.h"

namespace {

// Input files: 0 "master", 1 every F<n>.DAT, 2 every F<n>.DOP.
std::optional<std::size_t> MetaStockFile(std::string_view name) {
  if (name == "MASTER") return 0;
  if (name.ends_with(".DAT")) return 1;
  if (name.ends_with(".DOP")) return 2;
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const kes::fuzz::FuzzInput input =
      kes::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const kes::data::MetaStockLoad read =
      kes::data::ReadMetaStock(input.file_name, "DATA", kes::fuzz::InputFiles(input, MetaStockFile));
  kes::fuzz::CheckLoad(read.load);
  return 0;
}
