// Current quote entry: the day's prices typed by hand become one extra bar at
// the right end of the series, in memory only; the next load discards it.
#pragma once

#include <cstdint>
#include <optional>

#include "chart/chart_program.h"
#include "chart/chart_state.h"
#include "platform/keys.h"

namespace kes::chart {

// Ctrl+A: a full-screen form of close, high, low and open, filled in from the
// last bar. A first entry appends a bar dated one more than the last date
// number; while an added bar is there (AddedQuoteState) the entry edits it.
// Returns the preparation step when the prices were accepted, whatever they
// did to the series; nothing when the entry was cancelled (the chart screen
// is restored as it was) or refused (the bell: the series holds its 400 bars
// and has no added bar to edit).
std::optional<Step> AddCurrentQuote(Chart& chart);
std::optional<Step> CurrentQuoteKey(Chart& chart, platform::Key key);

// Prices of the treasury contracts (FileName beginning "US", "TY", "XB" or
// "FY") are shown and typed as w + n/100 for w + n/32: 92.13 is 92 13/32.
bool QuotedIn32nds(const Chart& chart);
// A price into that notation, its fraction a whole number of 32nds rounded
// half up.
float Into32ndsNotation(float price);
// A price in that notation back to points; the figures after the point count
// hundredths of the notation, so 92.5 is 92 50/32. No check keeps them below 32.
float OutOf32ndsNotation(float price);

}  // namespace kes::chart
