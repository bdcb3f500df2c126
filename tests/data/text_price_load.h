// One read of a text price file written into a fresh directory, by the
// readers alone, and the bars of a series as values to compare.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/load_result.h"
#include "shared/price_series.h"
#include "shared/settings.h"
#include "support/temp_dir.h"

namespace kes::data {

// The seven columns of one slot, in the order of the price table.
struct Bar {
  float Date = 0, Close = 0, High = 0, Low = 0, Open = 0, Volume = 0, OpenInterest = 0;
  friend bool operator==(const Bar&, const Bar&) = default;
};
std::ostream& operator<<(std::ostream& out, const Bar& bar);
Bar BarAt(const PriceSeries& series, int slot);

// The line end styles every text file is tried with.
struct LineEnd {
  const char* name;
  const char* text;
};
inline constexpr LineEnd kLineEnds[] = {{"CRLF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};

std::string JoinLines(const std::vector<std::string>& lines, std::string_view line_end);

// Lines 1..count of a long number-date file in the field order DCHLOVI: line
// k is dated k, every value distinct, and no repair rule touches it.
std::vector<std::string> NumberedLines(int count);

Settings TextSettings(std::string extension, std::string date_format, std::string field_order);

class TextPriceLoad {
 public:
  // Writes `contents` as the file `file_name` of the data directory `data_dir`
  // ("" or a name ending in "\").
  void Write(std::string_view data_dir, std::string_view file_name, std::string_view contents);
  // The text reader's load of FileName `file_name` from `data_dir`, the file
  // read through the platform's files as the chart program reads it.
  SeriesLoad Load(const Settings& settings, std::string_view data_dir, std::string_view file_name) const;

  test::TempDir dir;
};

}  // namespace kes::data
