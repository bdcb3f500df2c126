// The draw function of every study of the chart screen, one line each; the
// study key table (study_table.cpp) gives each its key and window marks.
#pragma once

#include "chart/chart_state.h"

namespace kes::studies {

void DrawStochastic(chart::Chart& chart);      // lower window
void DrawMidpointRule(chart::Chart& chart);    // upper window
void DrawOpeningReturns(chart::Chart& chart);  // upper window

}  // namespace kes::studies
