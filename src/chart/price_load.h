// Loading a symbol's price series as the chart program shows it: the readers
// of the data layer read, and this shows what a load shows on the screen (the
// MetaStock lookup display, the CSI reader's question for another directory,
// the progress display) and turns each load fault into its message and the
// way the program goes on.
#pragma once

#include <cstdint>
#include <string>

#include "data/load_result.h"
#include "platform/console.h"
#include "shared/price_series.h"
#include "shared/settings.h"

namespace kes::chart {

// The chart program's values a load reads and writes.
struct LoadState {
  PriceSeries& series;
  std::string& FileName;        // symbol, ".", extension; the CSI reader puts its key before the "."
  const std::string& FullName;  // DataDir + FileName
  std::string& DataDir;         // with its trailing "\"; the CSI reader may walk on to another
  std::string& IssueName;       // the security name, set by the MetaStock reader
};

struct LoadEnvironment {
  platform::Console& console;
  const Settings& settings;  // DataExtension, DateFormat, FieldOrder, DataPath, DailyPath
  int16_t ChartBottomRow;    // the progress display goes to the row below it
};

enum class LoadOutcome {
  Loaded,
  Failed,     // no series: the load step asks for another symbol, the spread ends
  NewSymbol,  // the spread's second file is missing: on to the symbol prompt
};

// Whose load it is: the chart's own series or the spread's second one, whose
// readers and faults differ.
enum class LoadRole { Chart, Spread };

// Reads the series of state.FileName by DataExtension and DateFormat: "DOP"
// and "DTA" by the MetaStock and CSI readers, any other extension as a text
// price file, and shows the load and its faults. A fault that starts the menu
// program or ends this one does so (ProgramSwitch, ProgramEnd); one that the
// program-wide handler reports is raised as its numbered error.
LoadOutcome ReadSymbol(const LoadEnvironment& env, LoadState& state, LoadRole role);

// The load step's load: ReadSymbol for the chart, then FileName set to its
// part before the first "." followed by "." and DataExtension.
LoadOutcome LoadPriceSeries(const LoadEnvironment& env, LoadState& state);

}  // namespace kes::chart
