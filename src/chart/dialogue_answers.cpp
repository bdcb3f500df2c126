#include "chart/dialogue_answers.h"

#include <string>

#include "platform/palette.h"
#include "shared/rounding.h"
#include "shared/text_items.h"

namespace kes::chart {

namespace ega = platform::ega;

double ReadWholeNumber(Chart& chart, std::string_view prompt) {
  const std::string answer = chart.console.InputLine(prompt);
  return RoundEven(Val(answer));
}

void ShowWorking(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  g.SetColour(ega::kLightRed);
  g.Locate(chart.layout.ChartBottomRow - 3, 20);
  g.Print("  ** WORKING **  ");
  g.SetColour(ega::kWhite);
}

}  // namespace kes::chart
