// The steps of the chart program's flow. Each step runs and names the step
// that follows it; the error handler names the step to resume at.
#pragma once

#include <string_view>

#include "chart/chart_state.h"
#include "shared/errors.h"

namespace kes::chart {

enum class Step { SymbolKey, SymbolPrompt, Path, Load, Prepare, Loop, End };

// Start-up: reads DCVALU, dcsymbol and screen.dis, lists the symbols.
void StartUp(Chart& chart);

Step SymbolKeyStep(Chart& chart);
Step SymbolPromptStep(Chart& chart);
Step PathStep(Chart& chart);
Step LoadStep(Chart& chart);
Step PrepareStep(Chart& chart);
// The chart screen loop: reads keys until one leads to another step.
Step ChartLoop(Chart& chart);

// The program-wide error handler: shows the error's message and says where to
// resume; it starts the menu program or ends this one where its table says.
// `chart_shown` tells whether a prepared chart is on the screen.
Step HandleChartError(Chart& chart, const Error& error, bool chart_shown);

// Resets the graphics viewport and clears the whole screen.
void ClearWholeScreen(Chart& chart);

// The handler's message for a file that is not found, naming `file_name`,
// with its key; then the cursor goes to row 1, column 1. The symbol prompt
// follows it.
void ShowFileNotFound(platform::Console& console, std::string_view file_name);

}  // namespace kes::chart
