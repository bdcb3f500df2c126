#include "chart/spread_key.h"

#include <cctype>

#include "chart/spread.h"

namespace kes::chart {

namespace {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

// A failure inside the spread goes on to the error handler without the
// saved screen, which nothing would restore any more; so does the way to the
// symbol prompt.
std::optional<Step> SpreadKey(Chart& chart, platform::Key) {
  platform::ScreenPatch& patch = chart.console.patch();
  const bool kept = chart.quality.NoVolumeData;
  chart.quality.NoVolumeData = false;
  patch.Save(1, 0, 80, 349);
  SpreadOutcome outcome;
  try {
    outcome = ShowSpread(chart);
  } catch (...) {
    chart.quality.NoVolumeData = kept;
    patch.Forget();
    throw;
  }
  chart.quality.NoVolumeData = kept;
  if (outcome == SpreadOutcome::Aborted) {
    patch.Restore();
    return std::nullopt;
  }
  patch.Forget();
  return outcome == SpreadOutcome::NewSymbol ? Step::SymbolPrompt : Step::Path;
}

SpreadOutcome ShowSpread(const Chart& chart) {
  const std::optional<std::string> entry = AskForSecondSymbol(chart);
  if (!entry) return SpreadOutcome::Aborted;
  const SecondSymbol second = LoadSecondSymbol(chart, *entry);
  if (second.outcome == LoadOutcome::NewSymbol) return SpreadOutcome::NewSymbol;
  if (second.loaded) ShowSpreadScreen(chart, *entry, second.series, second.name);
  ClearSpreadScreen(chart.console.graphics());
  return SpreadOutcome::Finished;
}

// The readers take the chart's data directory where the loader gives them
// DataPath, and a copy of it: when the CSI reader walks on to another
// directory to find the second symbol, the chart's own stays as it is.
SecondSymbol LoadSecondSymbol(const Chart& chart, std::string_view entry) {
  platform::Console& console = chart.console;
  const int16_t bottom = chart.layout.ChartBottomRow;
  console.graphics().Locate(bottom, 26);
  console.graphics().Print("# of Data Entries        Date");

  Settings settings = chart.settings;
  settings.DataPath = chart.DataDir;
  SecondSymbol second;
  std::string file_name = UpperCase(entry) + "." + settings.DataExtension;
  std::string data_dir = chart.DataDir;
  const std::string full_name = data_dir + file_name;
  std::string issue_name;
  LoadState state{second.series, file_name, full_name, data_dir, issue_name};
  second.outcome = ReadSymbol(LoadEnvironment{console, settings, bottom}, state, LoadRole::Spread);
  if (settings.DataExtension == "DOP") {
    second.name = WithoutTrailingBlanks(issue_name);
  } else if (settings.DataExtension == "DTA") {
    second.name = file_name.substr(0, file_name.find('.'));
  } else {
    second.name = entry;
  }
  second.loaded = second.outcome == LoadOutcome::Loaded && second.series.Count > 0;
  return second;
}

}  // namespace kes::chart
