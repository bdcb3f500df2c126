// The load step and the preparation step: the series is read, normalised and
// measured, and the chart screen is drawn from it.
#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

Step LoadStep(Chart& chart);
Step PrepareStep(Chart& chart);

// PriceSpan, PaddedSpan, ScaleStep, PaddedBottom and PaddedTop from PriceHigh
// and PriceLow (factors 1.0005 and 0.9995).
void ComputePaddedScale(PriceScale& scale);

// Finds the price extremes and multiplies a series of tiny prices by 10000.
void NormaliseSeries(Chart& chart);

// BarRange of every bar and NetChange of the last one.
void FillBarRanges(Chart& chart);

}  // namespace kes::chart
