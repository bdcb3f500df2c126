// The spread's prompt and screen: the chart's series against a second symbol
// the user types, their closes in an upper panel and their spread in a lower
// one (the data layer lines the two up and computes the spread).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_state.h"

namespace kes::chart {

// Asks for the second symbol until the entry is usable (not empty, without
// ".", not the chart's own symbol); nothing when the user aborts with an
// entry beginning "9". Leaves the screen cleared.
std::optional<std::string> AskForSecondSymbol(const Chart& chart);

// The chart's symbol as its full name gives it: after the last "\", before
// the "." that follows.
std::string ChartSymbol(std::string_view full_name);

// Lines the chart's series and the second one (typed as `entry`, shown as
// `second_name`) up from their latest bars and draws the spread screen, then
// waits for a key. Two contracts of one market (the same root before "_" or
// "-") are compared in price points, any other pair in percent of each
// series' price level.
void ShowSpreadScreen(const Chart& chart, std::string_view entry, const PriceSeries& second,
                      const std::string& second_name);

// The viewport, the text window and the screen cleared, as the spread leaves them.
void ClearSpreadScreen(platform::Graphics& g);

// The value of the first n characters of x written in the short number form
// (small magnitudes spelt out as " .00003" rather than with an exponent);
// x itself when that text is no longer than n.
float TruncateNumber(float x, int n);

}  // namespace kes::chart
