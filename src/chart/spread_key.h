// Ctrl+L: the spread of the chart's symbol and a second one, over the saved
// chart screen.
#pragma once

#include <optional>

#include "chart/steps.h"
#include "platform/keys.h"

namespace kes::chart {

// Runs the spread with NoVolumeData kept aside (and cleared) while it runs.
// An abort puts the saved chart screen back and stays in the loop; a
// finished spread drops the saved screen and enters the path step, which
// loads and draws the chart's symbol again.
std::optional<Step> SpreadKey(Chart& chart, platform::Key key);

}  // namespace kes::chart
