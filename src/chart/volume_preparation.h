// The volume data of the price chart and the boxes of the equivolume chart.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// PeakVolume, NoVolumeData and ScarceRangeData; BarX := Volume.
float PrepareVolume(Chart& chart);
// Box widths that fill the chart; the series is cut to the most recent bars
// whose boxes fit.
void PrepareEquivolume(Chart& chart);

}  // namespace kes::chart
