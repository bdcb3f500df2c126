// The chart program's load of CSI data over small directories built by the
// fixture writers: the key a loaded entry gives the file name, the question
// for another directory and the walk through the list "qpath", and what the
// load shows of the faults of the reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_load.h"
#include "data/binary_fixtures.h"

namespace kes::chart {
namespace {

using data::BarAt;
using data::Ending;
using data::Stock;
using data::Stocks;
using test::CsiRecord;
using test::FileSet;
using test::QMasterEntry;

// Fixture for the cases below: DataDir carries the trailing backslash under which the tests write
// their files, and DailyPath names the directory in which the walk tests put the list "qpath".
struct CsiLoad : BinaryLoad {
  CsiLoad() {
    settings.DataExtension = "DTA";
    settings.DailyPath = "DAILY";
    DataDir = "DATA\\";
  }
  // The keys default to none, for loads expected to end without asking anything.
  void Read(std::string file_name, std::string_view keys = "") {
    BinaryLoad::Read(std::move(file_name), keys);
  }
};

const std::string kNotMatched = "The Ticker Symbol you entered did not Match any Symbol in the Master file";

// The number 12 picks the twelfth index entry, whose key LLL then replaces F012 in FileName.
// Record 1 of a data file is its header and record 2 fills slot 0, so 20 records end in slot 18
// and Count is 18.
TEST(CsiReader, FileNumberNameReadsItsEntryDirectlyAndTakesItsKey) {
  CsiLoad load;
  FileSet files = Stocks(12);
  files["F012.DTA"] = test::CsiDataFile(data::NumberedCsiRecords(20));
  load.Write("DATA\\", files);
  load.Read("F012.DTA");
  EXPECT_FALSE(load.LoadFailed);
  EXPECT_EQ(load.Waits(), 0u);
  EXPECT_EQ(load.FileName, "LLL.DTA");
  EXPECT_EQ(load.series.Count, 18);
  EXPECT_EQ(BarAt(load.series, 0), data::NumberedCsiBar(2));
  EXPECT_EQ(BarAt(load.series, 18), data::NumberedCsiBar(20));
}

// The position of the matching entry names the data file: the future is entry 3, so its prices
// come from F003.DTA. Its key is put together as SP, CC, BB and A, not in the order of the
// arguments.
TEST(CsiReader, SymbolNamesAreFoundByScanningTheIndex) {
  CsiLoad load;
  FileSet files = Stocks(3);
  QMasterEntry future = data::Future("SP", 'A', "BB", "CC");
  future.factor = "-3";
  std::vector<CsiRecord> records = data::NumberedCsiRecords(4);
  // Element 1 becomes chart bar 1. With the factor -3 the last two digits are 32nds: 10116 is 101
  // and 16/32, or 101.5.
  records[1].close = 10116;
  files["QMASTER"] = test::QMasterFile({Stock("AAA"), Stock("BBB"), future, test::EndOfList()});
  files["F003.DTA"] = test::CsiDataFile(records);
  load.Write("DATA\\", files);
  load.Read("SPCCBBA.DTA");
  EXPECT_FALSE(load.LoadFailed);
  EXPECT_EQ(load.FileName, "SPCCBBA.DTA");
  ASSERT_EQ(load.series.Count, 2);
  EXPECT_EQ(load.series.Close[1], 101.5f);  // the entry's factor, 32nds
}

struct SilentCase {
  const char* name;
  bool cleared;  // the screen was cleared
};

// FFF stands behind both the stopped entry 3 and the end marker at entry 5, so a scan for it can't
// get there. These failures ask nothing, unlike a scan that runs off an index without an end
// marker.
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
    // The text on row 5 is a probe: it is still there after the load only when the screen was not
    // cleared.
    load.console.graphics().Locate(5, 1);
    load.console.graphics().Print("before");
    load.Read(c.name);
    EXPECT_TRUE(load.LoadFailed);
    EXPECT_EQ(load.Waits(), 0u);
    EXPECT_EQ(load.Row(5).empty(), c.cleared);
    EXPECT_EQ(load.series.Count, 0);
  }
}

TEST(CsiReader, NamesThatAreNeitherFileNumbersNorScannedAreNotFoundHere) {
  // A2B gives the number 2 without an F: not looked for, though entry 1 has
  // that key. F001 gives 1, F050 an entry past the end of the index.
  FileSet files = Stocks(3);
  // This index has no end marker. F001 is the key of entry 2, and still the load asks for another
  // directory.
  files["QMASTER"] = test::QMasterFile({Stock("A2B"), Stock("F001"), Stock("CCC")});
  for (const char* name : {"A2B.DTA", "F001.DTA", "F050.DTA"}) {
    SCOPED_TRACE(name);
    CsiLoad load;
    load.Write("DATA\\", files);
    // N answers the question and Enter leaves the message after it, which makes the two waits
    // checked below.
    load.Read(name, "N{Enter}");
    EXPECT_TRUE(load.LoadFailed);
    ASSERT_EQ(load.Waits(), 2u);
    const std::string symbol = std::string(name).substr(0, std::string(name).find('.'));
    EXPECT_EQ(load.RowAtWait(0, 10), "The data for symbol: " + symbol + " was not found");
    EXPECT_EQ(load.RowAtWait(0, 11), "in this directory: DATA\\");
    EXPECT_EQ(load.RowAtWait(0, 12), "Do you wish to continue? (Y)es or (N)o");
    EXPECT_EQ(load.RowAtWait(1, 10), kNotMatched);
    EXPECT_EQ(load.RowAtWait(1, 11), std::string(12, ' ') + "Please press enter to exit and then check your entries");
  }
}

// Each key is consumed by one wait: x, F1 and Enter leave the question standing at waits 0 to 2,
// the lower-case n answers it at wait 3, and the last Enter leaves the message at wait 4.
TEST(CsiReader, QuestionTakesOnlyYesOrNo) {
  CsiLoad load;
  // Ending::None matters here: with an end marker the scan for XYZ would fail silently and the
  // question would not come up.
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Read("XYZ.DTA", "x{F1}{Enter}n{Enter}");
  EXPECT_TRUE(load.LoadFailed);
  EXPECT_EQ(load.KeysLeft(), 0u);
  EXPECT_EQ(load.RowAtWait(3, 10), "The data for symbol: XYZ was not found");  // still asking at "n"
  EXPECT_EQ(load.RowAtWait(4, 10), kNotMatched);
}

// The only directory in the list is the current one. The first Y searches it again, now shown as
// DATA without the backslash, and the second Y finds the list used up. DataDir must come out
// unchanged.
TEST(CsiReader, WalkRetriesTheCurrentDirectoryOnceThenGivesUp) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Write("DAILY\\", "qpath", "data\\\r\n");
  load.Read("XYZ.DTA", "YY{Enter}");
  EXPECT_TRUE(load.LoadFailed);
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
  // The list is untidy on purpose: an empty line, blanks round a name, two names on one line and
  // lower case. The walk must take DATA, NOWHERE and OTHER from it, in that order.
  load.Write("DAILY\\", "qpath", "\r\n  data \r\nnowhere,other  \r\n");
  load.Read("XYZ.DTA", "YYY");
  EXPECT_FALSE(load.LoadFailed);
  ASSERT_EQ(load.Waits(), 3u);
  EXPECT_EQ(load.RowAtWait(1, 11), "in this directory: DATA");
  EXPECT_EQ(load.RowAtWait(2, 11), "in this directory: NOWHERE");
  EXPECT_EQ(load.DataDir, "OTHER\\");
  // The symbol is entry 3 of OTHER, whose data file counts 10 records: less the header and slot 0,
  // that leaves 8.
  EXPECT_EQ(load.series.Count, 8);
}

TEST(CsiReader, MissingDirectoryListGivesUp) {
  CsiLoad load;
  // No "qpath" is written, so the Y leads straight to the closing message.
  load.Write("DATA\\", Stocks(2, Ending::None));
  load.Read("XYZ.DTA", "Y{Enter}");
  EXPECT_TRUE(load.LoadFailed);
  EXPECT_EQ(load.RowAtWait(1, 10), kNotMatched);
}

// A load by symbol needs both files in turn: the index to find AAA as entry 1, then F001.DTA for
// its prices.
TEST(CsiReader, MissingIndexOrDataFileRaisesFileNotFound) {
  for (const char* missing : {"QMASTER", "F001.DTA"}) {
    FileSet files = Stocks(1);
    files.erase(missing);
    CsiLoad load;
    load.Write("DATA\\", files);
    ExpectFileNotFound(load, "AAA.DTA", missing);
  }
}

TEST(CsiReader, DamagedIndexOrDataFileIsReportedAndFailsTheLoad) {
  // Overwrites the record count in the header, a Microsoft binary float at byte 4, and leaves the
  // records as they are, so that count and file length disagree.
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
         // Changes the fifth byte of records 2 to 10, at offsets 36 to 292. The header is left
         // alone, so the count still fits and only the skipping of records empties the chart.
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
    // BBB is entry 2, which is why the cases damage F002.DTA. The index cut after 104 bytes is met
    // on the way, as the scan must read record 2 to compare its key.
    load.Read("BBB.DTA", "{Enter}");
    ExpectUnusableFile(load, c.file, c.reason);
    // Slot 0 must still be a default bar, also in the cases whose file holds readable records.
    EXPECT_EQ(BarAt(load.series, 0), data::Bar{});
  }
}

// Goes through Load instead of Read, so the extension has to select the CSI reader. The result
// matches a direct read: entry 4 gives the key DDD, and 10 records give 8 bars.
TEST(CsiReader, LoaderSendsTheDtaExtensionHere) {
  CsiLoad load;
  load.Write("DATA\\", Stocks(4));
  load.Load("F004.DTA");
  EXPECT_FALSE(load.LoadFailed);
  EXPECT_EQ(load.FileName, "DDD.DTA");
  EXPECT_EQ(load.series.Count, 8);
}

}  // namespace
}  // namespace kes::chart
