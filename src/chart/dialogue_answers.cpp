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

// White after it, whatever came before: the quote entry's zero warning leaves
// light red behind when the prices are taken as they are.
void ShowWorking(platform::Graphics& g, int row) {
  g.SetColour(ega::kLightRed);
  g.Locate(row, 20);
  g.Print("  ** WORKING **  ");
  g.SetColour(ega::kWhite);
}

void ShowWorking(Chart& chart) { ShowWorking(chart.console.graphics(), chart.layout.ChartBottomRow - 3); }

}  // namespace kes::chart
