// One load of a text price file written into a fresh directory, on the
// headless console in the chart program's graphics mode.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shared/price_series.h"
#include "shared/settings.h"
#include "support/headless_run.h"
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

Settings TextSettings(std::string extension, std::string date_format, std::string field_order);

class TextPriceLoad {
 public:
  static constexpr int kChartBottomRow = 27;

  TextPriceLoad();

  // Writes `contents` as the file `file_name` of the data directory `data_dir`
  // ("" or a name ending in "\").
  void Write(std::string_view data_dir, std::string_view file_name, std::string_view contents);
  // Loads FileName `file_name` from `data_dir`; false when the loader started
  // the menu program instead.
  bool Load(const Settings& settings, std::string data_dir, std::string file_name);

  test::TempDir dir;
  test::HeadlessRun run;
  PriceSeries series;
  std::string FileName;  // as the load left it
};

}  // namespace kes::data
