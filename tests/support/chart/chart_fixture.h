// A chart program's state over a headless console, with a series given bar
// by bar, for tests of the chart screen and the studies.
#pragma once

#include <string_view>
#include <vector>

#include "chart/chart_state.h"
#include "support/headless_run.h"

namespace kes::test {

struct Bar {
  float date = 0;
  float open = 0;
  float high = 0;
  float low = 0;
  float close = 0;
  float volume = 1;
  float open_interest = 1;
};

struct ChartFixture {
  explicit ChartFixture(std::string_view keys = {});

  HeadlessRun run;
  chart::Chart chart;

  // Replaces the series by these bars (slots 1..n) and sets FileName.
  void SetBars(const std::vector<Bar>& bars, std::string_view file_name = "TEST.DC");
  // n bars of a gentle zig-zag around 100, dated from 920901 on, school days only.
  void SetZigZag(int n);
  // The preparation step as the program runs it: normalising, measuring and
  // drawing the chart screen with its default studies.
  void Prepare();
  // Feeds keys (key notation) and runs the chart screen loop until they are used up.
  void Press(std::string_view keys);
};

}  // namespace kes::test
