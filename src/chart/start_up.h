// Start-up of the chart program and the symbol choice: symbol keys, the symbol
// prompt and the path step.
#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// Reads DCVALU, dcsymbol and screen.dis, lists the symbols.
void StartUp(Chart& chart);

Step SymbolKeyStep(Chart& chart);
Step SymbolPromptStep(Chart& chart);
Step PathStep(Chart& chart);

// Resets the graphics viewport and clears the whole screen.
void ClearWholeScreen(Chart& chart);

}  // namespace kes::chart
