/*
 * Checks the text formats of four small records by writing them with a Format function and reading
 * them back with its Parse partner. Values are known by their position alone, so a lost or extra
 * separator moves what comes after it. The readers are lenient: what is missing keeps its default,
 * and padding or anything after Ctrl+Z is no value. Entries of the symbol key and directory lists
 * count from 1.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shared/directory_list.h"
#include "shared/screen_file.h"
#include "shared/settings.h"
#include "shared/symbol_keys.h"

namespace kes {
namespace {

// A number has a sign place, blank when it is not negative. The four empty places at the end are
// DataPath, BackupPath, ReservedText and DailyPath, whose commas are written even when there is no
// text.
constexpr std::string_view kDefaultSettingsLine = " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n";

TEST(SettingsFile, DefaultsMakeTheDefaultLine) { EXPECT_EQ(FormatSettings(Settings{}), kDefaultSettingsLine); }

TEST(SettingsFile, ReadsWhatItWrites) {
  Settings s;
  // These values differ from the defaults, so a parser that merely returned a fresh Settings would
  // fail.
  s.MovingAverage = 9;
  s.MacdLag = -3;
  s.DataPath = "C:\\DATA";
  s.DailyPath = "C:\\DAILY";
  s.DataExtension = "PRN";
  const std::string line = FormatSettings(s);
  EXPECT_NE(line.find(",-3,"), std::string::npos) << "a negative number has its sign and no blank";
  EXPECT_EQ(ParseSettings(line), s);
  std::string lf = line;
  lf.erase(lf.size() - 2, 1);  // LF alone
  EXPECT_EQ(ParseSettings(lf), s);
}

TEST(SettingsFile, TheReservedTextIsReadButAlwaysWrittenEmpty) {
  const Settings read = ParseSettings(" 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,C:\\DATA,A:,KEPT,D:\r\n");
  EXPECT_EQ(read.ReservedText, "KEPT");
  EXPECT_EQ(read.DailyPath, "D:");
  // The text goes but its comma stays; without it D: would be read back as the reserved text.
  EXPECT_EQ(FormatSettings(read), " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,C:\\DATA,A:,,D:\r\n");
}

// Texts are written without quotes, so a comma inside a path can't be told from a separator. A
// path has to be free of commas to survive the round trip.
TEST(SettingsFile, CommaInAPathShiftsTheFieldsAfterIt) {
  Settings s;
  s.DataPath = "C:\\A,B";
  const Settings read = ParseSettings(FormatSettings(s));
  EXPECT_EQ(read.DataPath, "C:\\A");
  EXPECT_EQ(read.BackupPath, "B");
}

// The two records that never quote their texts: a double quote typed into a
// path is part of it, and the fields after it keep their places.
TEST(SharedFiles, ATextWithADoubleQuoteReadsBackAsWritten) {
  Settings s;
  // A lone quote is the hard case: a reader that took it as an opening quote would swallow the
  // commas after it.
  s.DataPath = "\"A";
  s.BackupPath = "A:\\OLD";
  s.DailyPath = "\"DAILY\"";
  const Settings settings = ParseSettings(FormatSettings(s));
  EXPECT_EQ(settings.DataPath, s.DataPath);
  EXPECT_EQ(settings.BackupPath, s.BackupPath);
  EXPECT_EQ(settings.DailyPath, s.DailyPath);

  DirectoryList list;
  list.entry[1] = {"CSV", "\"\\", "DOHLCVI"};
  list.entry[2] = {"DC", "DATA\\", "DCHLOVI"};
  const DirectoryList read = ParseDirectoryList(FormatDirectoryList(list));
  EXPECT_EQ(read.entry[1], list.entry[1]);
  EXPECT_EQ(read.entry[2], list.entry[2]);
}

// A value too large is held at 32767 instead of wrapping or being refused, and 7.5 is rounded to
// 8, not cut to 7. The fields the line doesn't reach keep their defaults, as does the whole record
// for an empty file.
TEST(SettingsFile, ShortOrDamagedFileKeepsDefaultsAndRange) {
  const Settings read = ParseSettings(" 20,S, 99999");
  EXPECT_EQ(read.MovingAverage, 20);
  EXPECT_EQ(read.MovingAverageType, "S");
  EXPECT_EQ(read.MacdLag, 32767);
  EXPECT_EQ(read.MacdLongMa, 21);
  EXPECT_EQ(read.FieldOrder, "DCHLOVI");
  EXPECT_EQ(ParseSettings(" 7.5,M").MovingAverage, 8);
  EXPECT_EQ(ParseSettings(""), Settings{});
}

TEST(ScreenFile, DefaultLineHasSeventyThreeCharactersInPrintZones) {
  const std::string line = FormatScreenFile(ScreenFile{});
  // ASSERT, because substr throws when its start lies beyond the end of a shorter line. The size
  // comes from five zones of 14 columns, the 3 characters of the last value and the line end: 70 +
  // 3 + 2 = 75.
  ASSERT_EQ(line.size(), 75u);
  EXPECT_EQ(line.substr(73), "\r\n");
  const struct {
    std::size_t start;
    const char* value;
  } zones[] = {{0, " 12 "}, {14, " 3 "}, {28, " 15 "}, {42, " 10 "}, {56, " 0 "}, {70, " 0 "}};
  for (const auto& zone : zones) EXPECT_EQ(line.substr(zone.start, std::strlen(zone.value)), zone.value);
  // The first value takes 4 columns, so 10 blanks fill its zone up to 14.
  EXPECT_EQ(line.substr(4, 10), std::string(10, ' '));
}

TEST(ScreenFile, NegativeValuesAndRoundTrip) {
  ScreenFile v{1, 2, 3, 4, 12, 1};
  EXPECT_EQ(ParseScreenFile(FormatScreenFile(v)), v);
  v.ChartType = -1;
  // The minus takes the sign place, so -1 is as wide as 0 and the next zone doesn't move.
  EXPECT_EQ(FormatScreenFile(v).substr(56, 3), "-1 ");
}

TEST(ScreenFile, ShortFileKeepsDefaultsAndClearsTheReturnFlag) {
  const ScreenFile read = ParseScreenFile(" 1  2  3  4  11 \r\n");
  EXPECT_EQ(read.TotalRangeColour, 1);
  EXPECT_EQ(read.ChartType, 11);
  EXPECT_EQ(read.ReturnFlag, 0);
  EXPECT_EQ(ParseScreenFile("").ReturnFlag, 0);
}

// Values are taken in groups of six. The two nines begin a third group that is never filled, so
// they are dropped, not mixed into the second. With no complete group the start record comes back
// unchanged.
TEST(ScreenFile, ChartProgramTakesTheLastCompleteGroup) {
  const ScreenFile read = ParseScreenFileGroups(" 1 2 3 4 0 0\r\n 5 6 7 8 10 1\r\n 9 9\r\n\r\n");
  EXPECT_EQ(read, (ScreenFile{5, 6, 7, 8, 10, 1}));
  const ScreenFile start{12, 3, 15, 10, 0, 0};
  EXPECT_EQ(ParseScreenFileGroups("", start), start);
}

TEST(SymbolKeyFile, NineteenLinesAndClearedKeysReadEmpty) {
  SymbolKeys keys;
  keys.entry[1] = "SP_U";
  // A cleared key is a run of blanks in the record but reads back as an empty text, so this entry
  // doesn't survive the round trip unchanged.
  keys.entry[12] = std::string(11, ' ');
  keys.entry[19] = "IBM";
  const std::string text = FormatSymbolKeys(keys);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
  EXPECT_EQ(text.substr(0, 6), "SP_U\r\n");
  const SymbolKeys read = ParseSymbolKeys(text);
  EXPECT_EQ(read.entry[1], "SP_U");
  EXPECT_EQ(read.entry[12], "");
  EXPECT_EQ(read.entry[19], "IBM");
  EXPECT_EQ(ParseSymbolKeys("A\nB\n").entry[2], "B");
  EXPECT_EQ(ParseSymbolKeys("A\nB\n").entry[3], "");
}

TEST(DirectoryListFile, SevenLinesWithTwoCommasForUnused) {
  DirectoryList list;
  list.entry[1] = {"DC", "C:\\DATA\\", "DCHLOVI"};
  // The trailing blanks are trimmed in writing. That is why this entry is checked by its extension
  // below and not compared whole.
  list.entry[3] = {"PRN  ", "\\ASC", "DOHLCVI "};
  EXPECT_EQ(FormatDirectoryList(list),
            "DC,C:\\DATA\\,DCHLOVI\r\n,,\r\nPRN,\\ASC,DOHLCVI\r\n,,\r\n,,\r\n,,\r\n,,\r\n");
  const DirectoryList read = ParseDirectoryList(FormatDirectoryList(list));
  EXPECT_EQ(read.entry[1], list.entry[1]);
  EXPECT_TRUE(read.entry[2].unused());
  EXPECT_EQ(read.entry[3].extension, "PRN");
}

// Texts are taken in threes without regard to line ends: DC, the path and PRN fill entry 1, and X
// starts entry 2. One short line therefore shifts the entries after it.
TEST(DirectoryListFile, ShortLineTakesTextsFromTheNextAndStopsAtSeven) {
  const DirectoryList read = ParseDirectoryList("DC,C:\\A\nPRN,X,Y\n");
  EXPECT_EQ(read.entry[1].field_order, "PRN");
  EXPECT_EQ(read.entry[2].extension, "X");
  std::string many;
  // Makes nine lines, E0 to E8, two more than the list holds; entry 7 is the seventh line, E6.
  for (int i = 0; i < 9; ++i) many += 'E' + std::to_string(i) + ",P,F\r\n";
  const DirectoryList seven = ParseDirectoryList(many);
  EXPECT_EQ(seven.entry[7].extension, "E6");
}

// Blanks and NUL bytes after the last line end, as a file padded to a whole
// block carries them, and whatever follows Ctrl+Z, are no values: what is
// missing keeps its default.
TEST(SharedFiles, NothingIsReadFromPaddingOrAfterCtrlZ) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of the literal. As a plain C string it would end at the
  // first NUL, and the padding would never reach the parser.
  const Settings settings = ParseSettings(" 20,S\r\n\0\0 "sv);
  EXPECT_EQ(settings.MovingAverageType, "S");
  EXPECT_EQ(settings.MacdLag, 7);
  const ScreenFile screen = ParseScreenFile(" 1  2  3 \r\n\0\0\0"sv);
  EXPECT_EQ(screen, (ScreenFile{1, 2, 3, 10, 0, 0}));
  // The second group is complete and would win if reading went on past Ctrl+Z. The blank after
  // \x1a is needed: without it the 5 would become part of the escape.
  EXPECT_EQ(ParseScreenFileGroups(" 1 2 3 4 0 0\r\n\x1a 5 6 7 8 10 1\r\n"sv), (ScreenFile{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(ParseSymbolKeys("A\r\nB\r\n\0\0"sv).entry[3], "");
  EXPECT_TRUE(ParseDirectoryList("DC,DATA,DCHLOVI\r\n\0 \0"sv).entry[2].unused());
}

}  // namespace
}  // namespace kes
