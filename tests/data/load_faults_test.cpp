// The load faults of the readers, as results: for files that cannot give a
// series, the reader says what kind of fault it is, which file and why,
// without a console.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "binary_fixtures.h"
#include "data/csi_reader.h"
#include "data/load_result.h"
#include "data/metastock_reader.h"
#include "data/price_loader.h"
#include "data/spread_series.h"
#include "fixture_writers.h"
#include "shared/errors.h"
#include "shared/settings.h"
#include "text_price_load.h"

namespace kes::data {
namespace {

// One row of the table: the settings, file name and text given to the reader, and the fault it
// must answer with. The text is a std::string because some rows build it at run time.
struct TextFaultCase {
  const char* what;
  const char* extension;
  const char* date_format;
  // The reasons count these letters: DOHLCVI makes 7 fields a line.
  const char* field_order;
  const char* file_name;
  std::string text;
  LoadFaultKind kind;
  // Compared as a whole. An empty string is a check too: the fault must then carry no reason.
  const char* reason;
};

// Joins the copies with nothing between them, so the line must bring its own line end. Zero times
// gives an empty text.
std::string Repeated(std::string_view line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += line;
  return text;
}

// Line numbers in the reasons start at 1 and include header lines: two header lines and one whole
// record put the short line at 4. Where a reason speaks of the header line, the count is that of
// its names: six items are too few for seven names and too many for five. In the rows that end
// early a blank line counts as one item: 7 + 1 + 7 = 15 items are two records of 7 and one item of
// record 3, and 1000 * 7 + 1 items end inside record 1001.
const TextFaultCase kTextFaults[] = {
    {"empty", "PRN", "I", "DCHLOVI", "IBM.PRN", "", LoadFaultKind::NoPriceLines, ""},
    {"one line", "PRN", "I", "DCHLOVI", "IBM.PRN", "921030 410 412 408 409 1 1\r\n", LoadFaultKind::NoPriceLines, ""},
    {"standard date without a dot", "TXT", "S", "DCHLOVI", "IBM", "10/30/92 1 2 3\r\n10/31/92 1 2 3\r\n",
     LoadFaultKind::NameWithoutDot, ""},
    {"six numbers a line for seven letters", "PRN", "I", "DOHLCVI", "IBM.PRN",
     Repeated("921030 410 412 408 409 1000\r\n", 500), LoadFaultKind::TooFewFields,
     "Line 1 holds 6 of the 7 fields of the field order DOHLCVI."},
    {"a six-column export in commas", "PRN", "S", "DOHLCVI", "IBM.PRN",
     Repeated("10/30/92,410,412,408,409,1000\r\n", 3), LoadFaultKind::TooFewFields,
     "Line 1 holds 6 of the 7 fields of the field order DOHLCVI."},
    {"a short line after header lines", "CSV", "I", "DOHLCVI", "IBM.CSV",
     "Date,Open,High,Low,Close,Volume,Interest\r\nfrom a service\r\n10/30/92,410,412,408,409,1000,5\r\n"
     "10/31/92,410,412\r\n",
     LoadFaultKind::TooFewFields, "Line 4 holds 3 of the 7 fields of the field order DOHLCVI."},
    {"a header line that names more columns than the lines hold", "CSV", "I", "DOHLCVI", "IBM.CSV",
     "Date,Open,High,Low,Close,Adj Close,Volume\r\n" + Repeated("2003-02-27,77.9,78.59,76.75,77.28,9927900\r\n", 500),
     LoadFaultKind::TooFewFields, "Line 2 holds 6 of the 7 fields its header line names."},
    {"a header line that names fewer columns than the lines hold, commas", "PRN", "S", "DOHLCVI", "IBM.PRN",
     "Date,Open,High,Low,Close\r\n" + Repeated("2003-02-27,77.9,78.59,76.75,77.28,9927900\r\n", 3),
     LoadFaultKind::TooManyFields, "Line 2 holds 6 fields, more than the 5 its header line names."},
    {"a header line that names fewer columns than the lines hold, header-line layout", "CSV", "I", "DOHLCVI",
     "IBM.CSV", "Date,Open,High,Low,Close\r\n" + Repeated("2003-02-27,77.9,78.59,76.75,77.28,9927900\r\n", 3),
     LoadFaultKind::TooManyFields, "Line 2 holds 6 fields, more than the 5 its header line names."},
    {"a header line that names fewer columns than the lines hold, number dates", "PRN", "I", "DOHLCVI", "IBM.PRN",
     "Date Open High Low Close\r\n" + Repeated("030227 77.9 78.59 76.75 77.28 9927900\r\n", 3),
     LoadFaultKind::TooManyFields, "Line 2 holds 6 fields, more than the 5 its header line names."},
    {"a header line alone", "PRN", "S", "DOHLCVI", "IBM.PRN", "Date,Open,High,Low,Close,Volume\r\n",
     LoadFaultKind::NoPriceLines, ""},
    {"a blank line inside a comma file", "PRN", "S", "DOHLCVI", "IBM.PRN",
     "10/30/92,410,412,408,409,1000,5\r\n\r\n10/31/92,410,412,408,409,1000,5\r\n", LoadFaultKind::EndsEarly,
     "It ends inside record 3."},
    {"a blank last line of a long comma file", "PRN", "S", "DOHLCVI", "IBM.PRN",
     Repeated("10/30/92,410,412,408,409,1000,5\r\n", 1000) + "\r\n", LoadFaultKind::EndsEarly,
     "It ends inside record 1001."},
};

TEST(TextFileFaults, SayWhatKindWhichFileAndWhy) {
  for (const TextFaultCase& c : kTextFaults) {
    SCOPED_TRACE(c.what);
    const Settings settings = TextSettings(c.extension, c.date_format, c.field_order);
    // The request carries the bare name and the full one. The folder makes them differ, so the
    // check of the fault's file shows that the full one is reported.
    const std::string full_name = std::string("DATA\\") + c.file_name;
    MemoryBytes bytes(c.text);
    const SeriesLoad load = ReadTextPriceFile(bytes, TextPriceRequest{c.file_name, full_name, settings});
    // A failed ASSERT leaves the test function, so an empty fault is not dereferenced below; the
    // remaining rows are then not run.
    ASSERT_TRUE(load.fault);
    EXPECT_EQ(load.fault->kind, c.kind);
    EXPECT_EQ(load.fault->file, full_name);
    EXPECT_EQ(load.fault->reason, c.reason);
  }
}

// The padding some files carry after their last line end is no record.
TEST(TextFileFaults, NulPaddingAfterTheLastLineIsNoRecord) {
  const Settings settings = TextSettings("PRN", "S", "DOHLCVI");
  // Built by count, since a plain literal would end at its first NUL. Unlike a blank line in a
  // comma file, these bytes do not start a further record, so the load has no fault and still
  // counts 3.
  const std::string text = Repeated("10/30/92,410,412,408,409,1000,5\r\n", 3) + std::string(100, '\0');
  MemoryBytes bytes(text);
  const SeriesLoad load = ReadTextPriceFile(bytes, TextPriceRequest{"IBM.PRN", "IBM.PRN", settings});
  EXPECT_FALSE(load.fault);
  EXPECT_EQ(load.series.Count, 3);
}

// Goes through the loader that opens the file itself, since the failure lies before any text is
// read. The fault then carries an error code besides its kind.
TEST(TextFileFaults, AFileThatCannotBeReadIsUnreadable) {
  const Settings settings = TextSettings("PRN", "I", "DCHLOVI");
  const platform::Files files("/", platform::DriveMap());
  const SeriesLoad load = LoadTextPriceFile(files, TextPriceRequest{"IBM.PRN", "NOWHERE\\IBM.PRN", settings});
  ASSERT_TRUE(load.fault);
  EXPECT_EQ(load.fault->kind, LoadFaultKind::Unreadable);
  EXPECT_EQ(load.fault->error, ErrorCode::PathNotFound);
  // The name comes back as it was requested, backslash included, not as a path of the host system.
  EXPECT_EQ(load.fault->file, "NOWHERE\\IBM.PRN");
}

// The second series has its own reader with stricter limits: 399 lines or records are a fault
// here, while the first reader loads 399 and keeps the last 399 of a longer file. In the row that
// ends inside a record, 7 + 3 numbers leave the second record with 3 of its 7.
TEST(SecondTextFileFaults, SayWhatKindWhichFileAndWhy) {
  const struct {
    const char* what;
    const char* date_format;
    std::string text;
    LoadFaultKind kind;
  } cases[] = {
      {"399 standard-date lines", "S", Repeated("10/30/92 1 2 3 4\r\n", 399), LoadFaultKind::TooManyLines},
      {"399 number-date records", "I", Repeated("921030 1 2 3 4 5 6\r\n", 399), LoadFaultKind::TooManyPoints},
      {"numbers that end inside a record", "I", "921030 1 2 3 4 5 6\r\n921031 1 2\r\n", LoadFaultKind::TooFewFields},
      {"comma items shifted by a blank line", "S", "10/30/92,1,2,3,4,5,6\r\n\r\n10/31/92,1,2,3,4,5,6\r\n",
       LoadFaultKind::EndsEarly},
      {"a header line that names fewer columns than a comma line holds", "S",
       "Date,Close,High,Low\r\n10/30/92,1,2,3,4,5,6\r\n", LoadFaultKind::TooManyFields},
      {"a header line that names fewer columns than a number line holds", "I",
       "Date Close High Low\r\n921030 1 2 3 4 5 6\r\n", LoadFaultKind::TooManyFields},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings settings = TextSettings("DC", c.date_format, "DCHLOVI");
    MemoryBytes bytes(c.text);
    const SeriesLoad load = ReadSecondTextFile(bytes, TextPriceRequest{"GM.DC", "GM.DC", settings});
    ASSERT_TRUE(load.fault);
    EXPECT_EQ(load.fault->kind, c.kind);
    EXPECT_EQ(load.fault->file, "GM.DC");
  }
  const platform::Files files("/", platform::DriveMap());
  const SeriesLoad missing = LoadSecondTextFile(
      files, TextPriceRequest{"GM.DC", "/nonexistent-kestrella-folder-GM.DC", TextSettings("DC", "I", "DCHLOVI")});
  ASSERT_TRUE(missing.fault);
  EXPECT_EQ(missing.fault->kind, LoadFaultKind::Unreadable);
}

// A whole directory in memory with one security, which the tests reach as F1. The dates run from 2
// to records + 1, so the loop adds exactly the number of records asked for.
test::FileSet OneSecurity(int records) {
  test::MetaStockSecurity security;
  security.entry.symbol = "IBM";
  security.entry.issue_name = "INTL BUS MACH";
  for (int j = 2; j <= records + 1; ++j) security.records.push_back({float(j), 10, 11, 9, 10.5f, 100});
  return test::MetaStockDirectory({security});
}

// Each damaged set starts as a good directory of ten records and has one file changed, so the
// fault can come only from that file.
TEST(MetaStockFaults, SayWhatKindWhichFileAndWhy) {
  test::FileSet no_fields = OneSecurity(10);
  // A line without a comma names no field, so the field file yields no column letters.
  no_fields["F1.DOP"] = "no field names\r\n";
  test::FileSet cut = OneSecurity(10);
  cut["F1.DAT"].resize(30);
  test::FileSet no_data = OneSecurity(10);
  no_data.erase("F1.DAT");
  // The expected file is the one to blame, not the one asked for: the index for a name it cannot
  // serve, the data file when that is short, cut or gone. Three records are too few to be served;
  // the reader's own tests load four.
  const struct {
    const char* name;
    test::FileSet files;
    LoadFaultKind kind;
    const char* file;
  } cases[] = {
      {"XYZ.DOP", OneSecurity(10), LoadFaultKind::NotInIndex, "MS\\master"},
      {"M7.DOP", OneSecurity(10), LoadFaultKind::Unserved, "MS\\master"},
      {"F1.DOP", OneSecurity(3), LoadFaultKind::Unserved, "MS\\F1.DAT"},
      {"F1.DOP", no_fields, LoadFaultKind::NoFieldNames, "MS\\F1.DOP"},
      {"F1.DOP", cut, LoadFaultKind::Damaged, "MS\\F1.DAT"},
      {"F1.DOP", no_data, LoadFaultKind::Unreadable, "MS\\F1.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MetaStockLoad read = ReadMetaStock(c.name, "MS", MemoryFiles(c.files));
    ASSERT_TRUE(read.load.fault);
    EXPECT_EQ(read.load.fault->kind, c.kind);
    EXPECT_EQ(read.load.fault->file, c.file);
    // These faults leave no bars behind, not even the whole records before a cut.
    EXPECT_EQ(read.load.series.Count, 0);
  }
}

// The exception among the faults: the bars are delivered with it. A caller that drops the series
// whenever a fault is set would lose them.
TEST(MetaStockFaults, MostlyZeroDataKeepsTheBars) {
  test::MetaStockSecurity security;
  security.entry.symbol = "IBM";
  // Open, low and close are 0 in each record; only the high and the volume hold a value.
  for (int j = 2; j <= 6; ++j) security.records.push_back({float(j), 0, 1, 0, 0, 100});
  const MetaStockLoad read = ReadMetaStock("F1.DOP", "MS", MemoryFiles(test::MetaStockDirectory({security})));
  ASSERT_TRUE(read.load.fault);
  EXPECT_EQ(read.load.fault->kind, LoadFaultKind::MostlyZeroData);
  EXPECT_EQ(read.load.series.Count, 5);
  ASSERT_TRUE(read.IssueName);
}

// Reading goes in two steps: the index lookup yields an entry, and the data reader takes that
// entry. A name the index does not serve is an outcome of the first step, not a fault; an index
// that cannot be read is a fault.
TEST(CsiFaults, TheIndexStepSaysWhereTheEntryIsOrWhyNot) {
  test::QMasterEntry stock;
  stock.kind = 'S';
  stock.stock = "IBM";
  const test::FileSet files{{"QMASTER", test::QMasterFile({stock, test::EndOfList()})},
                            {"F001.DTA", test::CsiDataFile({{920102, 0, 1, 2, 3, 4, 5, 6}, {920103, 0, 1, 2, 3, 4, 5, 6}})}};
  const struct {
    const char* name;
    // F002 asks for the second entry, which here is the end mark of the list, hence EndOfList.
    CsiIndexOutcome outcome;
  } cases[] = {{"IBM.DTA", CsiIndexOutcome::Found},
               {"F121.DTA", CsiIndexOutcome::Refused},
               {"F002.DTA", CsiIndexOutcome::EndOfList},
               {"A2B.DTA", CsiIndexOutcome::NotHere}};
  for (const auto& c : cases) {
    const CsiIndexResult index = LookInCsiIndex(MemoryFiles(files), "CSI", c.name);
    EXPECT_FALSE(index.fault) << c.name;
    EXPECT_EQ(index.outcome, c.outcome) << c.name;
  }
  const CsiIndexResult missing = LookInCsiIndex(MemoryFiles({}), "CSI", "IBM.DTA");
  ASSERT_TRUE(missing.fault);
  EXPECT_EQ(missing.fault->kind, LoadFaultKind::Unreadable);
  EXPECT_EQ(missing.fault->file, "CSI\\QMASTER");

  // The entry comes from the undamaged set. The cut touches only the data file, so the fault
  // belongs to the second step.
  const CsiIndexResult found = LookInCsiIndex(MemoryFiles(files), "CSI", "IBM.DTA");
  test::FileSet cut = files;
  // The fixture was given two days, yet the header counts 3 records; 40 bytes leave just one
  // whole.
  cut["F001.DTA"].resize(40);
  const SeriesLoad damaged = ReadCsiData(MemoryFiles(cut), "CSI", found.entry);
  ASSERT_TRUE(damaged.fault);
  EXPECT_EQ(damaged.fault->kind, LoadFaultKind::Damaged);
  EXPECT_EQ(damaged.fault->file, "CSI\\F001.DTA");
  EXPECT_EQ(damaged.fault->reason, "Its header counts 3 records but it holds only 1.");
}

}  // namespace
}  // namespace kes::data
