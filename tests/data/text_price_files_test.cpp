// The three text readers over small files, each file tried with CR LF, LF
// alone and CR alone as its line ends.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "text_price_load.h"

namespace kes::data {
namespace {

using Lines = std::vector<std::string>;

// What line k of NumberedLines holds.
Bar NumberedBar(int k) {
  const auto f = static_cast<float>(k);
  // The order is that of Bar, with the close before the open, and the values must match what
  // NumberedLines writes in line k: for k = 602 they are 602, 602.5, 603, 601, 602, 6020 and
  // 12040. Floats hold these exactly for the line numbers used here, so they can be compared with
  // ==.
  return Bar{f, f + 0.5f, f + 1, f - 1, f, 10 * f, 20 * f};
}

// Takes the list by value, so the caller gets a changed copy. The number counts from 1 and must
// lie within the list, since nothing checks it: 2 replaces lines[1].
Lines WithLine(Lines lines, int number, std::string line) {
  lines[static_cast<std::size_t>(number - 1)] = std::move(line);
  return lines;
}

constexpr Bar kEmpty{};

struct FileCase {
  const char* name;
  const char* extension;
  const char* date_format;
  const char* field_order;
  const char* data_dir;
  const char* file_name;
  Lines lines;
  // The records the series must count, which can differ from the lines written: the long files
  // stop at 399, and a blank line between two records counts as one. The header lines of a CSV
  // file and a blank line at the end do not count.
  int count;
  // Only the slots named here are compared, so a row can leave out those its rule does not
  // concern. Records start at slot 1.
  std::vector<std::pair<int, Bar>> bars;  // slot and what it must hold
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

const FileCase kNumberDateCases[] = {
    {"Keeps1000LinesFrom602", "PRN", "I", "DCHLOVI", "", "LONG.PRN", NumberedLines(1000), 399,
     {{0, kEmpty}, {1, NumberedBar(602)}, {399, NumberedBar(1000)}, {400, kEmpty}}},
    {"Keeps398LinesWhole", "PRN", "I", "DCHLOVI", "", "LONG.PRN", NumberedLines(398), 398,
     {{1, NumberedBar(1)}, {398, NumberedBar(398)}, {399, kEmpty}}},
    {"Keeps399LinesWhole", "PRN", "I", "DCHLOVI", "", "LONG.PRN", NumberedLines(399), 399,
     {{1, NumberedBar(1)}, {399, NumberedBar(399)}, {400, kEmpty}}},
    {"Keeps400LinesFrom2", "PRN", "I", "DCHLOVI", "", "LONG.PRN", NumberedLines(400), 399,
     {{0, kEmpty}, {1, NumberedBar(2)}, {399, NumberedBar(400)}, {400, kEmpty}}},
    {"FirstKeptLineWithoutPricesCopiesZeros", "PRN", "I", "DCHLOVI", "", "LONG.PRN",
     WithLine(NumberedLines(400), 2, "2 0 0 5 5 7 8"), 399, {{1, {2, 0, 0, 0, 0, 0, 0}}, {2, NumberedBar(3)}}},
    {"FirstLineWithoutPricesCopiesZeros", "PRN", "I", "DCHLOVI", "", "IBM.PRN", {"1 0 0 5 5 7 8", "2 10 11 9 10 1 1"}, 2,
     {{1, {1, 0, 0, 0, 0, 0, 0}}, {2, {2, 10, 11, 9, 10, 1, 1}}}},
    {"RecordIsTheNextNumbersWhereverLinesBreak", "PRN", "I", "DCHLOVI", "", "IBM.PRN",
     {"1 2 3 4 5 6", "7 8 9 10 11 12 13 14"}, 2, {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {8, 9, 10, 11, 12, 13, 14}}}},
    {"CommasSeparateNumbersAndTextIsZero", "PRN", "I", "DCHLOVI", "", "IBM.PRN",
     {"921030,410.5,412,408,409,12345,0", "921102 abc 412 408 409 5 6"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}, {2, {921102, 0, 412, 408, 409, 5, 6}}}},
    {"PlainFillsOpenVolumeAndInterest", "PRN", "I", "DCHLOVI", "", "SP_U.PRN",
     {"921030 410 412 408 0 0 0", "921102 420 425 415 0 3 4"}, 2,
     {{1, {921030, 410, 412, 408, 410, 1, 1}}, {2, {921102, 420, 425, 415, 415, 3, 4}}}},
    {"FirstMissingOpenIsTheCloseUnlimited", "PRN", "I", "DCHLOVI", "", "IBM.PRN",
     {"921030 415 412 408 0 1 1", "921102 420 425 415 0 1 1"}, 2, {{1, {921030, 415, 412, 408, 415, 1, 1}}}},
    {"DcFileHoldsTheVolumeInTheOpenField", "DC", "I", "DCHLOVI", "", "IBM.DC",
     {"921030 410.5 412 408 12345 0 0", "921102 420 425 415 2000 0 0", "921103 400 405 398 100 0 9"}, 3,
     {{1, {921030, 410.5, 412, 408, 410.5, 12345, 1}},
      {2, {921102, 420, 425, 415, 415, 2000, 1}},
      {3, {921103, 400, 405, 398, 405, 100, 1}}}},
    {"AscIndexFillsMissingPrices", "ASC", "I", "DCHLOVI", "", "$SPX.ASC",
     {"921030 0 0 0 0 0 0", "921102 410 0 0 0 0 0", "921103 0 0 0 0 5 6", "921104 420 425 415 418 7 8"}, 4,
     {{1, {921030, 1, 1, 1, 1, 1, 1}},
      {2, {921102, 410, 410, 410, 410, 1, 1}},
      {3, {921103, 410, 410, 410, 410, 5, 6}},
      {4, {921104, 420, 425, 415, 418, 7, 8}}}},
    {"AdvanceCountIsOnePrice", "ASC", "I", "DCHLOVI", "", "$ADVCO.ASC",
     {"921030 1500 1600 1400 1450 0 0", "921102 1510 1610 1410 1460 3 4"}, 2,
     {{1, {921030, 1500, 1500, 1500, 1500, 1, 1}}, {2, {921102, 1510, 1510, 1510, 1510, 3, 4}}}},
    {"DcIndexTakesVolumeFromOpen", "DC", "I", "DCHLOVI", "", "$SPX.DC",
     {"921030 410 412 408 5000 0 0", "921102 420 425 418 0 0 0", "921103 430 0 0 7000 0 0", "921104 0 0 0 0 0 0"}, 4,
     {{1, {921030, 410, 412, 408, 410, 5000, 1}},
      {2, {921102, 420, 425, 418, 418, 1, 1}},
      {3, {921103, 430, 430, 430, 430, 7000, 1}},
      {4, {921104, 430, 430, 430, 430, 7000, 1}}}},
    {"OtherIndexOnlyClampsTheOpen", "PRN", "I", "DCHLOVI", "", "$SPX.PRN",
     {"921030 410 412 408 415 0 0", "921102 420 425 415 410 0 0"}, 2,
     {{1, {921030, 410, 412, 408, 412, 0, 0}}, {2, {921102, 420, 425, 415, 415, 0, 0}}}},
    {"ContractOnlyRepeats", "DC", "I", "DCHLOVI", "", "SP_U.DC", {"921030 410 412 408 0 0 0", "921102 0 0 1 2 3 4"}, 2,
     {{1, {921030, 410, 412, 408, 0, 0, 0}}, {2, {921102, 410, 412, 408, 0, 0, 0}}}},
    {"HyphenFillsFromTheClose", "DC", "I", "DCHLOVI", "", "SP-U.DC",
     {"921030 410 0 0 0 0 0", "921102 0 5 5 5 5 5", "921103 101.16 102 101 0 3 4"}, 3,
     {{1, {921030, 410, 410, 410, 410, 1, 1}},
      {2, {921102, 410, 410, 410, 410, 1, 1}},
      {3, {921103, 101.16f, 102, 101, 102, 3, 4}}}},
    {"HyphenIn32nds", "DC", "I", "DCHLOVI", "BONDS.RE\\", "TRH-Z.DC",
     {"921030 101.16 101.24 100.08 101.04 100 200", "921102 101 0 0 0 0 0"}, 2,
     {{1, {921030, 101.5, 101.75, 100.25, 101.125, 100, 200}}, {2, {921102, 101, 101, 101, 101, 1, 1}}}},
    {"HyphenOtherNameNotIn32nds", "DC", "I", "DCHLOVI", "BONDS.RE\\", "SPH-Z.DC",
     {"921030 101.16 101.24 100.08 101.04 100 200", "921102 101 102 100 101 1 1"}, 2,
     {{1, {921030, 101.16f, 101.24f, 100.08f, 101.04f, 100, 200}}}},
    {"HyphenOutsideReDirectoryNotIn32nds", "DC", "I", "DCHLOVI", "BONDS\\", "TRH-Z.DC",
     {"921030 101.16 101.24 100.08 101.04 100 200", "921102 101 102 100 101 1 1"}, 2,
     {{1, {921030, 101.16f, 101.24f, 100.08f, 101.04f, 100, 200}}}},
    {"DigitFillsOpenThenRepeats", "DC", "I", "DCHLOVI", "", "SP3.DC",
     {"921030 410 412 408 0 0 0", "921102 0 0 0 0 0 0"}, 2,
     {{1, {921030, 410, 412, 408, 410, 0, 0}}, {2, {921102, 410, 412, 408, 410, 0, 0}}}},
    {"MoneyFundRepeatsTheWholeBar", "DC", "I", "DCHLOVI", "", "ABCXX.DC",
     {"921030 0 0 0 0 5 6", "921102 1.5 0 0 0 7 8", "921103 0 0 0 0 9 9"}, 3,
     {{1, {921030, 0, 0, 0, 0, 5, 6}},
      {2, {921102, 1.5, 1.5, 1.5, 1.5, 7, 8}},
      {3, {921103, 1.5, 1.5, 1.5, 1.5, 7, 8}}}},
    {"FundRepeatsThePricesOnly", "DC", "I", "DCHLOVI", "", "ABCDX.DC",
     {"921030 0 0 0 0 5 6", "921102 12 13 11 12 7 8", "921103 0 0 0 0 9 10"}, 3,
     {{1, {921030, 0, 0, 0, 0, 5, 6}},
      {2, {921102, 12, 12, 12, 12, 7, 8}},
      {3, {921103, 12, 12, 12, 12, 9, 10}}}},
    {"FourLetterNameEndingInXIsPlain", "DC", "I", "DCHLOVI", "", "ABCX.DC", {"921030 12 13 11 500 0 0", "921102 12 13 11 500 0 0"},
     2, {{1, {921030, 12, 13, 11, 12, 500, 1}}}},
};

// A date in text becomes a number with the year first, so 10/30/92 gives 921030 and 02/27/03 gives
// 30227. With T second in a comma-separated TXT file, a time such as 14:35 makes the number from
// day and time, 301435, while 9:35 leaves the date as it was. A field that a short line does not
// reach keeps the value of the line before, but an empty field is zero. CSV rows need two lines
// ahead of the first record, whatever those hold.
const FileCase kStandardDateCases[] = {
    {"Blanks", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", "11/02/92   411  413 409 410 100 5"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}, {2, {921102, 411, 413, 409, 410, 100, 5}}}},
    {"Commas", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92,410.5,412,408,409,12345,0", "\"11/02/92\", 411,413,409,410,100,5"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}, {2, {921102, 411, 413, 409, 410, 100, 5}}}},
    {"BlankLineInsideLeavesZerosAndAtTheEndIsNotCounted", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", "", "11/02/92 411 413 409 0 0 5", ""}, 3,
     {{2, kEmpty}, {3, {921102, 411, 413, 409, 409, 1, 5}}, {4, kEmpty}}},
    {"LineStartingWithABlankIsSkipped", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", " 10/31/92 411 413 409 410 100 1", "11/02/92 411 413 409 410 100 5"}, 3,
     {{2, kEmpty}, {3, {921102, 411, 413, 409, 410, 100, 5}}}},
    {"ShortLineKeepsTheFieldsOfTheLineBefore", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", "11/02/92 415"}, 2, {{2, {921102, 415, 412, 408, 409, 12345, 1}}}},
    {"TrailingBlankEmptiesTheFieldAfter", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", "11/02/92 415 "}, 2, {{2, {921102, 415, 0, 408, 409, 12345, 1}}}},
    {"StandardDateRepeatsABarWithoutPrices", "TXT", "S", "DCHLOVI", "", "IBM.TXT",
     {"10/30/92 410.5 412 408 409 12345 0", "11/02/92 0 0 0 0 0 0"}, 2,
     {{2, {921102, 410.5, 412, 408, 409, 12345, 1}}}},
    {"IntradayTimeMakesTheDate", "TXT", "S", "DTCHLOVI", "", "IBM.TXT",
     {"10/30/92,14:35,410.5,412,408,409,12345,0", "10/30/92,14:40,411,413,409,410,100,5"}, 2,
     {{1, {301435, 410.5, 412, 408, 409, 12345, 1}}, {2, {301440, 411, 413, 409, 410, 100, 5}}}},
    {"ShortTimeLeavesTheDate", "TXT", "S", "DTCHLOVI", "", "IBM.TXT",
     {"10/30/92,9:35,410.5,412,408,409,12345,0", "10/30/92,9:40,411,413,409,410,100,5"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}}},
    {"TimeRuleNeedsTheTimeSecond", "TXT", "S", "DCHLOVIT", "", "IBM.TXT",
     {"10/30/92,410.5,412,408,409,12345,0,14:35", "10/30/92,411,413,409,410,100,5,14:40"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}}},
    {"TimeBetweenBlanksIsSkipped", "TXT", "S", "DTCHLOVI", "", "IBM.TXT",
     {"10/30/92 14:35 410.5 412 408 409 12345 0", "10/30/92 14:40 411 413 409 410 100 5"}, 2,
     {{1, {921030, 410.5, 412, 408, 409, 12345, 1}}}},
    {"HeaderLinesOfCsvAreSkipped", "CSV", "S", "DOHLCV", "", "IBM.CSV",
     {"Date,Open,High,Low,Close,Volume", "Prices of one stock", "02/27/03,77.9,78.59,76.75,77.28,9927900",
      "02/28/03,78.15,78.47,77,77.95,6556100", "03/03/03,0,79,77.5,78,0"},
     3,
     {{1, {30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 1}},
      {2, {30228, 77.95f, 78.47f, 77, 78.15f, 6556100, 1}},
      {3, {30303, 78, 79, 77.5, 77.95f, 1, 1}}}},
    {"CsvHasNoTimeRule", "CSV", "I", "DTOHLCV", "", "IBM.CSV",
     {"Date,Time,Open,High,Low,Close,Volume", "", "02/27/03,14:35,77.9,78.59,76.75,77.28,9927900"}, 1,
     {{1, {30227, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 1}}}},
    {"CsvRepeatsABarWithoutPrices", "CSV", "I", "DOHLCV", "", "IBM.CSV",
     {"Date,Open,High,Low,Close,Volume", "", "02/27/03,77.9,78.59,76.75,77.28,9927900", "02/28/03,0,0,0,0,0"}, 2,
     {{2, {30228, 77.28f, 78.59f, 76.75f, 77.9f, 9927900, 1}}}},
    {"CsvOfHeaderLinesOnlyIsEmpty", "CSV", "I", "DOHLCV", "", "IBM.CSV", {"Date,Open,High,Low,Close,Volume", ""}, 0,
     {{1, kEmpty}}},
};

// Runs each pair of a file and a line end as a test of its own. The expected bars belong to the
// file alone, so a line end that changed the result would fail.
class TextPriceFiles : public testing::TestWithParam<std::tuple<FileCase, LineEnd>> {};

TEST_P(TextPriceFiles, LoadTheBarsTheirRulesGive) {
  const auto& [c, line_end] = GetParam();
  TextPriceLoad load;
  // JoinLines ends the last line too, so no row here covers a file that stops without a line end;
  // LastLine does that. The file must be written before Load, under the same directory and name.
  load.Write(c.data_dir, c.file_name, JoinLines(c.lines, line_end.text));
  const SeriesLoad read = load.Load(TextSettings(c.extension, c.date_format, c.field_order), c.data_dir, c.file_name);
  // A fault ends the test here, before the series is looked at. A wrong count below does not, so
  // the bars are still compared and show which slots moved.
  ASSERT_FALSE(read.fault);
  EXPECT_EQ(read.series.Count, c.count);
  // Bars are equal only if all seven floats are, with no tolerance, so the text 101.16 must be
  // read as the same float that 101.16f gives.
  for (const auto& [slot, bar] : c.bars) EXPECT_EQ(BarAt(read.series, slot), bar) << "slot " << slot;
}

// Joins both names, as in Blanks_CRLF. GoogleTest takes letters, digits and underscores here and
// needs each name to be unique within an instantiation, so two rows of one table must not share a
// name.
std::string CaseName(const testing::TestParamInfo<std::tuple<FileCase, LineEnd>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(NumberDate, TextPriceFiles,
                         testing::Combine(testing::ValuesIn(kNumberDateCases), testing::ValuesIn(kLineEnds)), CaseName);
// Combine makes every pair: 15 rows with 3 line ends give 45 tests, and a new row is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(DateText, TextPriceFiles,
                         testing::Combine(testing::ValuesIn(kStandardDateCases), testing::ValuesIn(kLineEnds)),
                         CaseName);

// A last line without a line end is a record like the others, in every
// layout and with every line end.
class LastLine : public testing::TestWithParam<LineEnd> {};

TEST_P(LastLine, WithoutALineEndIsARecord) {
  const std::string line_end = GetParam().text;
  const struct {
    const char* extension;
    const char* date_format;
    const char* field_order;
    std::vector<std::string> lines;
    // What slot 3 must hold, the record of the line without a line end. Its values are all above
    // zero and its open lies between low and high, so it is expected just as written.
    Bar last;
  } cases[] = {
      {"PRN", "I", "DCHLOVI", {"921030 410 412 408 409 1 1", "921102 420 425 415 416 1 1", "921103 421 426 416 417 2 3"},
       {921103, 421, 426, 416, 417, 2, 3}},
      {"TXT", "S", "DCHLOVI", {"10/30/92 410 412 408 409 1 1", "11/02/92 420 425 415 416 1 1", "11/03/92 421 426 416 417 2 3"},
       {921103, 421, 426, 416, 417, 2, 3}},
      {"TXT", "S", "DCHLOVI", {"10/30/92,410,412,408,409,1,1", "11/02/92,420,425,415,416,1,1", "11/03/92,421,426,416,417,2,3"},
       {921103, 421, 426, 416, 417, 2, 3}},
      {"CSV", "I", "DCHLOVI", {"h", "h", "10/30/92,410,412,408,409,1,1", "11/02/92,420,425,415,416,1,1", "11/03/92,421,426,416,417,2,3"},
       {921103, 421, 426, 416, 417, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[2]);
    TextPriceLoad load;
    std::string text = JoinLines(c.lines, line_end);
    // Cuts off just the line end that JoinLines put after the last line: two bytes for CR LF, so
    // that no lone CR is left to end the line.
    text.resize(text.size() - line_end.size());
    load.Write("", std::string("IBM.") + c.extension, text);
    const SeriesLoad read =
        load.Load(TextSettings(c.extension, c.date_format, c.field_order), "", std::string("IBM.") + c.extension);
    ASSERT_FALSE(read.fault);
    // Three in the CSV case as well, whose five lines start with two header lines. A reader that
    // dropped the unended line would give 2.
    EXPECT_EQ(read.series.Count, 3);
    EXPECT_EQ(BarAt(read.series, 3), c.last);
  }
}

// The parameter here is a LineEnd and not a tuple, so CaseName does not fit; the names are plain
// CRLF, LF and CR.
INSTANTIATE_TEST_SUITE_P(LineEnds, LastLine, testing::ValuesIn(kLineEnds),
                         [](const testing::TestParamInfo<LineEnd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kes::data
