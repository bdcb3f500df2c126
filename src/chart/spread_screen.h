// The spread screen: the title, the two closing-price lines in the upper
// panel, the spread in the lower panel, their scale labels and the dates.
#pragma once

#include <string>

#include "data/spread_lineup.h"
#include "platform/graphics.h"
#include "shared/price_series.h"

namespace kes::chart {

struct SpreadScreen {
  const PriceSeries& first;
  const PriceSeries& second;
  const data::LineUp& lineup;
  const data::SpreadValues& values;
  std::string name1;
  std::string name2;
};

// Draws on a cleared screen; leaves the viewport and world coordinates reset.
void DrawSpreadScreen(platform::Graphics& g, const SpreadScreen& screen);

}  // namespace kes::chart
