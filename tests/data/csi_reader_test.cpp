// The CSI reader as results, over directories held in memory: the keys of
// the index entries, the conversion of raw prices, the window of kept
// records and the records passed over.
#include "data/csi_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "binary_fixtures.h"
#include "fixture_writers.h"

namespace kes::data {
namespace {

using test::CsiRecord;
using test::FileSet;
using test::QMasterEntry;

// The entry of `name` in the index of `files`, read as the chart's load reads it.
SeriesLoad ReadCsiSymbol(const FileSet& files, const std::string& name) {
  const CsiIndexResult index = LookInCsiIndex(MemoryFiles(files), "DATA", name);
  EXPECT_FALSE(index.fault);
  EXPECT_EQ(index.outcome, CsiIndexOutcome::Found);
  return ReadCsiData(MemoryFiles(files), "DATA", index.entry);
}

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
    FileSet files = Stocks(1);
    files["F001.DTA"] = test::CsiDataFile(NumberedCsiRecords(c.last));
    const SeriesLoad load = ReadCsiSymbol(files, "AAA.DTA");
    ASSERT_FALSE(load.fault);
    EXPECT_EQ(load.series.Count, c.count);
    EXPECT_EQ(BarAt(load.series, 0), NumberedCsiBar(c.slot_zero_record));
    EXPECT_EQ(BarAt(load.series, 1), NumberedCsiBar(c.slot_zero_record + 1));
    EXPECT_EQ(BarAt(load.series, c.count), NumberedCsiBar(c.last));
  }
}

TEST(CsiReader, SkipsRecordsOfKindsAbove5AndKeepsZeroVolumes) {
  std::vector<CsiRecord> records = NumberedCsiRecords(7);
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
  const SeriesLoad load = ReadCsiSymbol(files, "AAA.DTA");
  ASSERT_FALSE(load.fault);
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

}  // namespace
}  // namespace kes::data
