// The rows of the chart screen's key tables.
#include "chart/key_table.h"

#include <array>

#include "chart/bar_cursor.h"
#include "chart/chart_studies.h"
#include "chart/chart_type_menu.h"
#include "chart/data_limit_dialogue.h"
#include "chart/directory_table_screen.h"
#include "chart/drawing_tools.h"
#include "chart/help_screen.h"
#include "chart/indicator_size.h"
#include "chart/moving_average_dialogue.h"
#include "chart/price_cursor.h"
#include "chart/price_overlays.h"
#include "chart/quote_entry.h"
#include "chart/select_directory_entry.h"
#include "chart/shell.h"
#include "chart/spread_key.h"
#include "studies/studies.h"
#include "studies/weekdays.h"

namespace kes::chart {

namespace {

using platform::Key;
namespace scan = platform::scan;
namespace ascii = platform::ascii;

std::optional<Step> SymbolKey(Chart& chart, Key key) {
  const int number = key.scan >= scan::kCtrlF1 ? key.scan - 83 : key.scan - 58;
  chart.SymbolKeyNumber = static_cast<int16_t>(number);
  return Step::SymbolKey;
}

std::optional<Step> SymbolPrompt(Chart&, Key) { return Step::SymbolPrompt; }

// Home, End, PgUp and PgDn load the first, last, previous or next symbol of
// the data directory's list. A move that lands on no record has no symbol to
// load (any move in an empty list; PgUp from record 0, where the list starts
// at start-up and again after Alt+1..Alt+7): it rings the bell and the chart
// stays.
std::optional<Step> SymbolListKey(Chart& chart, Key key) {
  SymbolList& list = chart.symbols;
  switch (key.scan) {
    case scan::kHome: list.First(); break;
    case scan::kEnd: list.Last(); break;
    case scan::kPgUp: list.Previous(); break;
    default: list.Next(); break;
  }
  if (!list.OnRecord()) {
    chart.console.Bell();
    return std::nullopt;
  }
  std::string name = list.name();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  chart.FileName = name + "." + chart.settings.DataExtension;
  return Step::Load;
}

// The arrow keys act by the Ctrl state of the keyboard when they are served:
// with Ctrl down only the Ctrl codes move, with Ctrl up only the plain codes.
bool CtrlStateFits(Chart& chart, Key key) {
  const bool ctrl_code = key.scan == scan::kCtrlLeft || key.scan == scan::kCtrlRight ||
                         key.scan == scan::kCtrlUp || key.scan == scan::kCtrlDown;
  return chart.console.input().CtrlHeld() == ctrl_code;
}

std::optional<Step> BarCursorKey(Chart& chart, Key key) {
  if (!CtrlStateFits(chart, key)) return std::nullopt;
  const bool right = key.scan == scan::kRight || key.scan == scan::kCtrlRight;
  const bool large = key.scan == scan::kCtrlLeft || key.scan == scan::kCtrlRight;
  MoveBarCursor(chart, right ? 1 : -1, large ? 20 : 1);
  return std::nullopt;
}

std::optional<Step> PriceCursorKey(Chart& chart, Key key) {
  if (!CtrlStateFits(chart, key)) return std::nullopt;
  const bool up = key.scan == scan::kUp || key.scan == scan::kCtrlUp;
  const bool large = key.scan == scan::kCtrlUp || key.scan == scan::kCtrlDown;
  MovePriceCursor(chart, up ? 1 : -1, large ? 15 : 1);
  return std::nullopt;
}

std::optional<Step> Shell(Chart& chart, Key) { return ShellToSystem(chart); }

std::optional<Step> DirectoryTable(Chart& chart, Key) {
  DirectoryTableScreen(chart.console);
  return std::nullopt;
}

// Alt+n selects entry n; the symbol list is built afresh from the data
// directory then, so that Home, End, PgUp and PgDn walk the chosen directory.
std::optional<Step> SelectDirectory(Chart& chart, Key key) {
  const auto n = static_cast<int16_t>(key.scan - scan::kAlt1 + 1);
  if (SelectDirectoryEntry(chart, n)) {
    chart.symbols.Build(chart.console.files(), chart.DataDir + "*." + chart.settings.DataExtension);
  }
  return std::nullopt;
}

std::optional<Step> Bigger(Chart& chart, Key) { return ChangeIndicatorSize(chart, 1); }
std::optional<Step> Smaller(Chart& chart, Key) { return ChangeIndicatorSize(chart, -1); }

std::optional<Step> TripleAverages(Chart& chart, Key) {
  ToggleTripleAverages(chart);
  return std::nullopt;
}

std::optional<Step> BandOverlay(Chart& chart, Key) {
  ToggleBandOverlay(chart);
  return std::nullopt;
}

std::optional<Step> Help(Chart& chart, Key) {
  ShowHelpScreen(chart);
  return std::nullopt;
}

std::optional<Step> ChartTypes(Chart& chart, Key) { return ChartTypeMenu(chart); }

std::optional<Step> Trendline(Chart& chart, Key) {
  TrendlinePoint(chart);
  return std::nullopt;
}

std::optional<Step> Retracement(Chart& chart, Key) {
  RetracementPoint(chart);
  return std::nullopt;
}

std::optional<Step> Measure(Chart& chart, Key) {
  MeasurePoint(chart);
  return std::nullopt;
}

// P: the parabolic stop of every bar over the price chart and tomorrow's stop
// under it; in an equivolume chart only the bell.
std::optional<Step> ParabolicStop(Chart& chart, Key) {
  if (chart_type::IsEquivolume(chart.ChartType)) {
    chart.console.Bell();
    return std::nullopt;
  }
  studies::DrawParabolicStop(StudyContextOf(chart));
  return std::nullopt;
}

// w: the daily bars turned into weekly bars and drawn afresh. The box widths
// of an equivolume chart belong to the daily bars: the preparation measures
// the weekly bars' volumes and boxes anew.
std::optional<Step> WeeklyChart(Chart& chart, Key) {
  platform::Graphics& g = chart.console.graphics();
  g.ResetViewport();
  g.ClearScreen();
  studies::WeeklyBars(chart.series);
  chart.equivolume.ready = false;
  return Step::Prepare;
}

std::optional<Step> MovingAveragePeriod(Chart& chart, Key) { return ChangeMovingAveragePeriod(chart); }
std::optional<Step> DataPoints(Chart& chart, Key) { return LimitDataPoints(chart); }

std::optional<Step> Quit(Chart& chart, Key) {
  chart.console.graphics().SetMode(platform::ScreenMode::Text25);
  return Step::End;
}

constexpr std::array kExtendedKeys{
    ExtendedKey{scan::AltLetter('S'), scan::AltLetter('S'), Shell},
    ExtendedKey{scan::AltLetter('D'), scan::AltLetter('D'), DirectoryTable},
    ExtendedKey{scan::AltDigit(1), scan::AltDigit(7), SelectDirectory},
    ExtendedKey{scan::kHome, scan::kHome, SymbolListKey},
    ExtendedKey{scan::kEnd, scan::kEnd, SymbolListKey},
    ExtendedKey{scan::kPgUp, scan::kPgUp, SymbolListKey},
    ExtendedKey{scan::kPgDn, scan::kPgDn, SymbolListKey},
    ExtendedKey{scan::kLeft, scan::kLeft, BarCursorKey},
    ExtendedKey{scan::kRight, scan::kRight, BarCursorKey},
    ExtendedKey{scan::kCtrlLeft, scan::kCtrlRight, BarCursorKey},
    ExtendedKey{scan::kUp, scan::kUp, PriceCursorKey},
    ExtendedKey{scan::kDown, scan::kDown, PriceCursorKey},
    ExtendedKey{scan::kCtrlUp, scan::kCtrlUp, PriceCursorKey},
    ExtendedKey{scan::kCtrlDown, scan::kCtrlDown, PriceCursorKey},
    ExtendedKey{scan::F(1), scan::F(10), SymbolKey},
    ExtendedKey{scan::CtrlF(1), scan::CtrlF(9), SymbolKey},
    ExtendedKey{scan::CtrlF(10), scan::CtrlF(10), SymbolPrompt},
};

constexpr std::array kNormalChartKeys{
    CharacterKey{'+', Bigger},
    CharacterKey{'-', Smaller},
};

constexpr std::array kEveryChartKeys{
    CharacterKey{'X', TripleAverages},
    CharacterKey{'P', ParabolicStop},
    CharacterKey{ascii::kBackspace, Help},
    CharacterKey{ascii::Ctrl('A'), CurrentQuoteKey},
    CharacterKey{'`', ChartTypes},
    CharacterKey{'/', Trendline},
    CharacterKey{'>', Retracement},
    CharacterKey{ascii::kEnter, MovingAveragePeriod},
    CharacterKey{ascii::Ctrl('\\'), DataPoints},
    CharacterKey{'?', Measure},
    CharacterKey{ascii::Ctrl('Y'), BandOverlay},
    CharacterKey{'w', WeeklyChart},
    CharacterKey{ascii::Ctrl('L'), SpreadKey},
    CharacterKey{ascii::kEscape, Quit},
};

}  // namespace

std::span<const ExtendedKey> ExtendedKeyTable() { return kExtendedKeys; }
std::span<const CharacterKey> NormalChartKeyTable() { return kNormalChartKeys; }
std::span<const CharacterKey> EveryChartKeyTable() { return kEveryChartKeys; }

}  // namespace kes::chart
