// The scale and the bar positions of the price chart about to be drawn.
#pragma once

#include <array>

#include "chart/chart_state.h"
#include "shared/price_series.h"

namespace kes::chart {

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

}  // namespace kes::chart
