// The small dialogues and screens that live in the chart screen loop.
#pragma once

#include <optional>

#include "chart/steps.h"

namespace kes::chart {

// + and -: one more or one fewer indicator row; the bell and nothing else at
// the limits 11 and 4.
std::optional<Step> ChangeIndicatorSize(Chart& chart, int delta);
// Enter: asks for a new moving-average period.
Step ChangeMovingAveragePeriod(Chart& chart);
// Ctrl+\: limits the number of bars shown.
Step LimitDataPoints(Chart& chart);
// Backspace: the help screen, over the saved chart screen.
void ShowHelpScreen(Chart& chart);
// Alt+S: the user's shell, then a redraw.
Step ShellToSystem(Chart& chart);

}  // namespace kes::chart
