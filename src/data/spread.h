// The spread of two symbols: the chart's series against a second symbol the
// user types, their closes in an upper panel and their spread in a lower one.
#pragma once

#include <string_view>

#include "chart/chart_state.h"

namespace kes::data {

enum class SpreadOutcome {
  Aborted,   // the user entered "9" at the prompt
  Finished,  // the spread was shown, or the second symbol could not be loaded
};

// Asks for the second symbol until the entry is usable (not empty, without
// ".", not the chart's own symbol), loads it, lines the two series up from
// their latest bars and draws the spread screen; returns after a key on it,
// or after the readers' messages when the load failed. Two contracts of one
// market (the same root before "_" or "-") are compared in price points, any
// other pair in percent of each series' price level. The screen is left
// cleared. Reads the chart's series, names, data directory, settings and
// IssueName; changes none of them.
SpreadOutcome ShowSpread(const chart::Chart& chart);

// The value of the first n characters of x written in the short number form
// (small magnitudes spelt out as " .00003" rather than with an exponent);
// x itself when that text is no longer than n.
float TruncateNumber(float x, int n);

}  // namespace kes::data
