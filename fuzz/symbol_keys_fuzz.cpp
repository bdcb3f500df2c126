// libFuzzer target: the symbol key file dcsymbol as both programs read it.
// Reading never fails and fills no slot beyond the nineteen keys; the file
// written from what was read is nineteen lines, and it reads back to the same
// keys when every symbol can be written whole.
#include <algorithm>
#include <string>

#include "fuzz_checks.h"
#include "shared/symbol_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using kes::fuzz::Require;
  const kes::SymbolKeys keys = kes::ParseSymbolKeys(kes::fuzz::InputText(data, size));
  Require(keys.entry.front().empty() && keys.entry.back().empty(), "only the slots of the keys are filled");
  const std::string text = kes::FormatSymbolKeys(keys);
  Require(kes::fuzz::WrittenLines(text) == kes::SymbolKeys::kCount, "dcsymbol is nineteen lines");
  if (!std::all_of(keys.entry.begin(), keys.entry.end(), kes::fuzz::WritesBackWhole)) return 0;
  Require(kes::ParseSymbolKeys(text) == keys, "dcsymbol reads back as written");
  return 0;
}
