// The chart program's load of MetaStock data over small directories built by
// the fixture writers: the lookup display, the window of kept records with
// its progress display, and what the load shows of the faults of the reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_load.h"
#include "data/binary_fixtures.h"
#include "platform/control.h"

namespace kes::chart {
namespace {

using data::BarAt;
using data::Security;
using data::ThreeSecurities;
using test::FileSet;
using Rows = data::MetaStockRows;

// Gives every test the DOP extension and the data path DATA, which is why the fixtures are written
// under that directory.
struct MetaStockLoad : BinaryLoad {
  MetaStockLoad() {
    settings.DataExtension = "DOP";
    settings.DataPath = "DATA";
  }
  // The call names the base class because this Read hides the inherited one and would otherwise
  // call itself. With the default empty keys, a load that waits runs out of input.
  void Read(std::string file_name, std::string_view keys = "") {
    BinaryLoad::Read(std::move(file_name), keys);
  }
};

// F1 means the first entry of the index, not data file 1: that entry is the one for IBM, whose
// data lie in file 7.
TEST(MetaStockReader, FileNumberNameReadsItsEntryDirectlyWithoutTheLookupDisplay) {
  MetaStockLoad load;
  load.Write("DATA\\", ThreeSecurities());
  load.Read("F1.DOP");  // no key typed: a lookup display would wait for one
  EXPECT_FALSE(load.LoadFailed);
  EXPECT_EQ(load.Waits(), 0u);
  EXPECT_EQ(load.Row(1), "");
  EXPECT_EQ(load.IssueName, test::Padded("ISSUE 7", 16));
  EXPECT_EQ(load.series.Count, 9);
  // Record 1 of a data file is its header, so bar 1 comes from record 2 and nine bars end at
  // record 10.
  EXPECT_EQ(BarAt(load.series, 1), data::NumberedMetaStockBar(2));
  EXPECT_EQ(BarAt(load.series, 9), data::NumberedMetaStockBar(10));
}

struct LookupCase {
  const char* name;
  const char* file_number;  // as the display shows it
  int count;
};

// F0 has the form of a file number name, but there is no entry 0, so it is looked up as a symbol
// like the others.
TEST(MetaStockReader, OtherNamesAreLookedUpBySymbolShowingTheEntryAndWaiting) {
  const LookupCase cases[] = {
      {"IBM.DOP", " 7", 9},
      {"GM.DOP", " 3", 19},
      {"F0.DOP", " 12", 29},  // the last entry of the index
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    MetaStockLoad load;
    load.Write("DATA\\", ThreeSecurities());
    load.Read(c.name, "{Enter}");
    EXPECT_FALSE(load.LoadFailed);
    // The rows below are read as they stood at this wait, so the test must stop here if there was
    // none.
    ASSERT_EQ(load.Waits(), 1u);
    EXPECT_EQ(load.RowAtWait(0, 1), test::Padded("file #", 14) + c.file_number);
    EXPECT_EQ(load.RowAtWait(0, 2), test::Padded("# of fields", 14) + " 6");
    EXPECT_EQ(load.RowAtWait(0, 3), test::Padded("begin: ", 14) + " 900102");
    EXPECT_EQ(load.RowAtWait(0, 4), test::Padded("end: ", 14) + " 921030");
    EXPECT_EQ(load.series.Count, c.count);
  }
}

TEST(MetaStockReader, LookupMatchesTheFirstEightCharactersOfTheSymbolExactly) {
  // The symbol is longer than eight characters, so it is found as LONGSYMB. The complete longer
  // name, lower case, a shorter beginning and a name without its dot must all miss.
  FileSet files = test::MetaStockDirectory({Security(1, "LONGSYMBOLNAME", data::NumberedMetaStockRecords(6))});
  for (const auto& [name, found] : {std::pair{"LONGSYMB.DOP", true}, {"LONGSYMBOL.DOP", false}, {"longsymb.DOP", false},
                                    {"LONG.DOP", false}, {"LONGSYMB", false}}) {
    SCOPED_TRACE(name);
    MetaStockLoad load;
    load.Write("DATA\\", files);
    load.Read(name, "{Enter}");
    EXPECT_EQ(load.LoadFailed, !found);
    // A hit shows the entry from row 1, a miss its message on row 10, and both wait for the Enter.
    // Six characters are enough to tell them apart.
    EXPECT_EQ(load.RowAtWait(0, found ? 1 : 10).substr(0, 6), found ? "file #" : "The Ti");
  }
}

struct WindowCase {
  int last;  // L, the last record number
  int count;
  int first_record;
};

// The count is L - 1, capped at 399, and the first record kept is L - count + 1. For L = 1000 that
// is 1000 - 399 + 1 = 602, and L = 401 is the first length at which a bar is dropped.
TEST(MetaStockReader, KeepsTheLast399RecordsOfTheDataFile) {
  const WindowCase cases[] = {
      {5, 4, 2},
      {399, 398, 2},  // record 1 is the header, not a bar
      {400, 399, 2},
      {401, 399, 3},
      {1000, 399, 602},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE("L = " + std::to_string(c.last));
    MetaStockLoad load;
    load.Write("DATA\\", test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(c.last))}));
    load.Read("F1.DOP");
    EXPECT_EQ(load.series.Count, c.count);
    EXPECT_EQ(BarAt(load.series, 1), data::NumberedMetaStockBar(c.first_record));
    EXPECT_EQ(BarAt(load.series, c.count), data::NumberedMetaStockBar(c.last));
    // The progress line shows the bars kept and the last record number, each after a blank, the
    // second starting 17 columns after the first. The padding shrinks with the digits of the
    // count, so 4 is followed by 15 blanks and 399 by 13.
    EXPECT_EQ(load.Row(BinaryLoad::kChartBottomRow + 1).substr(31),
              " " + std::to_string(c.count) + std::string(16 - std::to_string(c.count).size(), ' ') + " " +
                  std::to_string(c.last));
  }
}

struct ZeroDataCase {
  std::vector<float> closes;  // of five bars, every open missing
  bool refused;
};

// A missing open is filled from the close of the bar before, so a zero close also spoils the bar
// after it. With three zero closes bars 1 to 4 are affected, which is 4 of 5 or 80%. The limit
// itself, 60%, is still accepted.
TEST(MetaStockReader, RefusesAFileWhoseMissingOpensMostlyFindAZeroClose) {
  const ZeroDataCase cases[] = {
      {{0, 0, 5, 5, 5}, false},  // bars 1, 2, 3 filled from a zero close: 60%, not more
      {{0, 0, 0, 5, 5}, true},   // 80%
      {{0, 0, 0, 0, 0}, true},
      {{5, 5, 5, 5, 5}, false},
  };
  for (const ZeroDataCase& c : cases) {
    Rows rows;
    // The rows of all cases differ only in their closes, so nothing else can decide the refusal.
    for (int n = 0; n < 5; ++n) rows.push_back({float(n + 2), 0, 6, 0, c.closes[n], 100});
    MetaStockLoad load;
    load.Write("DATA\\", test::MetaStockDirectory({Security(1, "IBM", rows)}));
    // Enter is typed only where a refusal is expected, so an unexpected message finds no key.
    load.Read("F1.DOP", c.refused ? "{Enter}" : "");
    EXPECT_EQ(load.LoadFailed, c.refused) << ::testing::PrintToString(c.closes);
    EXPECT_EQ(load.Waits(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(load.RowAtWait(0, 15), std::string(14, ' ') + "PROBLEM - This file contains lots of zero data ( > 60% )");
      EXPECT_EQ(load.RowAtWait(0, 16), std::string(14, ' ') + "Please PRESS <enter> to try a new symbol");
    }
    EXPECT_EQ(load.series.Count, 5);  // the bars stay loaded either way
  }
}

// These loads end with LoadFailed set and no bars, and without raising an error; `message` tells
// whether the user is told why.
struct QuietFailureCase {
  const char* name;
  FileSet files;
  bool message;  // the symbol-not-found message, with its key
};

TEST(MetaStockReader, FailsTheLoadForNamesTheIndexCannotServe) {
  FileSet short_data = test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(4))});
  // IBM's data and field files are taken away, so a lookup that wrongly succeeded and tried to
  // open them could not pass unnoticed as an ordinary miss.
  FileSet without_data = ThreeSecurities();
  without_data.erase("F7.DAT");
  without_data.erase("F7.DOP");
  const QuietFailureCase cases[] = {
      {"M4.DOP", ThreeSecurities(), false},      // entry number beyond the index, name beginning with M
      {"F4.DOP", ThreeSecurities(), true},       // beyond the index: not found
      {"XYZ.DOP", without_data, true},           // no such symbol; the data files are not opened
      {"IBM", without_data, true},               // no "." after the symbol
      {".DOP", without_data, true},              // "." at position 1
      {"F1.DOP", short_data, false},             // last record number 4, below 5
  };
  for (const QuietFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    MetaStockLoad load;
    load.Write("DATA\\", c.files);
    load.Read(c.name, c.message ? "{Enter}" : "");
    EXPECT_TRUE(load.LoadFailed);
    EXPECT_EQ(load.series.Count, 0);
    // The first M name and the short file must fail without any wait, the others after exactly
    // one.
    ASSERT_EQ(load.Waits(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(load.RowAtWait(0, 10), "The Ticker Symbol you entered did not Match any Symbol in the Master file");
      EXPECT_EQ(load.RowAtWait(0, 11), std::string(12, ' ') + "Please press enter to exit and then check your entries");
      EXPECT_EQ(load.Row(10), "");  // cleared after the key
    }
  }
}

// Unlike a damaged file, a field file without names does not return to the symbol prompt: the load
// throws ProgramEnd. No keys left shows that the message waited for its key first.
TEST(MetaStockReader, EmptyFieldFileEndsTheChartProgramAfterAKey) {
  FileSet files = test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(10))});
  files["F1.DOP"] = "no field names\r\n";
  MetaStockLoad load;
  load.Write("DATA\\", files);
  EXPECT_THROW(load.Read("F1.DOP", "{Enter}"), platform::ProgramEnd);
  EXPECT_EQ(load.KeysLeft(), 0u);
  EXPECT_EQ(load.RowAtWait(0, 1), "An Error has occurred in reading the DOP file");
  EXPECT_EQ(load.RowAtWait(0, 2), "Press any key to return to the system");
}

// The files are named DataPath + "\" + file, so a data path of a drive alone
// names them in the drive's root.
TEST(MetaStockReader, ADataPathOfADriveAloneNamesTheFilesInItsRoot) {
  FileSet files = test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(10))});
  // The index is cut short so that the load complains about it by its full name, which makes the
  // joined path visible in the message.
  files["master"].resize(30);
  MetaStockLoad load;
  platform::DriveMap drives;
  // Drive A is mapped to a folder inside the test directory, and the console's file service is
  // replaced before the read so that it knows the drive.
  drives.Map('A', load.dir.path() / "FLOPPY");
  load.console.files() = platform::Files(load.dir.path(), drives);
  load.settings.DataPath = "A:";
  load.Write("FLOPPY\\", files);
  load.Read("F1.DOP", "{Enter}");
  EXPECT_TRUE(load.LoadFailed);
  EXPECT_EQ(load.RowAtWait(0, 10), "PROBLEM - The file A:\\master can not be used");
}

// Each of the three files is removed in turn. A missing file leaves the loader as an error instead
// of setting LoadFailed, unlike the damaged ones in the next test.
TEST(MetaStockReader, MissingFilesRaiseFileNotFoundForTheChartProgramsHandler) {
  for (const char* missing : {"master", "F1.DAT", "F1.DOP"}) {
    FileSet files = test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(10))});
    files.erase(missing);
    MetaStockLoad load;
    load.Write("DATA\\", files);
    ExpectFileNotFound(load, "F1.DOP", missing);
  }
}

TEST(MetaStockReader, DamagedIndexOrDataFileIsReportedAndFailsTheLoad) {
  // Counts are written as two little-endian bytes and read as signed, so 0xFFFF gives -1 and
  // 0x8000 gives -32768. Only whole records count: 24 * 8 + 5 bytes hold 8 records of 24 bytes
  // with 5 bytes over, and the "xx" after the index does not make a second entry. Byte 53 + 4 lies
  // in entry 1, past the index's own first record.
  const DamageCase cases[] = {
      {"index shorter than its header", [](FileSet& f) { f["master"].resize(30); }, "master",
       "It ends inside record 1."},
      {"empty index", [](FileSet& f) { f["master"].clear(); }, "master", "It ends before record 1."},
      {"entry count beyond the index", [](FileSet& f) { test::PutBytes(f["master"], 0, test::LittleEndian(5, 2)); },
       "master", "It counts 5 entries but holds only 1."},
      {"last entry cut short", [](FileSet& f) { test::PutBytes(f["master"], 0, test::LittleEndian(2, 2)); f["master"] += "xx"; },
       "master", "It counts 2 entries but holds only 1."},
      {"negative entry count", [](FileSet& f) { test::PutBytes(f["master"], 0, test::LittleEndian(0xFFFF, 2)); },
       "master", "It counts -1 entries."},
      {"no fields", [](FileSet& f) { test::PutBytes(f["master"], 53 + 4, std::string(1, '\0')); }, "master",
       "Entry 1 has no data fields."},
      {"data file without its header", [](FileSet& f) { f["F1.DAT"].resize(10); }, "F1.DAT",
       "It ends inside record 1."},
      {"last record number beyond the file", [](FileSet& f) { f["F1.DAT"].resize(24 * 8 + 5); }, "F1.DAT",
       "Its last record number is 10 but it holds only 8 records."},
      {"last record number 0", [](FileSet& f) { test::PutBytes(f["F1.DAT"], 2, test::LittleEndian(0, 2)); },
       "F1.DAT", "Its last record number is 0."},
      {"negative last record number",
       [](FileSet& f) { test::PutBytes(f["F1.DAT"], 2, test::LittleEndian(0x8000, 2)); }, "F1.DAT",
       "Its last record number is -32768."},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The files are built anew for each case because the damage is done in place and would
    // otherwise add up.
    FileSet files = test::MetaStockDirectory({Security(1, "IBM", data::NumberedMetaStockRecords(10))});
    c.damage(files);
    MetaStockLoad load;
    load.Write("DATA\\", files);
    load.Read("F1.DOP", "{Enter}");
    ExpectUnusableFile(load, c.file, c.reason);
    EXPECT_EQ(load.RowAtWait(0, 12), std::string(12, ' ') + "Please press enter to exit and then check your entries");
  }
}

// Goes in through Load, which picks the reader by the extension, and expects the same nine bars as
// reading IBM.DOP directly. The Enter answers the lookup display.
TEST(MetaStockReader, LoaderSendsTheDopExtensionHere) {
  MetaStockLoad load;
  load.Write("DATA\\", ThreeSecurities());
  load.Load("IBM.DOP", "{Enter}");
  EXPECT_FALSE(load.LoadFailed);
  EXPECT_EQ(load.IssueName, test::Padded("ISSUE 7", 16));
  EXPECT_EQ(load.series.Count, 9);
  EXPECT_EQ(load.FileName, "IBM.DOP");
}

}  // namespace
}  // namespace kes::chart
