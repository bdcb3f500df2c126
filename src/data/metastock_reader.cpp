#include "data/metastock_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "data/text_reader_common.h"
#include "platform/control.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "shared/text_items.h"

namespace kes::data {

namespace {

constexpr std::size_t kIndexRecordLength = 53;
// First = L - 398 keeps records L - 398 .. L: at most 399 bars.
constexpr int kWindow = 398;
// A data file whose last record number is lower holds too little to chart.
constexpr int kShortestData = 5;
// More bars than this share had no open and a zero close to take one from.
constexpr float kMostZeroFills = 0.6f;

// Index entry j is record j + 1. Entry bytes: 0 file number, 4 field count,
// 7-22 issue name, 25-28 and 29-32 first and last date (MBF), 36-51 symbol.
struct Entry {
  int record = 0;
  int file_number = 0;
  int field_count = 0;
};

struct MetaStockLoad {
  const LoadEnvironment& env;
  LoadState& state;
  const FileSource& files;

  std::string PathOf(std::string_view file) const { return InDirectory(env.settings.DataPath, file); }
  RecordFile Open(std::string_view file, std::size_t record_length) const {
    return OpenRecordFile(files, PathOf(file), record_length);
  }
};

std::string SecurityFileName(int file_number, std::string_view extension) {
  return 'F' + std::to_string(file_number) + std::string(extension);
}

// The number of entries E from the header, checked against the records the
// index holds.
int EntryCount(const RecordFile& master) {
  const int entries = master.Require(1).SignedWord(0);
  if (entries < 0) throw DamagedFile(master.name(), "It counts " + std::to_string(entries) + " entries.");
  if (entries + 1 > master.records()) {
    throw DamagedFile(master.name(), "It counts " + std::to_string(entries) + " entries but holds only " +
                                         std::to_string(master.records() - 1) + ".");
  }
  return entries;
}

Entry TakeEntry(LoadState& state, const Record& record, int number) {
  state.IssueName = record.Text(7, 16);
  return Entry{number, record.Byte(0), record.Byte(4)};
}

// The symbol part of a name: up to its first ".", which must stand at
// position 2 or later.
std::optional<std::string> SymbolPart(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return name.substr(0, dot);
}

void ShowEntry(platform::Console& console, const Record& record) {
  platform::Graphics& g = console.graphics();
  const std::array<std::pair<std::string_view, float>, 4> lines{{
      {"file #", record.Byte(0)},
      {"# of fields", record.Byte(4)},
      {"begin: ", record.Mbf(25)},
      {"end: ", record.Mbf(29)},
  }};
  for (const auto& [label, value] : lines) {
    g.Locate(g.cursor_row(), 1);
    g.Print(label);
    g.Locate(g.cursor_row(), 15);
    g.Print(PrintedNumber(value));
    g.NewLine();
  }
  console.input().WaitKey();
}

std::optional<Entry> LookUp(const MetaStockLoad& load, const RecordFile& master, int entries) {
  if (const std::optional<std::string> symbol = SymbolPart(load.state.FileName)) {
    for (int number = 2; number <= entries + 1; ++number) {
      const Record record = master.Read(number);
      if (record.PaddedText(36, 8) == *symbol) {
        const Entry entry = TakeEntry(load.state, record, number);
        ShowEntry(load.env.console, record);
        return entry;
      }
    }
  }
  ShowSymbolNotInMaster(load.env.console);
  load.state.LoadFailed = 1;
  return std::nullopt;
}

// The entry the name asks for: by number when its second character starts
// one (F12.DOP is record 13), else by symbol.
std::optional<Entry> ChooseEntry(const MetaStockLoad& load, const RecordFile& master, int entries) {
  const std::string& name = load.state.FileName;
  const double record = RoundEven(Val(name.size() > 1 ? std::string_view(name).substr(1) : "") + 1.0);
  if (record <= 1) return LookUp(load, master, entries);
  if (record <= entries + 1) {
    const int number = static_cast<int>(record);
    return TakeEntry(load.state, master.Read(number), number);
  }
  // An entry number beyond the index: silent for names beginning with "M",
  // otherwise the symbol is not there.
  if (!name.starts_with('M')) ShowSymbolNotInMaster(load.env.console);
  load.state.LoadFailed = 1;
  return std::nullopt;
}

char FieldLetter(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, char>, 11> kLetters{{
      {"DATE", 'D'},
      {"OPEN", 'O'},
      {"HIGH", 'H'},
      {"LOW", 'L'},
      {"CLOSE", 'C'},
      {"VOL", 'V'},
      {"ALL VOL", 'V'},
      {"ITEM VOL", 'V'},
      {"OI", 'I'},
      {"ALL OI", 'I'},
      {"ITEM OI", 'I'},
  }};
  for (const auto& [field, letter] : kLetters) {
    if (field == name) return letter;
  }
  return 'Z';
}

// The price table column of a layout letter; Z fields are not stored.
std::optional<chart::Column> ColumnOf(char letter) {
  switch (letter) {
    case 'D': return chart::Column::Date;
    case 'O': return chart::Column::Open;
    case 'H': return chart::Column::High;
    case 'L': return chart::Column::Low;
    case 'C': return chart::Column::Close;
    case 'V': return chart::Column::Volume;
    case 'I': return chart::Column::OpenInterest;
    default: return std::nullopt;
  }
}

// Field k of the record is described by letter k of the layout; fields past
// the end of the layout are not stored.
void DecodeRecord(const Record& record, const std::string& layout, int field_count, chart::PriceSeries& s,
                  int n) {
  for (int k = 1; k <= field_count && k <= static_cast<int>(layout.size()); ++k) {
    if (const std::optional<chart::Column> column = ColumnOf(layout[k - 1])) {
      s[*column][n] = record.Mbf(static_cast<std::size_t>(4 * k - 4));
    }
  }
}

// A missing open is the close before it, not limited to the bar's range.
// Returns whether that close was 0 too.
bool FillMissingOpen(chart::PriceSeries& s, int n, bool first) {
  if (s.Open[n] != 0) return false;
  s.Open[n] = first ? s.Close[n] : s.Close[n - 1];
  return s.Open[n] == 0;
}

[[noreturn]] void EndOnUnreadableFieldFile(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.ClearScreen();
  g.Print("An Error has occurred in reading the DOP file");
  g.NewLine();
  g.Print("Press any key to return to the system");
  console.input().WaitKey();
  platform::EndProgram();
}

void RefuseMostlyZeroData(platform::Console& console, LoadState& state) {
  platform::Graphics& g = console.graphics();
  g.ClearScreen();
  g.Locate(15, 15);
  g.Print("PROBLEM - This file contains lots of zero data ( > 60% )");
  g.Locate(16, 15);
  g.Print("Please PRESS <enter> to try a new symbol");
  console.input().WaitKey();
  state.LoadFailed = 1;
}

void ReadData(const MetaStockLoad& load, const Entry& entry, const std::string& layout) {
  const RecordFile data = load.Open(SecurityFileName(entry.file_number, ".DAT"),
                                    static_cast<std::size_t>(4 * entry.field_count));
  const int last = data.Require(1).SignedWord(2);
  if (last < 1) throw DamagedFile(data.name(), "Its last record number is " + std::to_string(last) + ".");
  if (last < kShortestData) {
    load.state.LoadFailed = 1;
    return;
  }
  if (last > data.records()) {
    throw DamagedFile(data.name(), "Its last record number is " + std::to_string(last) + " but it holds only " +
                                       std::to_string(data.records()) + " records.");
  }
  if (layout.empty()) EndOnUnreadableFieldFile(load.env.console);

  chart::PriceSeries& s = load.state.series;
  // Record 1 is the header and never a bar, also when L is 399.
  const int first = std::max(2, last - kWindow);
  int zero_fills = 0;
  for (int j = first; j <= last; ++j) {
    const int n = j - first + 1;
    DecodeRecord(data.Read(j), layout, entry.field_count, s, n);
    if (FillMissingOpen(s, n, j == first)) ++zero_fills;
    ZeroVolume(s, n);
    ZeroInterest(s, n);
    ShowLoadProgress(load.env.console, load.env.ChartBottomRow + 1, n, s.Date[n]);
  }
  s.Count = static_cast<int16_t>(last - first + 1);
  if (static_cast<float>(zero_fills) / s.Count > kMostZeroFills) RefuseMostlyZeroData(load.env.console, load.state);
}

void ReadSecurity(const MetaStockLoad& load) {
  const RecordFile master = load.Open("master", kIndexRecordLength);
  const int entries = EntryCount(master);
  const std::optional<Entry> entry = ChooseEntry(load, master, entries);
  if (!entry) return;
  if (entry->field_count == 0) {
    throw DamagedFile(master.name(), "Entry " + std::to_string(entry->record - 1) + " has no data fields.");
  }
  const std::string layout = DataLayout(load.files(load.PathOf(SecurityFileName(entry->file_number, ".DOP"))));
  ReadData(load, *entry, layout);
}

}  // namespace

std::string DataLayout(std::string_view field_file) {
  ItemReader reader(field_file);
  std::string letters;
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    // The name stands in double quotes before the comma: "DATE",1.
    letters += FieldLetter(comma >= 2 ? std::string_view(line).substr(1, comma - 2) : std::string_view());
  }
  return letters;
}

void ShowSymbolNotInMaster(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.ResetTextViewport();
  g.ClearScreen();
  g.Locate(10, 1);
  g.Print("The Ticker Symbol you entered did not Match any Symbol in the Master file");
  g.Locate(11, 13);
  g.Print("Please press enter to exit and then check your entries");
  console.input().WaitKey();
  g.ResetTextViewport();
  g.ClearScreen();
  g.SetColour(15);
}

void ReadMetaStock(const LoadEnvironment& env, LoadState& state, const FileSource& files) {
  try {
    ReadSecurity(MetaStockLoad{env, state, files});
  } catch (const DamagedFile& damage) {
    FailDamagedLoad(env.console, damage, state);
  }
}

}  // namespace kes::data
