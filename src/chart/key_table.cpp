// The rows of the chart screen's key tables.
#include <array>

#include "chart/chart_loop.h"

namespace kes::chart {

namespace {

using platform::Key;
namespace scan = platform::scan;
namespace ascii = platform::ascii;

std::optional<Step> SymbolKey(Chart& chart, Key key) {
  const int number = key.scan >= scan::kCtrlF1 ? key.scan - 83 : key.scan - 58;
  chart.SymbolKeyNumber = static_cast<float>(number);
  return Step::SymbolKey;
}

std::optional<Step> SymbolPrompt(Chart&, Key) { return Step::SymbolPrompt; }

// Home, End, PgUp and PgDn load the first, last, previous or next symbol of
// the data directory's list. With no symbols listed there is nothing to load.
std::optional<Step> SymbolListKey(Chart& chart, Key key) {
  SymbolList& list = chart.symbols;
  if (list.count() == 0) {
    chart.console.Bell();
    return std::nullopt;
  }
  switch (key.scan) {
    case scan::kHome: list.First(); break;
    case scan::kEnd: list.Last(); break;
    case scan::kPgUp: list.Previous(); break;
    default: list.Next(); break;
  }
  std::string name = list.name();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  chart.FileName = name + "." + chart.settings.DataExtension;
  return Step::Load;
}

std::optional<Step> Quit(Chart& chart, Key) {
  chart.console.graphics().SetMode(platform::ScreenMode::Text25);
  return Step::End;
}

constexpr std::array kExtendedKeys{
    ExtendedKey{scan::kHome, scan::kHome, SymbolListKey},
    ExtendedKey{scan::kEnd, scan::kEnd, SymbolListKey},
    ExtendedKey{scan::kPgUp, scan::kPgUp, SymbolListKey},
    ExtendedKey{scan::kPgDn, scan::kPgDn, SymbolListKey},
    ExtendedKey{scan::F(1), scan::F(10), SymbolKey},
    ExtendedKey{scan::CtrlF(1), scan::CtrlF(9), SymbolKey},
    ExtendedKey{scan::CtrlF(10), scan::CtrlF(10), SymbolPrompt},
};

constexpr std::array<CharacterKey, 0> kNormalChartKeys{};

constexpr std::array kEveryChartKeys{
    CharacterKey{ascii::kEscape, Quit},
};

}  // namespace

std::span<const ExtendedKey> ExtendedKeyTable() { return kExtendedKeys; }
std::span<const CharacterKey> NormalChartKeyTable() { return kNormalChartKeys; }
std::span<const CharacterKey> EveryChartKeyTable() { return kEveryChartKeys; }

}  // namespace kes::chart
