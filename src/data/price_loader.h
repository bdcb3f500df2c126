// LoadPriceSeries: fills the price table with one symbol's history, choosing
// the reader by the data extension and the date format.
#pragma once

#include <cstdint>
#include <string>

#include "chart/price_series.h"
#include "platform/console.h"
#include "shared/settings.h"

namespace kes::data {

// The chart program's values a load reads and writes.
struct LoadState {
  chart::PriceSeries& series;
  std::string& FileName;        // symbol, ".", extension; rewritten at the end of the load
  const std::string& FullName;  // DataDir + FileName
  std::string& DataDir;         // data directory with its trailing "\"; the CSI reader may change it
  int16_t& LoadFailed;          // set to 1 when no series could be loaded
  std::string& IssueName;       // security name, set by the MetaStock reader
};

struct LoadEnvironment {
  platform::Console& console;
  const Settings& settings;  // DataExtension, DateFormat, FieldOrder, DataPath, DailyPath
  int16_t ChartBottomRow;    // the progress display goes to the row below it
};

// Preconditions: the series cleared, LoadFailed 0, the progress heading written.
// A text file that is missing or has fewer than 2 lines starts the menu
// program (SwitchProgram). Read and disk errors raise numbered errors for the
// chart program's handler.
void LoadPriceSeries(const LoadEnvironment& env, LoadState& state);

// The progress display after each stored record: the slot number from column
// 32 and its date from column 49 of `row`, numbers with a leading blank for
// the sign.
void ShowLoadProgress(platform::Console& console, int row, int slot, float date);

}  // namespace kes::data
