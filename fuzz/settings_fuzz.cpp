// libFuzzer target: the settings record DCVALU as both programs read it.
// Reading never fails; the record written from what was read is one line,
// and it reads back to the same record when its texts can be written whole.
#include <string>

#include "fuzz_checks.h"
#include "shared/settings.h"

namespace {

using kes::fuzz::WritesBackWhole;

bool TextsWriteBackWhole(const kes::Settings& s) {
  for (const std::string* text : {&s.MovingAverageType, &s.DataExtension, &s.DateFormat, &s.FieldOrder, &s.DataPath,
                                  &s.BackupPath, &s.ReservedText, &s.DailyPath}) {
    if (!WritesBackWhole(*text)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using kes::fuzz::Require;
  const kes::Settings settings = kes::ParseSettings(kes::fuzz::InputText(data, size));
  const std::string line = kes::FormatSettings(settings);
  Require(line.find_first_of("\r\n") == line.size() - 2 && line.ends_with("\r\n"), "DCVALU is one line");
  if (!TextsWriteBackWhole(settings)) return 0;
  kes::Settings back = kes::ParseSettings(line);
  Require(kes::FormatSettings(back) == line, "DCVALU written from its own reading is the same line");
  // The reserved text is the writer's to keep or drop.
  back.ReservedText = settings.ReservedText;
  Require(back == settings, "DCVALU reads back as written");
  return 0;
}
