// Enter: a new moving-average period for this chart (the MovingAverage
// setting itself stays as it was read).
#include "chart/moving_average_dialogue.h"

#include "chart/dialogue_answers.h"
#include "chart/start_up.h"
#include "platform/graphics.h"
#include "platform/palette.h"
#include "shared/number_form.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr uint16_t kWhite = platform::ColourWord(ega::kBlack, ega::kWhite);
constexpr uint16_t kWhiteOnRed = platform::ColourWord(ega::kRed, ega::kWhite);

void DrawQuestion(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  g.GraphicsText(10, 18, "You can now change the Moving Average period", kWhite);
  g.GraphicsText(11, 12, "Please enter any number greater than 2", kWhite);
  g.GraphicsText(11, 50, " but less than " + NumberText(chart.series.Count), kWhite);
  g.GraphicsText(14, 20, "The current Moving Average Period is" + NumberText(chart.MaPeriod), kWhite);
  g.Locate(17, 22);
}

}  // namespace

// An invalid answer clears the screen and shows why; the question is then
// drawn again over that message.
Step ChangeMovingAveragePeriod(Chart& chart) {
  ClearWholeScreen(chart);
  for (;;) {
    DrawQuestion(chart);
    const double period = ReadWholeNumber(chart, "Enter the New Moving Average period");
    if (period > 2 && period < chart.series.Count) {
      chart.MaPeriod = static_cast<int16_t>(period);
      ShowWorking(chart);
      return Step::Prepare;
    }
    ClearWholeScreen(chart);
    chart.console.graphics().GraphicsText(19, 25, "An Invalid number was entered", kWhiteOnRed);
  }
}

}  // namespace kes::chart
