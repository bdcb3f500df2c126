#include "data/metastock_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "data/text_reader_common.h"
#include "platform/dos_names.h"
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

struct Security {
  std::string_view file_name;
  std::string_view data_path;
  const FileSource& files;
  MetaStockLoad& result;

  // Named DataPath + "\" + file: "A:" stands for the root of drive A.
  std::string PathOf(std::string_view file) const {
    return platform::InDirectory(data_path, file, platform::BareDrive::Root);
  }
  RecordFile Open(std::string_view file, std::size_t record_length) const {
    return OpenRecordFile(files, PathOf(file), record_length);
  }
  void Fail(LoadFaultKind kind, std::string file = {}) const { result.load.fault.emplace(kind, std::move(file)); }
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

Entry TakeEntry(const Security& security, const Record& record, int number) {
  security.result.IssueName = record.Text(7, 16);
  return Entry{number, record.Byte(0), record.Byte(4)};
}

// The symbol part of a name: up to its first ".", which must stand at
// position 2 or later.
std::optional<std::string_view> SymbolPart(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name.substr(0, dot);
}

std::optional<Entry> LookUp(const Security& security, const RecordFile& master, int entries) {
  if (const std::optional<std::string_view> symbol = SymbolPart(security.file_name)) {
    for (int number = 2; number <= entries + 1; ++number) {
      const Record record = master.Read(number);
      if (record.PaddedText(36, 8) == *symbol) {
        security.result.looked_up = FoundEntry{static_cast<float>(record.Byte(0)), static_cast<float>(record.Byte(4)),
                                               record.Mbf(25), record.Mbf(29)};
        return TakeEntry(security, record, number);
      }
    }
  }
  security.Fail(LoadFaultKind::NotInIndex, master.name());
  return std::nullopt;
}

// The entry the name asks for: by number when its second character starts
// one (F12.DOP is record 13), else by symbol.
std::optional<Entry> ChooseEntry(const Security& security, const RecordFile& master, int entries) {
  const std::string_view name = security.file_name;
  const double record = RoundEven(Val(name.size() > 1 ? name.substr(1) : "") + 1.0);
  if (record <= 1) return LookUp(security, master, entries);
  if (record <= entries + 1) {
    const int number = static_cast<int>(record);
    return TakeEntry(security, master.Read(number), number);
  }
  // An entry number beyond the index: silent for names beginning with "M",
  // otherwise the symbol is not there.
  security.Fail(name.starts_with('M') ? LoadFaultKind::Unserved : LoadFaultKind::NotInIndex, master.name());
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
std::optional<Column> ColumnOf(char letter) {
  switch (letter) {
    case 'D': return Column::Date;
    case 'O': return Column::Open;
    case 'H': return Column::High;
    case 'L': return Column::Low;
    case 'C': return Column::Close;
    case 'V': return Column::Volume;
    case 'I': return Column::OpenInterest;
    default: return std::nullopt;
  }
}

// Field k of the record is described by letter k of the layout; fields past
// the end of the layout are not stored.
void DecodeRecord(const Record& record, const std::string& layout, int field_count, PriceSeries& s,
                  int n) {
  for (int k = 1; k <= field_count && k <= static_cast<int>(layout.size()); ++k) {
    if (const std::optional<Column> column = ColumnOf(layout[k - 1])) {
      s[*column][n] = record.Mbf(static_cast<std::size_t>(4 * k - 4));
    }
  }
}

// A missing open is the close before it, not limited to the bar's range.
// Returns whether that close was 0 too.
bool FillMissingOpen(PriceSeries& s, int n, bool first) {
  if (s.Open[n] != 0) return false;
  s.Open[n] = first ? s.Close[n] : s.Close[n - 1];
  return s.Open[n] == 0;
}

void ReadData(const Security& security, const Entry& entry, const std::string& layout) {
  const RecordFile data = security.Open(SecurityFileName(entry.file_number, ".DAT"),
                                        static_cast<std::size_t>(4 * entry.field_count));
  const int last = data.Require(1).SignedWord(2);
  if (last < 1) throw DamagedFile(data.name(), "Its last record number is " + std::to_string(last) + ".");
  if (last < kShortestData) return security.Fail(LoadFaultKind::Unserved, data.name());
  if (last > data.records()) {
    throw DamagedFile(data.name(), "Its last record number is " + std::to_string(last) + " but it holds only " +
                                       std::to_string(data.records()) + " records.");
  }
  if (layout.empty()) return security.Fail(LoadFaultKind::NoFieldNames, security.PathOf(SecurityFileName(entry.file_number, ".DOP")));

  SeriesLoad& load = security.result.load;
  PriceSeries& s = load.series;
  // Record 1 is the header and never a bar, also when L is 399.
  const int first = std::max(2, last - kWindow);
  int zero_fills = 0;
  for (int j = first; j <= last; ++j) {
    const int n = j - first + 1;
    DecodeRecord(data.Read(j), layout, entry.field_count, s, n);
    if (FillMissingOpen(s, n, j == first)) ++zero_fills;
    ZeroVolume(s, n);
    ZeroInterest(s, n);
    load.progress.Show(n);
  }
  s.Count = static_cast<int16_t>(last - first + 1);
  if (static_cast<float>(zero_fills) / s.Count > kMostZeroFills) security.Fail(LoadFaultKind::MostlyZeroData, data.name());
}

void ReadSecurity(const Security& security) {
  const RecordFile master = security.Open("master", kIndexRecordLength);
  const int entries = EntryCount(master);
  const std::optional<Entry> entry = ChooseEntry(security, master, entries);
  if (!entry) return;
  if (entry->field_count == 0) {
    throw DamagedFile(master.name(), "Entry " + std::to_string(entry->record - 1) + " has no data fields.");
  }
  const std::string layout = DataLayout(security.files(security.PathOf(SecurityFileName(entry->file_number, ".DOP"))));
  ReadData(security, *entry, layout);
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

MetaStockLoad ReadMetaStock(std::string_view file_name, std::string_view data_path, const FileSource& files) {
  MetaStockLoad result;
  const Security security{file_name, data_path, files, result};
  try {
    ReadSecurity(security);
  } catch (const DamagedFile& damage) {
    result.load = FailedLoad(LoadFaultKind::Damaged, damage.file(), damage.reason());
  } catch (const Error& error) {
    result.load.fault = UnreadableFile(error);
  }
  return result;
}

}  // namespace kes::data
