#include "data/csi_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/dos_names.h"
#include "shared/errors.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "shared/text_items.h"

namespace kes::data {

namespace {

// QMASTER entry bytes: 0-3 entry number text ("9999" ends the list), 24 key
// part A, 25-26 key part B, 27-28 key part C, 29-30 conversion factor text,
// 36-37 commodity code, 38 kind, 39 option letter, 40-44 strike text, 45-50
// stock symbol, 51 stop flag ("1" ends the search).
constexpr std::size_t kIndexRecordLength = 64;
constexpr int kIndexEntries = 120;
constexpr std::size_t kDataRecordLength = 32;
// First = K - 400 when K > 401: record K - 400 goes to slot 0 and the last
// 400 records to bars 1..400.
constexpr int kWindow = 400;
// Data records of a higher kind are skipped.
constexpr uint8_t kLastUsedKind = 5;

// A file of a directory, named directory + "\" + file: "A:" stands for the
// root of drive A.
std::string FileIn(std::string_view directory, std::string_view file) {
  return platform::InDirectory(directory, file, platform::BareDrive::Root);
}

std::string WithoutLeadingBlank(std::string text) {
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

CsiIndexResult Outcome(CsiIndexOutcome outcome, CsiEntry entry = {}) {
  CsiIndexResult result;
  result.outcome = outcome;
  result.entry = std::move(entry);
  return result;
}

CsiIndexResult Failure(LoadFault fault) {
  CsiIndexResult result;
  result.fault = std::move(fault);
  return result;
}

bool EndsList(const Record& entry) { return entry.Text(0, 4) == "9999" || entry.Byte(51) == '1'; }

CsiEntry TakeEntry(const Record& entry, int record) {
  return CsiEntry{record, EntryKey(entry).value_or(""), static_cast<int>(RoundEven(Val(entry.Text(29, 2))))};
}

// A record past the end of the index reads as empty: no such entry here.
CsiIndexResult EntryByNumber(const RecordFile& qmaster, int record) {
  const Record entry = qmaster.Read(record);
  if (entry.size() == 0) return Outcome(CsiIndexOutcome::NotHere);
  if (EndsList(entry)) return Outcome(CsiIndexOutcome::EndOfList);
  return Outcome(CsiIndexOutcome::Found, TakeEntry(entry, record));
}

CsiIndexResult Scan(const RecordFile& qmaster, const std::string& symbol) {
  for (int record = 1; record <= kIndexEntries; ++record) {
    const Record entry = qmaster.Read(record);
    if (EndsList(entry)) return Outcome(CsiIndexOutcome::EndOfList);
    if (EntryKey(entry) == symbol) return Outcome(CsiIndexOutcome::Found, TakeEntry(entry, record));
  }
  return Outcome(CsiIndexOutcome::NotHere);
}

// F<r> with r from 2 to 120 names entry r; characters 2 to 4 that give no
// number above 0 ask for a scan; any other name is not in this index.
CsiIndexResult LookInIndex(const RecordFile& qmaster, std::string_view file_name) {
  const std::size_t dot = file_name.find('.');
  if (dot == std::string::npos || dot == 0) return Outcome(CsiIndexOutcome::NotHere);
  const std::string symbol(file_name.substr(0, dot));
  const double number = RoundEven(Val(std::string_view(symbol).substr(1, 3)));
  const bool by_number = std::toupper(static_cast<unsigned char>(symbol[0])) == 'F';
  if (by_number && number > kIndexEntries) return Outcome(CsiIndexOutcome::Refused);
  if (by_number && number > 1) return EntryByNumber(qmaster, static_cast<int>(number));
  if (number < 1) return Scan(qmaster, symbol);
  return Outcome(CsiIndexOutcome::NotHere);
}

std::string DataFileName(int record) {
  std::string digits = std::to_string(record);
  digits.insert(0, 3 - std::min<std::size_t>(digits.size(), 3), '0');
  return "F" + digits + ".DTA";
}

// A 24-bit volume or interest, or its second copy when the first is 0.
float FirstOrSecond(uint32_t first, uint32_t second) {
  return static_cast<float>(first == 0 && second > 0 ? second : first);
}

// Data record bytes: 0-3 date (MBF), 4 kind, 5-6 open, 7-8 high, 9-10 low,
// 11-12 close (raw), 17-19 volume, 20-22 interest, 23-25 and 26-28 their
// second copies.
void StoreBar(const Record& record, int factor, PriceSeries& s, int n) {
  s.Date[n] = record.Mbf(0);
  s.Open[n] = ConvertedPrice(record.Word(5), factor);
  s.High[n] = ConvertedPrice(record.Word(7), factor);
  s.Low[n] = ConvertedPrice(record.Word(9), factor);
  s.Close[n] = ConvertedPrice(record.Word(11), factor);
  s.Volume[n] = FirstOrSecond(record.Triple(17), record.Triple(23));
  s.OpenInterest[n] = FirstOrSecond(record.Triple(20), record.Triple(26));
}

// The record count K of the header, checked against the records the file holds.
int LastRecord(const RecordFile& data) {
  const double last = RoundEven(static_cast<double>(data.Require(1).Mbf(4)));
  const std::string counted = "Its header counts " + WithoutLeadingBlank(NumberText(static_cast<float>(last))) + " records";
  if (last < 1) throw DamagedFile(data.name(), counted + ".");
  if (last > data.records()) {
    throw DamagedFile(data.name(), counted + " but it holds only " + std::to_string(data.records()) + ".");
  }
  return static_cast<int>(last);
}

// An entry of the directory list as a directory: upper case, without trailing
// blanks and one trailing "\".
std::string AsListedDirectory(std::string entry) {
  for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!entry.empty() && entry.back() == ' ') entry.pop_back();
  if (!entry.empty() && entry.back() == '\\') entry.pop_back();
  return entry;
}

// A missing list names no directory.
std::string ReadPathList(const FileSource& files, std::string_view daily_path) {
  try {
    return files(FileIn(daily_path, "qpath"));
  } catch (const Error& error) {
    if (error.code() == ErrorCode::FileNotFound || error.code() == ErrorCode::PathNotFound) return {};
    throw;
  }
}

void ReadBars(const RecordFile& data, const CsiEntry& entry, SeriesLoad& load) {
  const int last = LastRecord(data);
  const int first = last > kWindow + 1 ? last - kWindow : 2;
  PriceSeries& s = load.series;
  int skipped = 1;
  for (int j = first; j <= last; ++j) {
    const Record record = data.Read(j);
    if (record.Byte(4) > kLastUsedKind) {
      ++skipped;
      continue;
    }
    const int n = j - first - skipped + 1;
    StoreBar(record, entry.factor, s, n);
    load.progress.Show(n);
  }
  const int bars = last - first - skipped + 1;
  if (bars < 1) throw DamagedFile(data.name(), "It holds no price records to chart.");
  s.Count = static_cast<int16_t>(bars);
}

}  // namespace

std::optional<std::string> EntryKey(const Record& entry) {
  const std::string commodity = entry.PaddedText(36, 2);
  const std::string part_a = entry.Text(24, 1);
  const std::string part_b = entry.Text(25, 2);
  const std::string part_c = entry.Text(27, 2);
  switch (entry.Byte(38)) {
    case 'C': {
      const char option = static_cast<char>(entry.Byte(39));
      if (option == 'N') return commodity + part_c + part_b + part_a;
      const std::string strike = WithoutLeadingBlank(NumberText(static_cast<float>(Val(entry.Text(40, 5)))));
      return commodity + strike + option + part_b;
    }
    case 'S':
      return entry.PaddedText(45, 6);
    default:
      return std::nullopt;
  }
}

float ConvertedPrice(uint16_t raw, int factor) {
  if (factor >= 0) return static_cast<float>(raw / std::pow(10.0, factor));
  // The last digit (factor -1) or the last two digits count parts of a
  // point: eighths, 16ths, 32nds, 64ths, ... Taken as the integer remainder
  // they are exact, so 10116 in 32nds is 101.5 and not a hair above it.
  const int unit = factor == -1 ? 10 : 100;
  const int whole = raw / unit;
  const int parts = raw % unit;
  if (parts == 0) return static_cast<float>(whole);
  return static_cast<float>(whole + parts / (8.0 * std::pow(2.0, -static_cast<double>(factor) - 1.0)));
}

CsiIndexResult LookInCsiIndex(const FileSource& files, std::string_view directory, std::string_view file_name) {
  try {
    return LookInIndex(OpenRecordFile(files, FileIn(directory, "QMASTER"), kIndexRecordLength), file_name);
  } catch (const DamagedFile& damage) {
    return Failure(LoadFault(LoadFaultKind::Damaged, damage.file(), damage.reason()));
  } catch (const Error& error) {
    return Failure(UnreadableFile(error));
  }
}

SeriesLoad ReadCsiData(const FileSource& files, std::string_view directory, const CsiEntry& entry) {
  SeriesLoad load;
  try {
    ReadBars(OpenRecordFile(files, FileIn(directory, DataFileName(entry.record)), kDataRecordLength), entry, load);
  } catch (const DamagedFile& damage) {
    return FailedLoad(LoadFaultKind::Damaged, damage.file(), damage.reason());
  } catch (const Error& error) {
    load.fault = UnreadableFile(error);
  }
  return load;
}

// An entry that names nothing (empty once trimmed) is passed over.
ListedDirectory NextListedDirectory(const FileSource& files, std::string_view daily_path, const std::string& tried,
                                    int& position) {
  std::string list;
  try {
    list = ReadPathList(files, daily_path);
  } catch (const Error& error) {
    ListedDirectory unread;
    unread.fault = UnreadableFile(error);
    return unread;
  }
  ItemReader reader(list);
  for (int number = 1; !reader.AtEnd(); ++number) {
    std::string directory = AsListedDirectory(reader.ReadText());
    if (number >= position && !directory.empty() && directory != tried) {
      position = number;
      ListedDirectory listed;
      listed.directory = std::move(directory);
      return listed;
    }
  }
  return {};
}

}  // namespace kes::data
