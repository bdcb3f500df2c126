// What the cursors and the drawing tools share: their exclusive-or lines, the
// bar under the bar cursor and the short labels they write beside the chart.
#pragma once

#include <cstdint>
#include <string>

#include "chart/chart_state.h"
#include "platform/palette.h"

namespace kes::chart {

// Colours of the cursor lines and the marks of the tools.
namespace mark_colour {
inline constexpr uint8_t kCursor = platform::ega::kGreen;
inline constexpr uint8_t kTool = platform::ega::kLightMagenta;  // trendline and measure lines
inline constexpr uint8_t kRetracementEnd = platform::ega::kLightGrey;
inline constexpr uint8_t kRetracementLevel = platform::ega::kMagenta;
}  // namespace mark_colour

// A line combined with the screen by exclusive or, so that drawing it a second
// time restores what lay beneath. It ignores the drawing limit.
void XorMark(Chart& chart, int x1, int y1, int x2, int y2, uint8_t colour);

// round((x - ChartLeftX) / PixelsPerBar), or the box index while an
// equivolume chart is drawn.
int16_t BarUnderCursor(const Chart& chart);

// A number in the short form without its leading blank, cut to 5 characters.
std::string ShortLabel(float value);

}  // namespace kes::chart
