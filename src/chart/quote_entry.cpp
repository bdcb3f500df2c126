// Ctrl+A: the current quote becomes the last bar of the series, or is given
// up, and the chart is drawn again from the series; a cancelled entry puts
// the saved chart screen back instead.
#include "chart/quote_entry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "chart/dialogue_answers.h"
#include "chart/quote_editor.h"
#include "chart/start_up.h"
#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "shared/text_items.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

struct HeadingLine {
  int row, col;
  uint8_t colour;
  const char* text;
};

constexpr std::array<HeadingLine, 6> kHeading{{
    {1, 23, ega::kWhite, "ADD CURRENT QUOTE TO EXISTING CHART"},
    {2, 7, ega::kLightRed, "If you are changing the last price, and the other prices"},
    {3, 7, ega::kLightRed, "are the same, then you only have to enter the last price."},
    {4, 7, ega::kLightRed, "The other prices are stored in memory. For these Treasuries (T-bonds,"},
    {5, 7, ega::kLightRed, "FYter (5 yr FINEX), Mid-Am Bonds, and Ten year (CBOT) ), "},
    {6, 7, ega::kLightRed, " enter the prices in 32nds  (ie:92 13/32 = entered as 92.13) ."},
}};

void WriteHeading(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  g.ClearScreen();
  for (const HeadingLine& line : kHeading) {
    g.SetColour(line.colour);
    g.Locate(line.row, line.col);
    g.Print(line.text);
  }
  g.SetColour(ega::kWhite);
  g.Locate(8, 26);
  g.Print("FILENAME = " + chart.FullName);
}

// The four entry prices in the order the form shows them.
std::array<float*, 4> EntryPrices(QuoteState& q) { return {&q.close, &q.high, &q.low, &q.open}; }

// The bar of the new quote, dated one more than the last date number (no
// calendar rule: the 30th is followed by a 31st in every month).
void AppendBar(PriceSeries& s) {
  ++s.Count;
  s.Date[s.Count] = s.Date[s.Count - 1] + 1.0f;
}

// The last bar goes; its slot is emptied, as a load leaves the slots after
// the last bar.
void RemoveLastBar(Chart& chart) {
  PriceSeries& s = chart.series;
  for (int c = 1; c < kColumns; ++c) s.column(c)[s.Count] = 0.0f;
  chart.derived.BarX[s.Count] = 0.0f;
  --s.Count;
}

bool SamePrices(const PriceSeries& s, int bar, const QuoteState& q) {
  return q.close == s.Close[bar] && q.high == s.High[bar] && q.low == s.Low[bar];
}

// A drawn equivolume chart keeps its box widths through the redraw, so a
// newly added bar gets one here: the width of the box before it, whose volume
// it takes over, narrowed to the room left between the last box and the
// chart's right edge, and at least 1 pixel.
void GiveAddedBarABox(Chart& chart) {
  const int last = chart.series.Count;
  const float room = static_cast<float>(chart.scale.ChartRightX) - chart.equivolume.last_box_end;
  chart.derived.BarX[last] = std::max(std::min(chart.derived.BarX[last - 1], room), 1.0f);
}

void StoreQuote(Chart& chart, bool added_before) {
  PriceSeries& s = chart.series;
  const QuoteState& q = chart.quote;
  const int n = s.Count;
  s.Low[n] = q.low;
  s.High[n] = q.high;
  s.Close[n] = q.close;
  s.Open[n] = q.open;
  s.Volume[n] = s.Volume[n - 1];
  s.OpenInterest[n] = s.OpenInterest[n - 1];
  if (!added_before && chart.equivolume.ready) GiveAddedBarABox(chart);
}

enum class QuoteRule { GiveUp, KeepAddedBar, RepeatsBarBefore, Store };

// The first rule that fits the accepted prices; the open takes no part in
// the comparisons.
QuoteRule RuleFor(Chart& chart) {
  QuoteState& q = chart.quote;
  const PriceSeries& s = chart.series;
  const auto prices = EntryPrices(q);
  if (std::any_of(prices.begin(), prices.end(), [](const float* p) { return *p == 0.0f; })) {
    return QuoteRule::GiveUp;
  }
  if (q.AddedQuoteState && SamePrices(s, s.Count, q)) return QuoteRule::KeepAddedBar;
  if (SamePrices(s, s.Count - 1, q)) return QuoteRule::RepeatsBarBefore;
  return QuoteRule::Store;
}

// With state 0 the bar taken back is the one appended for this entry, with
// state 1 the added bar.
void ApplyAcceptedQuote(Chart& chart) {
  QuoteState& q = chart.quote;
  switch (RuleFor(chart)) {
    case QuoteRule::GiveUp:
    case QuoteRule::RepeatsBarBefore:
      RemoveLastBar(chart);
      q.AddedQuoteState = false;
      break;
    case QuoteRule::KeepAddedBar: break;
    case QuoteRule::Store:
      StoreQuote(chart, q.AddedQuoteState);
      q.AddedQuoteState = true;
      break;
  }
}

}  // namespace

bool QuotedIn32nds(const Chart& chart) {
  constexpr std::array<std::string_view, 4> kTreasuries{"US", "TY", "XB", "FY"};
  return std::any_of(kTreasuries.begin(), kTreasuries.end(),
                     [&](std::string_view p) { return chart.FileName.starts_with(p); });
}

float Into32ndsNotation(float price) {
  const float whole = Truncate(price);
  return whole + Truncate(Truncate((price - whole) * 320.0f + 5.0f) / 10.0f) / 100.0f;
}

// In single precision the fraction of 92.13 is 0.1299973, not the 13
// hundredths typed, so the figures are read from the price's decimal text as
// a whole number (92.135 gives 135, which is 13.5 hundredths). Texts with an
// exponent (prices of 1E+07 and more, or below 1E-04) have no such figures
// and take the fraction as it is.
float OutOf32ndsNotation(float price) {
  const float whole = Truncate(price);
  const std::string text = NumberText(price);
  const std::size_t point = text.find('.');
  if (point == std::string::npos || text.find('E') != std::string::npos) {
    return whole + (price - whole) * 100.0f / 32.0f;
  }
  const std::string_view figures = std::string_view(text).substr(point + 1);
  const int places = static_cast<int>(figures.size());
  float hundredths = static_cast<float>(Val(figures));
  if (places == 1) hundredths *= 10.0f;
  if (places > 2) hundredths /= std::pow(10.0f, static_cast<float>(places - 2));
  return whole + (price < 0 ? -hundredths : hundredths) / 32.0f;
}

std::optional<Step> AddCurrentQuote(Chart& chart) {
  PriceSeries& s = chart.series;
  QuoteState& q = chart.quote;
  platform::Console& console = chart.console;
  platform::Graphics& g = console.graphics();
  if (!q.AddedQuoteState && s.Count >= kMaxBars) {
    console.Bell();  // no free slot for a new bar
    return std::nullopt;
  }
  console.patch().Forget();
  console.patch().Save(1, 0, 80, 349);
  ClearWholeScreen(chart);
  g.SetColour(ega::kWhite);
  chart.LoadFailed = false;
  q.close = s.Close[s.Count];
  q.high = s.High[s.Count];
  q.low = s.Low[s.Count];
  q.open = s.Open[s.Count];
  if (!q.AddedQuoteState) AppendBar(s);
  WriteHeading(chart);

  const bool in_32nds = QuotedIn32nds(chart);
  if (in_32nds) {
    for (float* p : EntryPrices(q)) *p = Into32ndsNotation(*p);
  }
  if (QuoteEditor(console, q.close, q.high, q.low, q.open, q.AddedQuoteState) == QuoteAnswer::Cancelled) {
    console.patch().Restore();
    if (!q.AddedQuoteState) RemoveLastBar(chart);  // the bar appended for this entry
    return std::nullopt;
  }

  console.patch().Forget();
  if (in_32nds) {
    for (float* p : EntryPrices(q)) *p = OutOf32ndsNotation(*p);
  }
  ApplyAcceptedQuote(chart);
  ClearWholeScreen(chart);
  ShowWorking(g, 10);
  return Step::Prepare;
}

std::optional<Step> CurrentQuoteKey(Chart& chart, platform::Key) { return AddCurrentQuote(chart); }

}  // namespace kes::chart
