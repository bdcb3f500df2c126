// The chart program's one error handler: a message for each kind of failure
// and the place where the program goes on.
#pragma once

#include <string_view>

#include "chart/chart_program.h"
#include "chart/chart_state.h"
#include "platform/console.h"
#include "shared/errors.h"

namespace kes::chart {

// Shows the error's message and says where to resume; it starts the menu
// program or ends this one where its table says. `chart_shown` tells whether a
// prepared chart is on the screen.
Step HandleChartError(Chart& chart, const Error& error, bool chart_shown);

// The handler's message for a file that is not found, naming `file_name`,
// with its key; then the cursor goes to row 1, column 1. The symbol prompt
// follows it.
void ShowFileNotFound(platform::Console& console, std::string_view file_name);

}  // namespace kes::chart
