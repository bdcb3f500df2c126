// The measuring half of the preparation step.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// PriceSpan, PaddedSpan, ScaleStep, PaddedBottom and PaddedTop from PriceHigh
// and PriceLow (factors 1.0005 and 0.9995).
void ComputePaddedScale(PriceScale& scale);

// Finds the price extremes and multiplies a series of tiny prices by 10000.
void NormaliseSeries(Chart& chart);

// BarRange of every bar and NetChange of the last one.
void FillBarRanges(Chart& chart);

}  // namespace kes::chart
