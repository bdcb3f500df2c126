// The second series of a spread: the symbol the user typed, read from the
// chart's data directory with the chart's settings.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "chart/price_series.h"

namespace kes::data {

struct SecondSymbol {
  chart::PriceSeries series;
  // The name the spread shows: as typed, the MetaStock security name or the
  // key of the CSI entry found.
  std::string name;
  bool loaded = false;
};

// Reads the symbol `entry` (typed without an extension) by DataExtension and
// DateFormat: "DOP" and "DTA" by the MetaStock and CSI readers, "CSV" by the
// header-line reader, the other text files by the spread's own variants of
// the standard-date and number-date readers (every record counts; 399 or
// more are refused). Progress goes under the heading written at
// ChartBottomRow. Not loaded when a reader failed the load, a text file held
// too many records (a number-date file ends the chart program then), or no
// bar was read. A missing text file raises error 53 for the chart program's
// handler.
SecondSymbol LoadSecondSymbol(const chart::Chart& chart, std::string_view entry);

}  // namespace kes::data
