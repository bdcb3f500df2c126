// The two study keys of the chart screen that act in every chart type, the
// full-screen charts included: the parabolic stop (P) and the weekly chart (w).
#pragma once

#include <optional>

#include "chart/steps.h"
#include "platform/keys.h"

namespace kes::studies {

// P: the parabolic stop of every bar over the price chart and tomorrow's stop
// under it; in an equivolume chart only the bell. Stays in the loop.
std::optional<chart::Step> ParabolicStopKey(chart::Chart& chart, platform::Key key);

// w: clears the screen, turns the daily bars into weekly bars and redraws.
std::optional<chart::Step> WeeklyChartKey(chart::Chart& chart, platform::Key key);

}  // namespace kes::studies
