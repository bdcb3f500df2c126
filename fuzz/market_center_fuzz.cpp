// libFuzzer target: the Market Center daily file as the Bonneville separation
// reads it. It either gives its records or refuses the whole file as ending
// in the middle of a record (error 62) or holding a number outside 16 bits
// (error 6); the records, written as a daily file, read back the same.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "shared/errors.h"
#include "utilities/market_center.h"

namespace {

using kes::utilities::DailyRecord;

// Each symbol in double quotes up to its first double quote: a symbol holds
// one only in the part after a quoted item, which has no separators.
std::string DailyFile(const std::vector<DailyRecord>& records) {
  std::string text;
  for (const DailyRecord& record : records) {
    const std::size_t quote = std::min(record.symbol.find('"'), record.symbol.size());
    text += '"' + record.symbol.substr(0, quote) + '"' + record.symbol.substr(quote);
    for (const int16_t number : record.numbers) text += "," + std::to_string(number);
    text += "\r\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using kes::fuzz::Require;
  std::vector<DailyRecord> records;
  try {
    records = kes::utilities::ReadDailyRecords(kes::fuzz::InputText(data, size));
  } catch (const kes::Error& error) {
    Require(error.code() == kes::ErrorCode::InputPastEndOfFile || error.code() == kes::ErrorCode::Overflow,
            "a daily file is refused only as short or out of range");
    return 0;
  }
  Require(kes::utilities::ReadDailyRecords(DailyFile(records)) == records, "the records read back as written");
  return 0;
}
