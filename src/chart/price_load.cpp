/*
 * Reads the price series of a symbol into the load state and shows on the screen how the reading
 * went. The data extension picks one of three readers, for MetaStock, CSI or text files, and each
 * of them hands back a series with its progress and perhaps a fault. TakeSeries is where the three
 * paths meet: it stores the series, draws the progress and turns a fault into the outcome. The CSI
 * path may first ask the user to go on to further directories, and changes the state's directory
 * as it goes.
 */
#include "chart/price_load.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "chart/load_faults.h"
#include "data/csi_reader.h"
#include "data/metastock_reader.h"
#include "data/price_loader.h"
#include "data/record_file.h"
#include "data/spread_series.h"
#include "platform/palette.h"
#include "shared/number_form.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using data::LoadFault;
using data::LoadFaultKind;

int ProgressRowNumber(const LoadEnvironment& env, data::ProgressRow row) {
  return row == data::ProgressRow::Row14 ? 14 : env.ChartBottomRow + 1;
}

// The progress display as the load went: each record's slot number and date
// written over the ones before. What still shows of them is the last record's
// and, of the earlier dates, those that reach further to the right than every
// later one (the slot numbers only grow), so only those are written, in their
// order, the last record's last.
void ShowProgress(const LoadEnvironment& env, const data::LoadProgress& progress, const PriceSeries& series) {
  // Collected in rising slot order, so the last element is the last record shown.
  std::vector<int> slots;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (progress.shown.test(static_cast<std::size_t>(slot))) slots.push_back(slot);
  }
  if (slots.empty()) return;
  std::vector<std::string> dates(slots.size());
  std::size_t reach = 0;
  // Walks backwards and keeps a date only if it is longer than all those after it. For lengths 8,
  // 7, 8, 6 it keeps the fourth and the third; the second is shorter than the third and the first
  // no longer, so both would be covered. Skipped dates stay empty strings.
  for (std::size_t i = slots.size(); i-- > 0;) {
    std::string date = PrintedNumber(series.Date[slots[i]]);
    if (date.size() <= reach) continue;
    reach = date.size();
    dates[i] = std::move(date);
  }
  platform::Graphics& g = env.console.graphics();
  const int row = ProgressRowNumber(env, progress.row);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (dates[i].empty()) continue;
    // Only the last slot number is printed, since it covers the earlier ones.
    if (i + 1 == slots.size()) {
      g.Locate(row, 32);
      g.Print(PrintedNumber(static_cast<float>(slots[i])));
    }
    g.Locate(row, 49);
    g.Print(dates[i]);
  }
}

// The series and the progress display as the reader left them, then its fault.
LoadOutcome TakeSeries(const LoadEnvironment& env, LoadState& state, data::SeriesLoad& load, LoadRole role) {
  // The series is stored before anything else, because the progress display takes its dates from
  // it. It is stored when there is a fault too, so the bars read up to then are in the state when
  // the fault is shown.
  state.series = load.series;
  ShowProgress(env, load.progress, state.series);
  return load.fault ? ShowLoadFault(env, state, *load.fault, role) : LoadOutcome::Loaded;
}

// The entry a MetaStock lookup found, at the current text position, then a key.
void ShowFoundEntry(platform::Console& console, const data::FoundEntry& entry) {
  platform::Graphics& g = console.graphics();
  const std::array<std::pair<std::string_view, float>, 4> lines{{
      {"file #", entry.file_number},
      {"# of fields", entry.field_count},
      {"begin: ", entry.first_date},
      {"end: ", entry.last_date},
  }};
  // Each line starts at the row the previous NewLine left, with the value in column 15 beside its
  // label.
  for (const auto& [label, value] : lines) {
    g.Locate(g.cursor_row(), 1);
    g.Print(label);
    g.Locate(g.cursor_row(), 15);
    g.Print(PrintedNumber(value));
    g.NewLine();
  }
  console.input().WaitKey();
}

LoadOutcome LoadMetaStock(const LoadEnvironment& env, LoadState& state, LoadRole role) {
  data::MetaStockLoad read =
      data::ReadMetaStock(state.FileName, env.settings.DataPath, data::DiskFiles(env.console.files()));
  // Without a name from the reader, the state keeps the issue name it had.
  if (read.IssueName) state.IssueName = *read.IssueName;
  // The entry is shown, and a key awaited, before a fault of the same load is reported.
  if (read.looked_up) ShowFoundEntry(env.console, *read.looked_up);
  return TakeSeries(env, state, read.load, role);
}

// Waits until Y or N is pressed, in either case; extended keys and other characters are passed
// over without a sign.
bool AnswerIsYes(platform::Console& console) {
  for (;;) {
    const platform::Key key = console.input().WaitKey();
    if (key.extended()) continue;
    const int answer = std::toupper(key.ch);
    if (answer == 'Y') return true;
    if (answer == 'N') return false;
  }
}

void AskForAnotherDirectory(platform::Graphics& g, const std::string& symbol, const std::string& tried) {
  const platform::GraphicsStateSaver saver(g);
  g.SetColour(ega::kGreen);
  g.Locate(10, 1);
  g.Print("The data for symbol: " + symbol + " was not found");
  g.Locate(11, 1);
  g.Print("in this directory: " + tried);
  g.Locate(12, 1);
  g.Print("Do you wish to continue? (Y)es or (N)o");
}

// The CSI index step: the directory of DataDir first, then those of the list
// "qpath" as long as the user asks for them; DataDir follows the walk.
LoadOutcome LoadCsi(const LoadEnvironment& env, LoadState& state, LoadRole role) {
  platform::Graphics& g = env.console.graphics();
  const data::FileSource files = data::DiskFiles(env.console.files());
  // The symbol without its extension serves only for the question; the index is searched with the
  // whole FileName. A name without a dot is taken whole.
  const std::string symbol = state.FileName.substr(0, state.FileName.find('.'));
  std::string directory = state.DataDir;
  // Declared outside the loop, like the directory, so that the place in the list outlasts a round.
  int position = 0;
  for (;;) {
    const data::CsiIndexResult index = data::LookInCsiIndex(files, directory, state.FileName);
    if (index.fault) return ShowLoadFault(env, state, *index.fault, role);
    switch (index.outcome) {
      case data::CsiIndexOutcome::Found: {
        // The index key replaces the part before the first dot: with key "F012", "ABC.DTA" becomes
        // "F012.DTA".
        state.FileName = index.entry.key + state.FileName.substr(state.FileName.find('.'));
        data::SeriesLoad load = data::ReadCsiData(files, directory, index.entry);
        return TakeSeries(env, state, load, role);
      }
      case data::CsiIndexOutcome::EndOfList:
        return ShowLoadFault(env, state, LoadFault(LoadFaultKind::EndOfIndex, directory), role);
      case data::CsiIndexOutcome::Refused:
        return ShowLoadFault(env, state, LoadFault(LoadFaultKind::Unserved, directory), role);
      case data::CsiIndexOutcome::NotHere:
        break;
    }
    g.ResetTextViewport();
    g.ClearScreen();
    AskForAnotherDirectory(g, symbol, directory);
    std::optional<std::string> next;
    if (AnswerIsYes(env.console)) {
      g.ClearScreen();
      data::ListedDirectory listed = data::NextListedDirectory(files, env.settings.DailyPath, directory, position);
      if (listed.fault) return ShowLoadFault(env, state, *listed.fault, role);
      next = std::move(listed.directory);
    }
    // Both a No and a list that yields no further directory end here, with the last directory
    // searched named in the fault.
    if (!next) return ShowLoadFault(env, state, LoadFault(LoadFaultKind::NotInIndex, directory), role);
    directory = *next;
    // The backslash is needed because LoadStep joins DataDir and FileName with nothing between
    // them.
    state.DataDir = directory + "\\";
  }
}

LoadOutcome LoadTextFile(const LoadEnvironment& env, LoadState& state, LoadRole role) {
  const data::TextPriceRequest request{state.FileName, state.FullName, env.settings};
  // The role decides the reader: the chart's own series goes through the first, any other role
  // through the one for a second file.
  data::SeriesLoad load = role == LoadRole::Chart ? data::LoadTextPriceFile(env.console.files(), request)
                                                  : data::LoadSecondTextFile(env.console.files(), request);
  return TakeSeries(env, state, load, role);
}

}  // namespace

// The extension must match exactly; whatever is neither "DOP" nor "DTA", such as "QMI", is read as
// a text file.
LoadOutcome ReadSymbol(const LoadEnvironment& env, LoadState& state, LoadRole role) {
  if (env.settings.DataExtension == "DOP") return LoadMetaStock(env, state, role);
  if (env.settings.DataExtension == "DTA") return LoadCsi(env, state, role);
  return LoadTextFile(env, state, role);
}

// Count is cleared first so that no old bars count if the reading fails. The name is rebuilt only
// after ReadSymbol, on failure too, so a fault is shown with the name as the reader left it. With
// extension "QMI", both "ABC" and "ABC.X" become "ABC.QMI". A direct call of ReadSymbol does
// neither.
LoadOutcome LoadPriceSeries(const LoadEnvironment& env, LoadState& state) {
  state.series.Count = 0;
  const LoadOutcome outcome = ReadSymbol(env, state, LoadRole::Chart);
  state.FileName = state.FileName.substr(0, state.FileName.find('.')) + "." + env.settings.DataExtension;
  return outcome;
}

}  // namespace kes::chart
