// Files as finance sites export them: a first line that names the columns,
// then the records. The line is no record, and its names are the field order
// of that file, whatever the settings' field order says; files without such
// a line, and the two header lines of files written for the header-line
// layout, read as they always did. Each file by the loader's reader and the
// spread's, with every line end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/price_loader.h"
#include "data/spread_series.h"
#include "text_price_load.h"

namespace kes::data {
namespace {

using Lines = std::vector<std::string>;

const char* const kAdjusted = "Date,Open,High,Low,Close,Adj Close,Volume";
const Lines kAdjustedRecords{"2003-02-27,77.9,78.59,76.75,77.28,76.01,9927900",
                             "2003-02-28,78.15,78.47,77,77.95,76.67,6556100",
                             "2003-03-03,78.6,79,77.12,77.33,76.06,6618300"};
const Bar kFirst{30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 1};
const Bar kSecond{30228, 77.95f, 78.47f, 77, 78.15f, 6556100, 1};
const Bar kThird{30303, 77.33f, 79, 77.12f, 78.6f, 6618300, 1};

Lines Joined(const char* header, const Lines& records) {
  Lines lines{header};
  lines.insert(lines.end(), records.begin(), records.end());
  return lines;
}

// The records with their commas as blanks.
Lines WithBlanks(Lines lines) {
  for (std::string& line : lines) std::replace(line.begin(), line.end(), ',', ' ');
  return lines;
}

struct HeaderCase {
  const char* name;
  const char* extension;
  const char* date_format;
  const char* field_order;  // the settings'
  Lines lines;
  int count;
  std::vector<Bar> bars;  // slots 1..
};

const HeaderCase kCases[] = {
    // The default field order would read these files wrong or run out of
    // items; the header line's names read them.
    {"an export with an adjusted close, header-line layout", "CSV", "I", "DCHLOVI", Joined(kAdjusted, kAdjustedRecords),
     3, {kFirst, kSecond, kThird}},
    {"an export with an adjusted close, standard dates with commas", "PRN", "S", "DCHLOVI",
     Joined(kAdjusted, kAdjustedRecords), 3, {kFirst, kSecond, kThird}},
    {"an export with an adjusted close, standard dates with blanks", "PRN", "S", "DCHLOVI",
     WithBlanks(Joined("Date Open High Low Close Adj Close Volume", kAdjustedRecords)), 3, {kFirst, kSecond, kThird}},
    {"an adjusted close without a close is the close", "CSV", "I", "DCHLOVI",
     {"Date,Open,High,Low,Adj Close,Volume", "2003-02-27,77.9,78.59,76.75,77.28,9927900"}, 1, {kFirst}},
    {"six columns for a field order of seven", "CSV", "I", "DOHLCVI",
     {"Date,Open,High,Low,Close,Volume", "2003-02-27,77.9,78.59,76.75,77.28,9927900",
      "2003-02-28,78.15,78.47,77,77.95,6556100"},
     2, {kFirst, kSecond}},
    {"seven columns with the open interest", "PRN", "S", "DOHLCV",
     {"Date,Open,High,Low,Close,Volume,Open Interest", "2003-02-27,77.9,78.59,76.75,77.28,9927900,5123",
      "2003-02-28,78.15,78.47,77,77.95,6556100,0"},
     2, {{30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 5123}, kSecond}},
    {"the open interest as OI, between blanks", "PRN", "S", "DOHLCV",
     {"Date  Open High Low Close Volume OI", "2003-02-27 77.9 78.59 76.75 77.28 9927900 5123"}, 1,
     {{30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 5123}}},
    {"the open interest in two words, between blanks", "PRN", "S", "DOHLCV",
     {"Date Open High Low Close Volume Open Interest", "2003-02-27 77.9 78.59 76.75 77.28 9927900 5123"}, 1,
     {{30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 5123}}},
    {"names in any case and in double quotes", "CSV", "I", "DCHLOVI",
     {"\"DATE\",\"open\",\"High\",\"LOW\",\"close\",\"Volume\"", "\"2003-02-27\",77.9,78.59,76.75,77.28,9927900"}, 1,
     {kFirst}},
    {"a byte order mark before the names", "PRN", "S", "DCHLOVI",
     {"\xEF\xBB\xBF" "Date,Open,High,Low,Close,Volume", "2003-02-27,77.9,78.59,76.75,77.28,9927900"}, 1, {kFirst}},
    {"names it does not know are skipped", "PRN", "S", "DCHLOVI",
     {"Date,Symbol,Open,High,Low,Close,Volume,Change %", "2003-02-27,XYZ,77.9,78.59,76.75,77.28,9927900,+1.2%"}, 1,
     {kFirst}},
    {"dates of every form in one file", "CSV", "I", "DCHLOVI",
     {"Date,Open,High,Low,Close,Volume", "2/27/03,77.9,78.59,76.75,77.28,9927900",
      "02/28/2003,78.15,78.47,77,77.95,6556100", "2003.03.03,78.6,79,77.12,77.33,6618300"},
     3, {kFirst, kSecond, kThird}},
    {"number dates under names between blanks", "PRN", "I", "DCHLOVI",
     {"Date Open High Low Close Volume", "030227 77.9 78.59 76.75 77.28 9927900",
      "030228 78.15 78.47 77 77.95 6556100"},
     2, {kFirst, kSecond}},
    // A header line's commas do not make the records comma-separated.
    {"names with commas over records with blanks", "PRN", "S", "DCHLOVI",
     {"Date,Open,High,Low,Close,Volume", "2003-02-27 77.9 78.59 76.75 77.28 9927900"}, 1, {kFirst}},
    {"a header line and one record", "PRN", "S", "DCHLOVI",
     {"Date,Open,High,Low,Close,Volume", "2003-02-27,77.9,78.59,76.75,77.28,9927900"}, 1, {kFirst}},
    // Files written for the header-line layout: two lines are no records,
    // and the settings' field order reads them.
    {"the demo's two header lines", "CSV", "I", "DOHLCVI",
     {"KESTRELLA demo data", "Date,Open,High,Low,Close,Volume,OpenInterest",
      "02/27/03,77.9,78.59,76.75,77.28,9927900,0", "02/28/03,78.15,78.47,77,77.95,6556100,0"},
     2, {kFirst, kSecond}},
    {"names, then a line that is no record", "CSV", "I", "DOHLCV",
     {"Date,Close,High,Low,Open,Volume", "from a service", "02/27/03,77.9,78.59,76.75,77.28,9927900"}, 1, {kFirst}},
    {"names in both header lines", "CSV", "I", "DOHLCV",
     {"Date,Close,High,Low,Open,Volume", "Date,Close,High,Low,Open,Volume", "02/27/03,77.9,78.59,76.75,77.28,9927900"},
     1, {kFirst}},
};

struct Reader {
  const char* name;
  SeriesLoad (*read)(ByteSource&, const TextPriceRequest&);
  // The spread's readers leave out the volume and interest of blank-separated
  // records and their repairs: only the date and the prices are compared.
  bool prices_only;
};
const Reader kReaders[] = {{"loader", ReadTextPriceFile, false}, {"spread", ReadSecondTextFile, true}};

TEST(HeaderLines, NameTheFieldsOfTheirFileAndAreNoRecord) {
  for (const HeaderCase& c : kCases) {
    const Settings settings = TextSettings(c.extension, c.date_format, c.field_order);
    const std::string file_name = std::string("IBM.") + c.extension;
    for (const LineEnd& line_end : kLineEnds) {
      for (const Reader& reader : kReaders) {
        SCOPED_TRACE(std::string(c.name) + ", " + line_end.name + ", " + reader.name);
        const std::string text = JoinLines(c.lines, line_end.text);
        MemoryBytes bytes(text);
        const SeriesLoad load = reader.read(bytes, TextPriceRequest{file_name, file_name, settings});
        ASSERT_FALSE(load.fault) << load.fault->reason;
        ASSERT_EQ(load.series.Count, c.count);
        for (int slot = 1; slot <= c.count; ++slot) {
          Bar expected = c.bars[static_cast<std::size_t>(slot - 1)];
          Bar loaded = BarAt(load.series, slot);
          if (reader.prices_only) {
            expected.Volume = expected.OpenInterest = loaded.Volume = loaded.OpenInterest = 0;
          }
          EXPECT_EQ(loaded, expected) << "slot " << slot;
        }
      }
    }
  }
}

// A header line is no record for the slot rule: of 1000 records after it,
// the last 399 are kept, in every layout.
TEST(HeaderLines, TheLast399RecordsAfterTheLineAreKept) {
  const struct {
    const char* extension;
    const char* date_format;
    const char* header;
    char separator;
  } layouts[] = {
      {"CSV", "I", "Date,Close,High,Low,Open,Volume", ','},
      {"PRN", "S", "Date,Close,High,Low,Open,Volume", ','},
      {"PRN", "S", "Date Close High Low Open Volume", ' '},
      {"PRN", "I", "Date Close High Low Open Volume", ' '},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(std::string(layout.extension) + " " + layout.date_format + " " + layout.header);
    Lines lines{layout.header};
    for (int k = 1; k <= 1000; ++k) {
      const std::string date = layout.date_format == std::string("I") ? std::to_string(900000 + k) : "1/1/90";
      std::string line = date;
      for (int value : {k, k + 1, k - 1, k, 10 * k}) line.append(1, layout.separator).append(std::to_string(value));
      lines.push_back(line);
    }
    const std::string text = JoinLines(lines, "\r\n");
    MemoryBytes bytes(text);
    const Settings settings = TextSettings(layout.extension, layout.date_format, "DOHLCVI");
    const SeriesLoad load = ReadTextPriceFile(bytes, TextPriceRequest{"IBM.PRN", "IBM.PRN", settings});
    ASSERT_FALSE(load.fault);
    ASSERT_EQ(load.series.Count, 399);
    EXPECT_EQ(load.series.Close[1], 602);
    EXPECT_EQ(load.series.Close[399], 1000);
    EXPECT_EQ(load.series.Volume[399], 10000);
    EXPECT_EQ(load.series.Close[400], 0);
  }
}

}  // namespace
}  // namespace kes::data
