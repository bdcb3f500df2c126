#pragma once

#include <string_view>

#include "chart/chart_state.h"

namespace kes::chart {

// The two lines of the last bar's prices and bands under the chart, the price
// labels and the total-range label. `security_name` is the MetaStock issue
// name shown instead of the file name for "DOP" data.
void DrawStatisticsLine(Chart& chart, std::string_view security_name);

}  // namespace kes::chart
