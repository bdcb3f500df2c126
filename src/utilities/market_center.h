// The Market Center daily file of the Bonneville service: one record per
// symbol, the symbol and seven whole numbers, read apart from the utility
// that appends them to the price files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kes::utilities {

inline constexpr std::size_t kDailyNumbers = 7;

struct DailyRecord {
  std::string symbol;
  std::array<int16_t, kDailyNumbers> numbers{};  // the seventh is read and not used

  friend bool operator==(const DailyRecord&, const DailyRecord&) = default;
};

// Every record of a daily file. Items are separated by commas, blanks or line
// ends (a comma between blanks counts once, two commas make an empty item);
// an item may be enclosed in double quotes; the text ends as every text
// file's does (at Ctrl+Z, and the padding after its last line end holds no
// item). Numbers round to whole numbers, halves to even. A file that ends in
// the middle of a record raises error 62, a number outside 16 bits error 6:
// either refuses the whole file.
std::vector<DailyRecord> ReadDailyRecords(std::string_view text);

}  // namespace kes::utilities
