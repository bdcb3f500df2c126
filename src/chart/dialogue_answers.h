// What the dialogues of the chart screen loop share: reading a typed whole
// number and the note that a redraw is under way.
#pragma once

#include <string_view>

#include "chart/chart_state.h"

namespace kes::chart {

// Prompts at the text cursor and reads a line as a whole number: its leading
// number rounded to the nearest integer (halves to even), 0 for an empty or
// non-numeric answer. The value is kept as a double, so that an answer far
// outside the 16-bit range is simply out of every dialogue's range.
double ReadWholeNumber(Chart& chart, std::string_view prompt);

// "  ** WORKING **  " in light red at column 20 of `row`, or three rows above
// ChartBottomRow; then white.
void ShowWorking(platform::Graphics& g, int row);
void ShowWorking(Chart& chart);

}  // namespace kes::chart
