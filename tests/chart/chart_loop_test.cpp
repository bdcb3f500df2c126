// The chart screen loop's dispatch: what a full-screen chart ignores and what
// it still serves, and the Ctrl state that picks between the arrow keys' codes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cursor_chart.h"
#include "platform/keys.h"
#include "shared/number_form.h"
#include "screen_snapshot.h"
#include "support/chart/chart_fixture.h"

namespace kes::test {
namespace {

using platform::InputEvent;
using platform::Key;

constexpr int16_t kFullScreenTypes[] = {10, 11, 12};

// Every study key of the chart screen, and the indicator size keys.
constexpr const char* kNormalChartOnlyKeys =
    "+-^W^X^V^F{Tab}^S^O[]^G^Jf%^B^U^D^Z^E^R^Q^P^C^K^NrC^Toai";

void PrepareChart(ChartFixture& f, int16_t chart_type) {
  f.SetZigZag(100);
  f.chart.ChartType = chart_type;
  f.Prepare();
}

TEST(FullScreenChart, StudyKeysAndIndicatorSizeDoNothing) {
  for (const int16_t type : kFullScreenTypes) {
    SCOPED_TRACE("ChartType " + std::to_string(type));
    ChartFixture f;
    PrepareChart(f, type);
    const ScreenSnapshot before = Snapshot(f.run.screen());
    f.Press(kNormalChartOnlyKeys);
    EXPECT_TRUE(Snapshot(f.run.screen()) == before);
    EXPECT_EQ(f.chart.loop.window_marks, 0);
    EXPECT_EQ(f.chart.layout.IndicatorRows, 6);
    EXPECT_EQ(f.run.backend.bells(), 0);
  }
}

TEST(FullScreenChart, TheKeysOfEveryChartStillAct) {
  const struct {
    const char* keys;
    std::function<void(ChartFixture&, const ScreenSnapshot&)> check;
  } cases[] = {
      {"X", [](ChartFixture& f, const ScreenSnapshot& before) { EXPECT_FALSE(Snapshot(f.run.screen()) == before); }},
      {"{Bksp}",
       [](ChartFixture& f, const ScreenSnapshot&) {
         EXPECT_EQ(f.run.Row(1), " 1.  Adds extra datapoint to graph..................................^A");
       }},
      {"{Enter}",
       [](ChartFixture& f, const ScreenSnapshot&) {
         EXPECT_EQ(f.run.Row(10), std::string(17, ' ') + "You can now change the Moving Average period");
       }},
      {"{Left}",
       [](ChartFixture& f, const ScreenSnapshot&) {
         // From the last bar (an equivolume chart may have cut the series) to the one before.
         const int bar = f.chart.series.Count - 1;
         EXPECT_TRUE(f.chart.bar_cursor.visible);
         EXPECT_EQ(f.chart.bar_cursor.bar_number, bar);
         EXPECT_EQ(f.run.Row(41).substr(0, 10), "Day" + PrintedNumber(f.chart.series.Date[bar]).substr(0, 7));
       }},
      {"{Up}", [](ChartFixture& f, const ScreenSnapshot&) { EXPECT_TRUE(f.chart.price_cursor.visible); }},
      {"{Esc}",
       [](ChartFixture& f, const ScreenSnapshot&) {
         EXPECT_EQ(f.run.screen().mode(), platform::ScreenMode::Text25);
       }},
  };
  for (const int16_t type : kFullScreenTypes) {
    for (const auto& c : cases) {
      SCOPED_TRACE("ChartType " + std::to_string(type) + ", keys " + c.keys);
      ChartFixture f;
      PrepareChart(f, type);
      const ScreenSnapshot before = Snapshot(f.run.screen());
      f.Press(c.keys);
      c.check(f, before);
    }
  }
}

// The arrow keys' codes act only with the Ctrl state they belong to, read
// from the key event that brought them.
TEST(ArrowKeys, TheCtrlStateOfTheKeyEventPicksTheCodesThatAct) {
  const struct {
    uint8_t scan;
    bool ctrl;
    int16_t bar;  // where the bar cursor is after the key; 0 when it stays hidden
  } cases[] = {
      {platform::scan::kCtrlLeft, false, 0},
      {platform::scan::kCtrlLeft, true, 80},
      {platform::scan::kLeft, true, 0},
      {platform::scan::kLeft, false, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("scan " + std::to_string(c.scan) + (c.ctrl ? " with Ctrl" : " without Ctrl"));
    ChartFixture f;
    SetDrawnChart(f, chart::chart_type::kCandlebar);
    const ScreenSnapshot before = Snapshot(f.run.screen());
    f.run.backend.Append({InputEvent{InputEvent::Type::Key, Key::Extended(c.scan), c.ctrl, 0, 0}});
    f.Press("");
    EXPECT_EQ(f.chart.bar_cursor.visible, c.bar != 0);
    if (c.bar == 0) {
      EXPECT_TRUE(Snapshot(f.run.screen()) == before);
    } else {
      EXPECT_EQ(f.chart.bar_cursor.bar_number, c.bar);
    }
  }
}

}  // namespace
}  // namespace kes::test
