// libFuzzer target: the directory list DATA.DIR as both programs read it.
// Reading never fails; the list written from what was read is seven lines,
// and it reads back to the same entries, less the trailing blanks that are not
// written, when every text can be written whole.
#include <optional>
#include <string>

#include "fuzz_checks.h"
#include "shared/directory_list.h"

namespace {

using kes::fuzz::WritesBackWhole;

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The list as it reads back when every text writes back whole; nothing when
// one does not.
std::optional<kes::DirectoryList> AsWritten(kes::DirectoryList list) {
  for (kes::DirectoryEntry& e : list.entry) {
    for (std::string* text : {&e.extension, &e.path, &e.field_order}) {
      if (!WritesBackWhole(*text)) return std::nullopt;
      *text = WithoutTrailingBlanks(*text);
    }
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using kes::fuzz::Require;
  const kes::DirectoryList list = kes::ParseDirectoryList(kes::fuzz::InputText(data, size));
  Require(list.entry[0].unused(), "slot 0 stays empty");
  const std::string text = kes::FormatDirectoryList(list);
  Require(kes::fuzz::WrittenLines(text) == kes::DirectoryList::kCount, "DATA.DIR is seven lines");
  const std::optional<kes::DirectoryList> written = AsWritten(list);
  if (written) Require(kes::ParseDirectoryList(text) == *written, "DATA.DIR reads back as written");
  return 0;
}
