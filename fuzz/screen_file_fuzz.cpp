// libFuzzer target: the screen file screen.dis, in the menu program's reading
// (six numbers) and the chart program's (groups of six until the end). Neither
// fails; the values of either, written, are one line of six print zones that
// both readings take back to the same values.
#include <string>

#include "fuzz_checks.h"
#include "shared/screen_file.h"

namespace {

using kes::fuzz::Require;

// Value k stands at character 14 * (k - 1) + 1: a blank or "-", then a digit.
bool InPrintZones(const std::string& line) {
  if (line.size() < 73 + 2 || !line.ends_with("\r\n")) return false;
  for (std::size_t zone = 0; zone < 6 * 14; zone += 14) {
    const char sign = line[zone];
    const char digit = line[zone + 1];
    if ((sign != ' ' && sign != '-') || digit < '0' || digit > '9') return false;
  }
  return line.find_first_of("\r\n") == line.size() - 2;
}

void RequireWrittenReadsBack(const kes::ScreenFile& values) {
  const std::string line = kes::FormatScreenFile(values);
  Require(InPrintZones(line), "screen.dis is one line of six print zones");
  Require(kes::ParseScreenFile(line) == values, "the menu program reads screen.dis back as written");
  Require(kes::ParseScreenFileGroups(line) == values, "the chart program reads screen.dis back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = kes::fuzz::InputText(data, size);
  RequireWrittenReadsBack(kes::ParseScreenFile(text));
  RequireWrittenReadsBack(kes::ParseScreenFileGroups(text));
  return 0;
}
