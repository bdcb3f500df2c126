#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// Alt+S: the user's shell, then a redraw.
Step ShellToSystem(Chart& chart);

}  // namespace kes::chart
