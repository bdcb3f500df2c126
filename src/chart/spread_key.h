// Ctrl+L: the spread of the chart's symbol and a second one, over the saved
// chart screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_program.h"
#include "chart/chart_state.h"
#include "chart/price_load.h"
#include "platform/keys.h"

namespace kes::chart {

// Runs the spread with NoVolumeData kept aside (and cleared) while it runs.
// An abort puts the saved chart screen back and stays in the loop; a
// finished spread drops the saved screen and enters the path step, which
// loads and draws the chart's symbol again; a second file that is missing or
// cannot be used drops it too and goes on at the symbol prompt.
std::optional<Step> SpreadKey(Chart& chart, platform::Key key);

enum class SpreadOutcome {
  Aborted,    // the user entered "9" at the prompt
  Finished,   // the spread was shown, or the second symbol could not be loaded
  NewSymbol,  // the second file is missing or cannot be used: on to the symbol prompt
};

// The spread: asks for the second symbol, loads it, lines the two series up
// from their latest bars and draws the spread screen; returns after a key on
// it, or after the load's messages when the load failed. The screen is left
// cleared, but for the message of a file the symbol prompt follows. Reads the chart's series, names, data directory, settings and
// IssueName; changes none of them.
SpreadOutcome ShowSpread(const Chart& chart);

struct SecondSymbol {
  PriceSeries series;
  // The name the spread shows: as typed, the MetaStock security name or the
  // key of the CSI entry found.
  std::string name;
  LoadOutcome outcome = LoadOutcome::Failed;
  bool loaded = false;
};

// Reads the symbol `entry` (typed without an extension) from the chart's data
// directory with the chart's settings: "DOP" and "DTA" by the MetaStock and
// CSI readers, "CSV" by the header-line reader, the other text files by the
// spread's own variants of the standard-date and number-date readers (every
// record counts; 399 or more are refused). Progress goes under the heading
// written at ChartBottomRow. Not loaded when the load failed or no bar was
// read.
SecondSymbol LoadSecondSymbol(const Chart& chart, std::string_view entry);

}  // namespace kes::chart
