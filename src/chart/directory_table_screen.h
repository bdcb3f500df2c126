#pragma once

#include "platform/console.h"

namespace kes::chart {

// Alt+D: the table of the seven entries of DATA.DIR over the top of the chart
// screen. The arrow keys choose a cell, typing replaces its text, Backspace
// takes back the last character typed, and Esc puts the chart screen back and
// writes all seven entries to DATA.DIR.
void DirectoryTableScreen(platform::Console& console);

}  // namespace kes::chart
