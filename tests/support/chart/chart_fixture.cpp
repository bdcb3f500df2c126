/*
 * Fills a chart's series with bars and runs the chart program's steps over a headless console,
 * with the graphics mode and layout set up at construction.
 */
#include "chart/chart_loop.h"
#include "chart/load_step.h"
#include "platform/control.h"
#include "support/chart/chart_fixture.h"

namespace kes::test {

ChartFixture::ChartFixture(std::string_view keys) : run(keys), chart(run.console) {
  run.graphics().SetMode(platform::ScreenMode::Graphics);
  chart.layout.Compute();
}

void ChartFixture::SetBars(const std::vector<Bar>& bars, std::string_view file_name) {
  PriceSeries& s = chart.series;
  s.ClearCells();
  s.Count = static_cast<int16_t>(bars.size());
  for (std::size_t k = 0; k < bars.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    s.Date[i] = bars[k].date;
    s.Open[i] = bars[k].open;
    s.High[i] = bars[k].high;
    s.Low[i] = bars[k].low;
    s.Close[i] = bars[k].close;
    s.Volume[i] = bars[k].volume;
    s.OpenInterest[i] = bars[k].open_interest;
  }
  chart.FileName = file_name;
  // Taken from the settings on each call, so a test that wants another period sets MaPeriod after
  // the bars.
  chart.MaPeriod = chart.settings.MovingAverage;
}

void ChartFixture::SetZigZag(int n) {
  std::vector<Bar> bars;
  int yy = 92, mm = 9, dd = 1;
  for (int i = 0; i < n; ++i) {
    // For i = 3 the remainder is 21 % 11 = 10, so mid = 100 + 10 - 5 + 0.15 = 105.15.
    const float mid = 100.0f + static_cast<float>((i * 7) % 11) - 5.0f + static_cast<float>(i) * 0.05f;
    bars.push_back(Bar{static_cast<float>(yy * 10000 + mm * 100 + dd), mid - 0.5f, mid + 1.0f, mid - 1.0f,
                       mid + ((i % 3) - 1) * 0.4f, 1000.0f + 10.0f * (i % 5), 500.0f});
    // Months end at day 28, so no date is invalid in February.
    if (++dd > 28) {
      dd = 1;
      if (++mm > 12) {
        mm = 1;
        yy = (yy + 1) % 100;
      }
    }
  }
  SetBars(bars);
}

void ChartFixture::Prepare() { chart::PrepareStep(chart); }

void ChartFixture::Press(std::string_view keys) {
  run.Type(keys);
  // Running out of keys raises InputExhausted, which counts as a normal end here; other exceptions
  // reach the test.
  try {
    for (chart::Step step = chart::Step::Loop; step != chart::Step::End;) {
      step = step == chart::Step::Loop ? chart::ChartLoop(chart)
             : step == chart::Step::Prepare ? chart::PrepareStep(chart)
                                            : chart::Step::End;
    }
  } catch (const platform::InputExhausted&) {
  }
}

}  // namespace kes::test
