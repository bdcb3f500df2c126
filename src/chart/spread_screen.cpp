#include "chart/spread_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "chart/spread.h"
#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using data::CloseRange;
using data::LineUp;
using data::SpreadValues;

struct Panel {
  int x1, y1, x2, y2;
  int month_steps;  // the month dots divide the panel's range into this many steps
};
constexpr Panel kUpperPanel{66, 23, 573, 232, 30};
constexpr Panel kLowerPanel{66, 240, 573, 320, 12};
constexpr uint8_t kFrameColour = ega::kLightGrey;
constexpr uint8_t kFirstColour = ega::kLightRed;
constexpr uint8_t kSecondColour = ega::kCyan;
constexpr uint8_t kSpreadColour = ega::kGreen;
// Steps of yymmdd date numbers above this begin a new month.
constexpr float kMonthStep = 60.0f;
// The value range of a panel is widened by this much above and below.
constexpr float kMargin = 0.01f;

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void PrintAt(platform::Graphics& g, int row, int col, uint8_t colour, std::string_view text) {
  g.SetColour(colour);
  g.Locate(row, col);
  g.Print(text);
}

// A date of the table, 0 for a bar number outside it.
float DateAt(const PriceSeries& s, int bar) { return bar >= 0 && bar <= kMaxBars ? s.Date[bar] : 0; }

// Centred over the upper panel; a title too long for that starts at column 1.
void DrawTitle(platform::Graphics& g, const SpreadScreen& s) {
  const std::array<std::pair<std::string, uint8_t>, 4> parts{{
      {"SPREAD FUNCTION:  ", 7},
      {UpperCase(s.name1), kFirstColour},
      {"  VERSUS  ", 7},
      {UpperCase(s.name2), kSecondColour},
  }};
  std::size_t length = 0;
  for (const auto& part : parts) length += part.first.size();
  const float centred = RoundEven(9.0f + (64.0f - static_cast<float>(length)) / 2.0f);
  g.Locate(2, std::max(1, static_cast<int>(centred)));
  for (const auto& [text, colour] : parts) {
    g.SetColour(colour);
    g.Print(text);
  }
}

// The panel framed and cleared, with world coordinates over positions
// start..M (at least one position wide) and the values low..high.
void OpenPanel(platform::Graphics& g, const Panel& p, const LineUp& l, const CloseRange& range) {
  g.SetViewport(p.x1, p.y1, p.x2, p.y2, true, ega::kBlack, kFrameColour);
  g.SetWorld(static_cast<float>(l.start), range.low - kMargin, static_cast<float>(std::max(l.M, l.start + 1)),
             range.high + kMargin);
}

// A dotted vertical line before the first position of a month: single
// points from the bottom of the panel's range up to its top.
void DrawMonthDots(platform::Graphics& g, float x, const CloseRange& range, int steps, uint8_t colour) {
  const float bottom = range.low - kMargin;
  const float top = range.high + kMargin;
  const float step = (range.high - range.low + 2 * kMargin) / static_cast<float>(steps);
  if (!(step > 0)) return;
  for (int k = 0;; ++k) {
    const float y = bottom + static_cast<float>(k) * step;
    if (y > top) return;
    g.Point(x, y, colour);
  }
}

bool StartsMonth(const PriceSeries& s, int bar) { return s.Date[bar + 1] - s.Date[bar] > kMonthStep; }

void DrawClosesPanel(platform::Graphics& g, const SpreadScreen& s) {
  const LineUp& l = s.lineup;
  const SpreadValues& v = s.values;
  OpenPanel(g, kUpperPanel, l, v.combined);
  const float middle = (v.combined.high + v.combined.low) / 2.0f;
  g.Line(static_cast<float>(l.start), middle, static_cast<float>(l.M), middle, kFrameColour);
  const auto value1 = [&](int bar) { return Divide(s.first.Close[bar], v.midpoint1); };
  const auto value2 = [&](int bar) { return Divide(s.second.Close[bar], v.midpoint2); };
  for (int i = l.start; i <= l.M - 1; ++i) {
    if (!data::Paired(s.first, s.second, l, i)) continue;
    const int i1 = l.Bar1(i);
    const int i2 = l.Bar2(i);
    const auto x = static_cast<float>(i);
    if (StartsMonth(s.first, i1)) DrawMonthDots(g, x + 0.5f, v.combined, kUpperPanel.month_steps, ega::kMagenta);
    g.Line(x, value1(i1), x + 1, value1(i1 + 1), kFirstColour);
    g.Line(x, value2(i2), x + 1, value2(i2 + 1), kSecondColour);
  }
}

// Every position from start on, paired or not; the month dots only where
// the first series has a bar.
void DrawSpreadPanel(platform::Graphics& g, const SpreadScreen& s) {
  const LineUp& l = s.lineup;
  const SpreadValues& v = s.values;
  OpenPanel(g, kLowerPanel, l, v.spread_range);
  g.Line(static_cast<float>(l.start), 0.0f, static_cast<float>(l.M), 0.0f, kFrameColour);
  for (int i = l.start; i <= l.M - 1; ++i) {
    const auto x = static_cast<float>(i);
    if (l.Bar1(i) >= 0 && StartsMonth(s.first, l.Bar1(i))) {
      DrawMonthDots(g, x + 0.5f, v.spread_range, kLowerPanel.month_steps, ega::kLightMagenta);
    }
    g.Line(x, v.spread[i], x + 1, v.spread[i + 1], kSpreadColour);
  }
}

// Top, three quarters, middle, a quarter and bottom of a range, each times
// `scale`, at the label rows of the upper panel.
void DrawLevelLabels(platform::Graphics& g, int col, uint8_t colour, const CloseRange& r, float scale) {
  const float span = r.high - r.low;
  const std::array<std::pair<int, float>, 5> levels{{
      {4, r.high},
      {9, r.low + 0.75f * span},
      {17, r.low + span / 2.0f},
      {23, r.low + span / 4.0f},
      {29, r.low},
  }};
  for (const auto& [row, level] : levels) PrintAt(g, row, col, colour, PrintedNumber(TruncateNumber(level * scale, 7)));
}

// The right labels give the second series' prices; the left ones the first
// series' own range in percent mode, the common range in points.
void DrawLabels(platform::Graphics& g, const SpreadScreen& s) {
  const SpreadValues& v = s.values;
  DrawLevelLabels(g, 73, kSecondColour, v.combined, v.midpoint2);
  DrawLevelLabels(g, 1, kFirstColour, v.same_root ? v.combined : v.range1, v.midpoint1);
  PrintAt(g, 31, 74, kSpreadColour, PrintedNumber(TruncateNumber(v.spread_range.high, 4)));
  if (!v.same_root) PrintAt(g, 36, 74, kSpreadColour, "0.0%");
  PrintAt(g, 40, 74, kSpreadColour, PrintedNumber(TruncateNumber(v.spread_range.low, 4)));
}

void DrawFootLines(platform::Graphics& g, const SpreadScreen& s) {
  const LineUp& l = s.lineup;
  PrintAt(g, 42, 6, ega::kLightGrey, PrintedNumber(DateAt(s.first, l.Bar1(l.start) + 1)));
  PrintAt(g, 42, 69, ega::kLightGrey, PrintedNumber(DateAt(s.first, l.Bar1(l.M))));
  PrintAt(g, 42, 28, kSpreadColour, s.values.same_root ? "Spread measured in points" : "Spread measured in percent");
  PrintAt(g, 43, 28, ega::kWhite, "Press Any Key to Continue!");
}

}  // namespace

void DrawSpreadScreen(platform::Graphics& g, const SpreadScreen& s) {
  DrawTitle(g, s);
  DrawClosesPanel(g, s);
  DrawSpreadPanel(g, s);
  g.ResetViewport();
  DrawLabels(g, s);
  DrawFootLines(g, s);
}

}  // namespace kes::chart
