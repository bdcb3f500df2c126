// The steps that turn the prepared series into the price chart, shared by the
// files of the price chart: the volume data, the scale, the bars, the month
// separators and the lines and labels around the chart.
#pragma once

#include <array>
#include <string_view>

#include "chart/chart_state.h"

namespace kes::chart {

inline bool IsEquivolume(int16_t type) {
  return type == chart_type::kEquivolume || type == chart_type::kFullScreenEquivolume;
}

// PeakVolume, NoVolumeData and ScarceRangeData; BarX := Volume.
float PrepareVolume(Chart& chart);
// Box widths that fill the chart; the series is cut to the most recent bars
// whose boxes fit.
void PrepareEquivolume(Chart& chart);

// Widens PriceHigh and PriceLow to the bands MaLine +/- 2 MaBand and pads again.
void WidenScaleToBands(Chart& chart);
// ChartRightX, price bottom y, pixels per price unit, PixelsPerBar,
// BarsPerPixel and LabelColumn of the chart about to be drawn.
void SetChartGeometry(Chart& chart);

// The left x of every equivolume box in slots 1..Count, and in slot Count + 1
// the x just after the last box (where a next box would start). Slot 0 is
// ChartLeftX.
using BoxStarts = std::array<float, kSlots + 1>;
BoxStarts EquivolumeBoxStarts(const Chart& chart);

// Clears the screen and draws the frame and the bars in the chart's style;
// sets the equivolume-ready flag and the bar cursor's start position.
void DrawPriceChart(Chart& chart);
// Dotted lines before the first bar of every month.
void DrawMonthSeparators(Chart& chart);
// The two lines of the last bar's prices and bands under the chart, the price
// labels and the total-range label. `security_name` is the MetaStock issue
// name shown instead of the file name for "DOP" data.
void DrawStatisticsLine(Chart& chart, std::string_view security_name);
// Five price levels at the right edge with their ticks.
void DrawPriceLabels(Chart& chart);
// "Total Chart Range=" above the chart's bottom, or at the top when the bars
// beneath the label would run into it.
void DrawTotalRangeLabel(Chart& chart);

}  // namespace kes::chart
