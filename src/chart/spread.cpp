// The spread of two symbols: the prompt for the second symbol, the lining up
// and the spread screen.
#include "chart/spread.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "chart/spread_screen.h"
#include "data/spread_lineup.h"
#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/text_items.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

// Entries of different length are unequal, because both ends are passed to std::equal. The casts
// matter because toupper is undefined for a negative char.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

// The first series' name in the title: the MetaStock security name, else
// the file name without its extension.
std::string TitleName(const Chart& chart) {
  // A name without a "." is kept whole, since substr up to npos takes everything.
  if (chart.settings.DataExtension != "DOP") return chart.FileName.substr(0, chart.FileName.find('.'));
  std::string name = chart.IssueName;
  // For an all-blank name the search gives npos, and npos + 1 wraps to 0, so the whole name is
  // erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Small magnitudes, which the short number form writes with an exponent
// (" 3E-05"), spelt out (" .00003"), so that their first characters are
// their leading figures.
std::string DecimalText(float x) {
  const std::string text = NumberText(x);
  const std::size_t e = text.find('E');
  if (e == std::string::npos || text[e + 1] != '-') return text;
  // " 3E-05" has exponent 5, so 4 zeros go between the point and the figure 3. The character
  // before the figures, blank or minus, is carried over unchanged.
  const int zeros = static_cast<int>(Val(std::string_view(text).substr(e + 2))) - 1;
  std::string digits;
  for (char c : std::string_view(text).substr(1, e - 1)) {
    if (c != '.') digits += c;
  }
  return text.substr(0, 1) + "." + std::string(static_cast<std::size_t>(zeros), '0') + digits;
}

}  // namespace

// Cuts the number's text to n characters without rounding; the sign position and the point count
// too, so 92.40625 with n = 5 gives 92.4. n must cover all whole digits, or the magnitude changes.
float TruncateNumber(float x, int n) {
  const std::string text = DecimalText(x);
  if (static_cast<int>(text.size()) <= n) return x;
  return static_cast<float>(Val(std::string_view(text).substr(0, static_cast<std::size_t>(n))));
}

// The directory goes first, so that a "." in its name cannot end the symbol early.
std::string ChartSymbol(std::string_view full_name) {
  const std::size_t slash = full_name.rfind('\\');
  const std::string_view name = slash == std::string_view::npos ? full_name : full_name.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

void ClearSpreadScreen(platform::Graphics& g) {
  // The viewports are reset before the clearing, which they would otherwise confine to their area.
  g.ResetViewport();
  g.ResetTextViewport();
  g.ClearScreen();
}

std::optional<std::string> AskForSecondSymbol(const Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  for (;;) {
    ClearSpreadScreen(g);
    g.GraphicsText(20, 20, "To Abort This Function Enter:  9", platform::ColourWord(ega::kRed, ega::kWhite));
    g.Locate(10, 20);
    const std::string entry = chart.console.InputLine("Enter ticker symbol for spread");
    // This test must precede front(), which is undefined on an empty string.
    if (entry.empty()) continue;
    if (entry.front() == '9') return std::nullopt;
    if (entry.find('.') != std::string::npos) continue;
    g.ClearScreen();
    // The chart's own symbol is asked for again, whatever its case.
    if (!EqualIgnoringCase(ChartSymbol(chart.FullName), entry)) return entry;
  }
}

void ShowSpreadScreen(const Chart& chart, std::string_view entry, const PriceSeries& second,
                      const std::string& second_name) {
  const bool same_root = data::SameRoot(ChartSymbol(chart.FullName), entry);
  // The line-up comes first because the spread values are computed from it.
  const data::LineUp lineup = data::LineUpSeries(chart.series, second);
  const data::SpreadValues values = data::ComputeSpread(chart.series, second, lineup, same_root);
  platform::Graphics& g = chart.console.graphics();
  ClearSpreadScreen(g);
  DrawSpreadScreen(g, SpreadScreen{chart.series, second, lineup, values, TitleName(chart), second_name});
  chart.console.input().WaitKey();
}

}  // namespace kes::chart
