// One load of a text price file written into a fresh directory, through the
// chart program's load on the headless console in its graphics mode.
#pragma once

#include <string>
#include <string_view>

#include "data/text_price_load.h"
#include "shared/price_series.h"
#include "shared/settings.h"
#include "support/headless_run.h"

namespace kes::chart {

class ChartTextLoad {
 public:
  static constexpr int kChartBottomRow = 27;

  ChartTextLoad();

  // Writes `contents` as the file `file_name` of the data directory `data_dir`
  // ("" or a name ending in "\").
  void Write(std::string_view data_dir, std::string_view file_name, std::string_view contents) {
    files.Write(data_dir, file_name, contents);
  }
  // Loads FileName `file_name` from `data_dir`; false when the loader started
  // the menu program instead.
  bool Load(const Settings& settings, std::string data_dir, std::string file_name);

  data::TextPriceLoad files;  // the data directories
  test::HeadlessRun run;
  PriceSeries series;
  std::string FileName;  // as the load left it
};

}  // namespace kes::chart
