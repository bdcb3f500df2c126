// A chart screen as its drawing leaves it for the cursors and the tools, set
// value by value over a black screen, and ways to read the lines they draw.
#pragma once

#include <cstdint>
#include <vector>

#include "support/chart/chart_fixture.h"

namespace kes::test {

// The price scale of these charts: 4 pixels per price unit above the padded
// bottom 78 on a normal chart, a scale step of 0.5 (2 pixel rows there), the
// price range 80 to 120, 100 bars 5.78 pixels apart, ChartRightX 583.
inline constexpr int kCursorBars = 100;
inline constexpr float kScaleStep = 0.5f;
inline constexpr float kPriceLow = 80.0f;
inline constexpr float kPriceHigh = 120.0f;

// A candlebar, bar or full-screen chart of kCursorBars zig-zag bars just
// drawn: both cursors hidden, the bar cursor on the last bar, the price
// cursor at `level`.
void SetDrawnChart(ChartFixture& f, int16_t chart_type, float level = 100.0f);

// An equivolume chart of the given box widths just drawn: boxes side by side
// from x = 1 with a pixel between them, the right end of the last box where
// a next box would start, the bar cursor on the last box.
void SetDrawnEquivolume(ChartFixture& f, const std::vector<float>& widths);

// The rows of column x holding `colour`, top to bottom.
std::vector<int> RowsOf(const platform::Screen& screen, int x, uint8_t colour);
// The columns of row y holding `colour`, left to right.
std::vector<int> ColumnsOf(const platform::Screen& screen, int y, uint8_t colour);
// first..last.
std::vector<int> Span(int first, int last);
// Spans joined in order.
std::vector<int> Joined(std::initializer_list<std::vector<int>> spans);

std::vector<uint8_t> Pixels(const platform::Screen& screen);

}  // namespace kes::test
