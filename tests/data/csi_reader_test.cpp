// The CSI reader over small directories built by the fixture writers.
#include "data/csi_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binary_load.h"
#include "fixture_writers.h"
#include "shared/errors.h"
#include "text_price_load.h"

namespace kes::data {
namespace {

using test::CsiRecord;
using test::FileSet;
using test::QMasterEntry;

QMasterEntry Stock(std::string symbol, std::string factor = " 0") {
  QMasterEntry entry;
  entry.kind = 'S';
  entry.stock = std::move(symbol);
  entry.factor = std::move(factor);
  return entry;
}

QMasterEntry Future(std::string commodity, char part_a, std::string part_b, std::string part_c) {
  QMasterEntry entry;
  entry.commodity = std::move(commodity);
  entry.part_a = part_a;
  entry.part_b = std::move(part_b);
  entry.part_c = std::move(part_c);
  return entry;
}

QMasterEntry Option(std::string commodity, std::string strike, char letter, std::string part_b) {
  QMasterEntry entry;
  entry.commodity = std::move(commodity);
  entry.strike = std::move(strike);
  entry.option = letter;
  entry.part_b = std::move(part_b);
  return entry;
}

// Data records 2..last: record j has date j and, with factor 0, the raw
// prices as prices, so a slot shows which record it came from.
std::vector<CsiRecord> NumberedRecords(int last) {
  std::vector<CsiRecord> records;
  for (int j = 2; j <= last; ++j) {
    const auto raw = static_cast<uint16_t>(10 * j);
    records.push_back(CsiRecord{static_cast<float>(j), 0, raw, static_cast<uint16_t>(raw + 5),
                                static_cast<uint16_t>(raw - 5), static_cast<uint16_t>(raw + 2),
                                static_cast<uint32_t>(j), static_cast<uint32_t>(2 * j)});
  }
  return records;
}

Bar NumberedBar(int j) {
  const auto f = static_cast<float>(10 * j);
  return Bar{static_cast<float>(j), f + 2, f + 5, f - 5, f, static_cast<float>(j), static_cast<float>(2 * j)};
}

// The stock symbol of entry r: AAA, BBB, ... (no digits, so the name is
// looked for by a scan).
std::string Symbol(int r) { return std::string(3, static_cast<char>('A' + r - 1)); }

enum class Ending { Marker, None };

// Entries 1..count of the stocks AAA, BBB, ..., with or without the end
// marker after them; every entry has a data file of ten records. Without the
// marker a scan for another symbol runs off the end of the index.
FileSet Stocks(int count, Ending ending = Ending::Marker) {
  FileSet files;
  std::vector<QMasterEntry> entries;
  for (int r = 1; r <= count; ++r) {
    entries.push_back(Stock(Symbol(r)));
    files[test::CsiDataFileName(r)] = test::CsiDataFile(NumberedRecords(10));
  }
  if (ending == Ending::Marker) entries.push_back(test::EndOfList());
  files["QMASTER"] = test::QMasterFile(entries);
  return files;
}

struct CsiLoad : BinaryLoad {
  CsiLoad() {
    settings.DataExtension = "DTA";
    settings.DailyPath = "DAILY";
    DataDir = "DATA\\";
  }
  void Read(std::string file_name, std::string_view keys = "") {
    BinaryLoad::Read(std::move(file_name), keys);
  }
};

const std::string kNotMatched = "The Ticker Symbol you entered did not Match any Symbol in the Master file";

TEST(CsiEntryKey, CommoditiesOptionsAndStocks) {
  QMasterEntry other = Stock("IBM");
  other.kind = 'X';
  const std::pair<QMasterEntry, std::optional<std::string>> cases[] = {
      {Future("SP", 'A', "BB", "CC"), "SPCCBBA"},
      {Future("C ", '4', "Z ", "92"), "C92Z 4"},  // the commodity code loses its trailing blank only
      {Option("SP", " 1250", 'C', "Z2"), "SP1250CZ2"},
      {Option("GC", "387.5", 'P', "G3"), "GC387.5PG3"},
      {Option("GC", "  .50", 'P', "G3"), "GC.5PG3"},
      {Stock("IBM"), "IBM"},
      {Stock("ABCDEF"), "ABCDEF"},
      {other, std::nullopt},
  };
  for (const auto& [entry, key] : cases) {
    const std::string file = test::QMasterFile({entry});
    EXPECT_EQ(EntryKey(Record(file)), key) << file;
  }
  EXPECT_EQ(EntryKey(Record()), std::nullopt);  // past the end of the index
}

TEST(CsiConvertedPrice, ByConversionFactor) {
  struct Case {
    uint16_t raw;
    int factor;
    float price;
  };
  const Case cases[] = {
      {1234, 0, 1234.0f},  {1234, 2, 12.34f},   {65535, 4, 6.5535f}, {1234, -1, 123.5f},   // 4 eighths
      {1230, -1, 123.0f},  {1208, -2, 12.5f},   {10116, -3, 101.5f}, {10100, -3, 101.0f},
      {10131, -3, 101.96875f},  {10132, -4, 101.5f}, {10163, -4, 101.984375f},
      {1239, -1, 124.125f},  // nine eighths: the digit is taken as it stands
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertedPrice(c.raw, c.factor), c.price) << c.raw << " at " << c.factor;
}

TEST(CsiReader, FileNumberNameReadsItsEntryDirectlyAndTakesItsKey) {
  CsiLoad load;
  FileSet files = Stocks(12);
  files["F012.DTA"] = test::CsiDataFile(NumberedRecords(20));
  load.Write("DATA\\", files);
  load.Read("F012.DTA");
  EXPECT_EQ(load.LoadFailed, 0);
  EXPECT_EQ(load.Waits(), 0u);
  EXPECT_EQ(load.FileName, "LLL.DTA");
  EXPECT_EQ(load.series.Count, 18);
  EXPECT_EQ(BarAt(load.series, 0), NumberedBar(2));
  EXPECT_EQ(BarAt(load.series, 18), NumberedBar(20));
}

TEST(CsiReader, SymbolNamesAreFoundByScanningTheIndex) {
  CsiLoad load;
  FileSet files = Stocks(3);
  QMasterEntry future = Future("SP", 'A', "BB", "CC");
  future.factor = "-3";
  std::vector<CsiRecord> records = NumberedRecords(4);
  records[1].close = 10116;
  files["QMASTER"] = test::QMasterFile({Stock("AAA"), Stock("BBB"), future, test::EndOfList()});
  files["F003.DTA"] = test::CsiDataFile(records);
  load.Write("DATA\\", files);
  load.Read("SPCCBBA.DTA");
  EXPECT_EQ(load.LoadFailed, 0);
  EXPECT_EQ(load.FileName, "SPCCBBA.DTA");
  ASSERT_EQ(load.series.Count, 2);
  EXPECT_EQ(load.series.Close[1], 101.5f);  // the entry's factor, 32nds
}

struct SilentCase {
  const char* name;
  bool cleared;  // the screen was cleared
};

TEST(CsiReader, EndMarkerStopFlagAndNumbersBeyond120FailWithoutAMessage) {
  std::vector<QMasterEntry> entries{Stock("AAA"), Stock("BBB"), Stock("CCC"), Stock("DDD"), test::EndOfList(),
                                    Stock("FFF")};
  entries[2].stop = true;
  FileSet files = Stocks(4);
  files["QMASTER"] = test::QMasterFile(entries);
  const SilentCase cases[] = {
      {"F121.DTA", false},  // beyond the 120 entries an index holds
      {"F005.DTA", true},   // the end marker addressed directly
      {"F003.DTA", true},   // a stopped entry addressed directly
      {"FFF.DTA", true},    // the scan meets the stop flag of entry 3 first
      {"XYZ.DTA", true},    // or the end marker
      {"F0.DTA", true},     // F0 scans too
  };
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.name);
    CsiLoad load;
    load.Write("DATA\\", files);
    load.console.graphics().Locate(5, 1);
    load.console.graphics().Print("before");
    load.Read(c.name);
    EXPECT_EQ(load.LoadFailed, 1);
    EXPECT_EQ(load.Waits(), 0u);
    EXPECT_EQ(load.Row(5).empty(), c.cleared);
    EXPECT_EQ(load.series.Count, 0);
  }
}

TEST(CsiReader, NamesThatAreNeitherFileNumbersNorScannedAreNotFoundHere) {
  // A2B gives the number 2 without an F: not looked for, though entry 1 has
  // that key. F001 gives 1, F050 an entry past the end of the index.
  FileSet files = Stocks(3);
  files["QMASTER"] = test::QMasterFile({Stock("A2B"), Stock("F001"), Stock("CCC")});
  for (const char* name : {"A2B.DTA", "F001.DTA", "F050.DTA"}) {
    SCOPED_TRACE(name);
    CsiLoad load;
    load.Write("DATA\\", files);
    load.Read(name, "N{Enter}");
    EXPECT_EQ(load.LoadFailed, 1);
    ASSERT_EQ(load.Waits(), 2u);
    const std::string symbol = std::string(name).substr(0, std::string(name).find('.'));
    EXPECT_EQ(load.RowAtWait(0, 10), "The data for symbol: " + symbol + " was not found");
    EXPECT_EQ(load.RowAtWait(0, 11), "in this directory: DATA\\");
    EXPECT_EQ(load.RowAtWait(0, 12), "Do you wish to continue? (Y)es or (N)o");
    EXPECT_EQ(load.RowAtWait(1, 10), kNotMatched);
    EXPECT_EQ(load.RowAtWait(1, 11), std::string(12, ' ') + "Please press enter to exit and then check your entries");
  }
}

TEST(CsiReader, QuestionTakesOnlyYesOrNo) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Read("XYZ.DTA", "x{F1}{Enter}n{Enter}");
  EXPECT_EQ(load.LoadFailed, 1);
  EXPECT_EQ(load.KeysLeft(), 0u);
  EXPECT_EQ(load.RowAtWait(3, 10), "The data for symbol: XYZ was not found");  // still asking at "n"
  EXPECT_EQ(load.RowAtWait(4, 10), kNotMatched);
}

TEST(CsiReader, WalkRetriesTheCurrentDirectoryOnceThenGivesUp) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Write("DAILY\\", "qpath", "data\\\r\n");
  load.Read("XYZ.DTA", "YY{Enter}");
  EXPECT_EQ(load.LoadFailed, 1);
  ASSERT_EQ(load.Waits(), 3u);
  EXPECT_EQ(load.RowAtWait(0, 11), "in this directory: DATA\\");
  EXPECT_EQ(load.RowAtWait(1, 11), "in this directory: DATA");
  EXPECT_EQ(load.RowAtWait(2, 10), kNotMatched);
  EXPECT_EQ(load.DataDir, "DATA\\");
}

TEST(CsiReader, WalkSwitchesTheDataDirectoryToWhereTheSymbolIs) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(2, Ending::None));
  FileSet other = Stocks(3);
  other["QMASTER"] = test::QMasterFile({Stock("AAA"), Stock("BBB"), Stock("XYZ"), test::EndOfList()});
  load.Write("OTHER\\", other);
  load.Write("NOWHERE\\", Stocks(1, Ending::None));
  load.Write("DAILY\\", "qpath", "\r\n  data \r\nnowhere,other  \r\n");
  load.Read("XYZ.DTA", "YYY");
  EXPECT_EQ(load.LoadFailed, 0);
  ASSERT_EQ(load.Waits(), 3u);
  EXPECT_EQ(load.RowAtWait(1, 11), "in this directory: DATA");
  EXPECT_EQ(load.RowAtWait(2, 11), "in this directory: NOWHERE");
  EXPECT_EQ(load.DataDir, "OTHER\\");
  EXPECT_EQ(load.series.Count, 8);
}

TEST(CsiReader, MissingDirectoryListGivesUp) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Read("XYZ.DTA", "Y{Enter}");
  EXPECT_EQ(load.LoadFailed, 1);
  EXPECT_EQ(load.RowAtWait(1, 10), kNotMatched);
}

struct WindowCase {
  int last;  // K, the record count
  int count;
  int slot_zero_record;
};

TEST(CsiReader, FirstRecordUsedGoesToSlotZeroAndTheLast400ToTheBars) {
  const WindowCase cases[] = {
      {3, 1, 2}, {401, 399, 2}, {402, 400, 2}, {403, 400, 3}, {1000, 400, 600},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE("K = " + std::to_string(c.last));
    CsiLoad load;
    FileSet files = Stocks(1);
    files["F001.DTA"] = test::CsiDataFile(NumberedRecords(c.last));
    load.Write("DATA\\", files);
    load.Read("AAA.DTA");
    EXPECT_EQ(load.series.Count, c.count);
    EXPECT_EQ(BarAt(load.series, 0), NumberedBar(c.slot_zero_record));
    EXPECT_EQ(BarAt(load.series, 1), NumberedBar(c.slot_zero_record + 1));
    EXPECT_EQ(BarAt(load.series, c.count), NumberedBar(c.last));
  }
}

TEST(CsiReader, SkipsRecordsOfKindsAbove5AndKeepsZeroVolumes) {
  std::vector<CsiRecord> records = NumberedRecords(7);
  records[1].kind = 6;    // record 3
  records[2].kind = 5;    // record 4, kept
  records[3].kind = 255;  // record 5
  records[4].volume = 0;  // record 6: the second volume stands in
  records[4].volume2 = 0x123456;
  records[4].interest = 0;
  records[4].interest2 = 77;
  records[5].volume = 0;  // record 7: no volume at all
  records[5].interest = 0;
  records[5].interest2 = 0;
  FileSet files = Stocks(1);
  files["F001.DTA"] = test::CsiDataFile(records);
  CsiLoad load;
  load.Write("DATA\\", files);
  load.Read("AAA.DTA");
  ASSERT_EQ(load.series.Count, 3);
  EXPECT_EQ(load.series.Date[0], 2.0f);
  EXPECT_EQ(load.series.Date[1], 4.0f);
  EXPECT_EQ(load.series.Date[2], 6.0f);
  EXPECT_EQ(load.series.Volume[2], 1193046.0f);
  EXPECT_EQ(load.series.OpenInterest[2], 77.0f);
  EXPECT_EQ(load.series.Date[3], 7.0f);
  EXPECT_EQ(load.series.Volume[3], 0.0f);
  EXPECT_EQ(load.series.OpenInterest[3], 0.0f);
}

TEST(CsiReader, MissingIndexOrDataFileRaisesFileNotFound) {
  for (const char* missing : {"QMASTER", "F001.DTA"}) {
    FileSet files = Stocks(1);
    files.erase(missing);
    CsiLoad load;
    load.Write("DATA\\", files);
    try {
      load.Read("AAA.DTA");
      ADD_FAILURE() << missing << " missing was not noticed";
    } catch (const Error& error) {
      EXPECT_EQ(error.code(), ErrorCode::FileNotFound) << missing;
    }
  }
}

struct DamageCase {
  const char* what;
  std::function<void(FileSet&)> damage;
  const char* file;
  const char* reason;
};

TEST(CsiReader, DamagedIndexOrDataFileIsReportedAndFailsTheLoad) {
  const auto set_count = [](float count) {
    return [count](FileSet& f) { test::PutBytes(f["F002.DTA"], 4, test::MbfBytes(count)); };
  };
  const DamageCase cases[] = {
      {"index cut inside a scanned record", [](FileSet& f) { f["QMASTER"].resize(64 + 40); }, "QMASTER",
       "It ends inside record 2."},
      {"data file without its header", [](FileSet& f) { f["F002.DTA"].resize(7); }, "F002.DTA",
       "It ends inside record 1."},
      {"empty data file", [](FileSet& f) { f["F002.DTA"].clear(); }, "F002.DTA", "It ends before record 1."},
      {"count beyond the file", set_count(11), "F002.DTA", "Its header counts 11 records but it holds only 10."},
      {"huge count", set_count(3.0e9f), "F002.DTA", "Its header counts 3E+09 records but it holds only 10."},
      {"count cut short", [](FileSet& f) { f["F002.DTA"].resize(32 * 9 + 31); }, "F002.DTA",
       "Its header counts 10 records but it holds only 9."},
      {"count 0", set_count(0), "F002.DTA", "Its header counts 0 records."},
      {"negative count", set_count(-5), "F002.DTA", "Its header counts -5 records."},
      {"count 1", set_count(1), "F002.DTA", "It holds no price records to chart."},
      {"count 2: slot 0 only", set_count(2), "F002.DTA", "It holds no price records to chart."},
      {"every record skipped",
       [](FileSet& f) {
         for (std::size_t j = 2; j <= 10; ++j) test::PutBytes(f["F002.DTA"], 32 * (j - 1) + 4, "\x09");
       },
       "F002.DTA", "It holds no price records to chart."},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    FileSet files = Stocks(2);
    c.damage(files);
    CsiLoad load;
    load.Write("DATA\\", files);
    load.Read("BBB.DTA", "{Enter}");
    EXPECT_EQ(load.LoadFailed, 1);
    EXPECT_EQ(load.series.Count, 0);
    EXPECT_EQ(BarAt(load.series, 0), Bar{});
    ASSERT_EQ(load.Waits(), 1u);
    EXPECT_EQ(load.RowAtWait(0, 10), std::string("PROBLEM - The file DATA\\") + c.file + " can not be used");
    EXPECT_EQ(load.RowAtWait(0, 11), c.reason);
  }
}

TEST(CsiReader, LoaderSendsTheDtaExtensionHere) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(4));
  load.Load("F004.DTA");
  EXPECT_EQ(load.LoadFailed, 0);
  EXPECT_EQ(load.FileName, "DDD.DTA");
  EXPECT_EQ(load.series.Count, 8);
}

}  // namespace
}  // namespace kes::data
