#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Backspace: the help screen, over the saved chart screen.
void ShowHelpScreen(Chart& chart);

}  // namespace kes::chart
