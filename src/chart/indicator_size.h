#pragma once

#include <optional>

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// + and -: one more or one fewer indicator row; the bell and nothing else at
// the limits 11 and 4.
std::optional<Step> ChangeIndicatorSize(Chart& chart, int delta);

}  // namespace kes::chart
