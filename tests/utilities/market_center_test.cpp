// "Bonneville": each record of a Market Center daily file becomes one line
// at the end of its symbol's price file; a run given up on the way, or a
// daily file that cannot be read whole, changes no price file.
#include <gtest/gtest.h>

#include <filesystem>

#include "utilities/utilities.h"
#include "utility_run.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;

// Price files in DATA, daily files in DAILY.
struct Workspace {
  Workspace() {
    dir.Write("DCVALU", SettingsLine({.data_path = "DATA", .daily_path = "DAILY"}));
    fs::create_directories(dir.path() / "DATA");
    fs::create_directories(dir.path() / "DAILY");
  }
  std::vector<std::string> PriceFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path() / "DATA")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir;
};

// Backspace `n` times.
std::string Erased(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Bksp}";
  return keys;
}

// The warning's "Yes", the file window's "OK", the note's "OK", the first
// file of the list, the confirmation's "OK".
constexpr std::string_view kSeparateFirst = "{Enter}{Enter}{Enter}{Down}{Enter}{Enter}";

TEST(MarketCenter, EachRecordIsAppendedToItsSymbolsPriceFile) {
  const Workspace w;
  w.dir.Write("DAILY/MC930104.MC",
              "IBM,100,101,99,100,5000,0,7\r\n"
              "SP_U 410 412 408 409 12345 0 7\r\n"
              "\"gold\", 350, 351, 349, 350, 30000, 20, 7\r\n\x1A");
  w.dir.Write("DATA/IBM.DC", CrLf({" 930101  99  100  98  99  4000  0 "}));
  w.dir.Write("DATA/SP_U.DC", " 930101  400  401  399  400  10000  0 ");  // no line end after the last line
  UtilityRun run(w.dir, std::string(kSeparateFirst));
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  EXPECT_EQ(w.dir.Read("DATA/IBM.DC"),
            CrLf({" 930101  99  100  98  99  4000  0 ", " 930104  100  101  99  100  5000  0 "}));
  EXPECT_EQ(w.dir.Read("DATA/SP_U.DC"),
            CrLf({" 930101  400  401  399  400  10000  0 ", " 930104  410  412  408  409  12345  0 "}));
  // A symbol without a price file gets one, named as the record spells it.
  EXPECT_EQ(w.dir.Read("DATA/gold.DC"), CrLf({" 930104  350  351  349  350  30000  20 "}));
  // The listing: the counter, the symbol in capitals at column 7, the numbers
  // from column 17 in steps of 10.
  EXPECT_EQ(run.Row(1).substr(0, 73), " 1    IBM        100       101       99        100       5000      0     ");
  EXPECT_EQ(run.Row(3).substr(0, 26), " 3    GOLD       350      ");
  EXPECT_EQ(BoxLines(run, 10, 2, 10, 70), (std::vector<std::string>{"The transfer process is now complete.",
                                                                    "You have just transferred  3 symbols."}));
}

// Blanks and NUL bytes after the last line end, in the daily file or in a
// price file, are neither a record nor a line.
TEST(MarketCenter, PaddingAfterTheLastLineEndIsNoRecordAndNoLine) {
  using namespace std::string_literals;
  const Workspace w;
  w.dir.Write("DAILY/MC930104.MC", "IBM 1 2 3 4 5 6 7\r\n\0\0 \0"s);
  w.dir.Write("DATA/IBM.DC", " 930101  9  9  9  9  9  9 \r\n \0\0"s);
  UtilityRun run(w.dir, std::string(kSeparateFirst));
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  EXPECT_EQ(w.dir.Read("DATA/IBM.DC"), CrLf({" 930101  9  9  9  9  9  9 ", " 930104  1  2  3  4  5  6 "}));
  EXPECT_EQ(BoxLines(run, 11, 1, 10, 70), std::vector<std::string>{"You have just transferred  1 symbols."});
}

TEST(MarketCenter, ADailyFileOf120RecordsMakesOneLineIn120Files) {
  const Workspace w;
  std::string daily;
  for (int i = 1; i <= 120; ++i) daily += 'S' + std::to_string(i) + "," + std::to_string(i) + ",2,3,4,5,6,7\r\n";
  w.dir.Write("DAILY/MC930105.MC", daily);
  UtilityRun run(w.dir, std::string(kSeparateFirst));
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  EXPECT_EQ(w.PriceFiles().size(), 120u);
  EXPECT_EQ(w.dir.Read("DATA/S1.DC"), CrLf({" 930105  1  2  3  4  5  6 "}));
  EXPECT_EQ(w.dir.Read("DATA/S120.DC"), CrLf({" 930105  120  2  3  4  5  6 "}));
  EXPECT_EQ(BoxLines(run, 11, 1, 10, 70), std::vector<std::string>{"You have just transferred  120 symbols."});
  // The listing scrolled: the last records fill the screen above the box.
  EXPECT_EQ(run.Row(24).substr(0, 10), " 120  S120");
}

TEST(MarketCenter, TheNumbersSpanSixteenBits) {
  const Workspace w;
  w.dir.Write("DAILY/MC930104.MC", "IBM -32768 32767 -1 0 1.5 2.5 -32768\r\n");
  UtilityRun run(w.dir, std::string(kSeparateFirst));
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  // Fractions round to the nearest whole number, halves to even.
  EXPECT_EQ(w.dir.Read("DATA/IBM.DC"), CrLf({" 930104 -32768  32767 -1  0  2  2 "}));
}

TEST(MarketCenter, TheLongestSymbolTheFileSystemTakesGetsItsPriceFile) {
  const Workspace w;
  // With ".DC" the longest name a price file can be rewritten under.
  const std::string symbol(platform::Files::kLongestRewrittenName - 3, 'S');
  w.dir.Write("DAILY/MC930104.MC", symbol + " 1 2 3 4 5 6 7\r\n");
  UtilityRun run(w.dir, std::string(kSeparateFirst));
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  EXPECT_EQ(w.dir.Read("DATA/" + symbol + ".DC"), CrLf({" 930104  1  2  3  4  5  6 "}));
}

TEST(MarketCenter, TheFileIsReadFromTheDirectoryOfTheSpecificationTyped) {
  const Workspace w;
  w.dir.Write("ELSEWHERE/MC930104.MC", "IBM 1 2 3 4 5 6 7\r\n");
  UtilityRun run(w.dir, "{Enter}" + Erased(10) + "ELSEWHERE\\*.MC{Enter}{Enter}{Down}{Enter}{Enter}");
  EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::WaitsForInput);
  EXPECT_EQ(w.dir.Read("DATA/IBM.DC"), CrLf({" 930104  1  2  3  4  5  6 "}));
}

TEST(MarketCenter, TheWindowsOnTheWay) {
  const Workspace w;
  w.dir.Write("DAILY/MC930104.MC", "IBM 1 2 3 4 5 6 7\r\n");
  w.dir.Write("DAILY/MC930105.MC", "IBM 1 2 3 4 5 6 7\r\n");
  {
    UtilityRun run(w.dir, "");
    run.Run(utilities::SeparateMarketCenterFile);
    EXPECT_EQ(
        BoxLines(run, 5, 3, 5, 75),
        (std::vector<std::string>{"WARNING! ***  WARNING! *** WARNING!",
                                  "You are about to separate Market Center's daily data", "Do you want to proceed?"}));
  }
  {
    UtilityRun run(w.dir, "{Enter}");
    run.Run(utilities::SeparateMarketCenterFile);
    EXPECT_EQ(BoxLines(run, 9, 1, 20, 60), std::vector<std::string>{"Bon'ville Input file spec.:"});
    EXPECT_EQ(run.Text(11, 23, 35),
              "\xB3"
              "DAILY\\*.MC" +
                  std::string(23, ' ') + "\xB3");
    EXPECT_EQ(run.Text(15, 36, 6), "< OK >");
  }
  {
    UtilityRun run(w.dir, "{Enter}{Enter}{Enter}");
    run.Run(utilities::SeparateMarketCenterFile);
    std::vector<std::string> list;
    for (int row = 1; row <= 25; ++row) {
      const std::string text = run.Row(row);
      for (const char* entry : {"(BLANK)", "MC930104.MC", "MC930105.MC"}) {
        if (text.find(entry) != std::string::npos) list.push_back(entry);
      }
    }
    EXPECT_EQ(list, (std::vector<std::string>{"(BLANK)", "MC930104.MC", "MC930105.MC"}));
  }
  {
    UtilityRun run(w.dir, "{Enter}{Enter}{Enter}{Down}{Down}{Enter}");
    run.Run(utilities::SeparateMarketCenterFile);
    EXPECT_EQ(BoxLines(run, 10, 2, 10, 70), (std::vector<std::string>{"", "MC930105.MC is the file to be seperated"}));
  }
}

// The daily path and "*.MC" joined as every utility joins a path and a name:
// one separator, none after a drive alone.
TEST(MarketCenter, TheFileWindowOffersTheDailyPathsFiles) {
  const struct {
    std::string daily_path;
    std::string offered;
  } cases[] = {{"DAILY", "DAILY\\*.MC"}, {"C:\\DAILY\\", "C:\\DAILY\\*.MC"}, {"A:", "A:*.MC"}, {"", "*.MC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.daily_path);
    TempDir dir;
    dir.Write("DCVALU", SettingsLine({.data_path = "DATA", .daily_path = c.daily_path}));
    UtilityRun run(dir, "{Enter}");
    run.Run(utilities::SeparateMarketCenterFile);
    EXPECT_EQ(run.Text(11, 24, 23), c.offered + std::string(23 - c.offered.size(), ' '));
  }
}

TEST(MarketCenter, AGivenUpRunChangesNoPriceFile) {
  const struct {
    const char* name;
    std::string keys;
    std::vector<std::string> notice;  // the box the run stops at, from row 10
  } cases[] = {
      {"No at the warning", "{Tab}{Enter}", {}},
      {"Esc at the warning", "{Esc}", {}},
      {"Esc in the file window", "{Enter}{Esc}", {}},
      {"(BLANK) chosen", "{Enter}{Enter}{Enter}{Enter}", {}},
      {"Esc in the list", "{Enter}{Enter}{Enter}{Esc}", {}},
      {"Cancel at the confirmation", "{Enter}{Enter}{Enter}{Down}{Enter}{Tab}{Enter}", {}},
      {"Esc at the confirmation", "{Enter}{Enter}{Enter}{Down}{Enter}{Esc}", {}},
      {"no file matches",
       "{Enter}" + Erased(10) + "*.XYZ{Enter}",
       {"No match to your file specification could be found."}},
      {"a specification the system cannot take",
       "{Enter}" + Erased(10) + "A:B:C{Enter}",
       {"No match to your file specification could be found."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w;
    w.dir.Write("DAILY/MC930104.MC", "IBM 1 2 3 4 5 6 7\r\n");
    w.dir.Write("DATA/IBM.DC", CrLf({" 930101  1  2  3  4  5  6 "}));
    {
      UtilityRun run(w.dir, c.keys);
      run.Run(utilities::SeparateMarketCenterFile);
      if (!c.notice.empty()) {
        EXPECT_EQ(BoxLines(run, 10, 1, 10, 70), c.notice);
      }
    }
    UtilityRun run(w.dir, c.keys + "{Enter}");
    EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), RunEnd::Returned);
    EXPECT_EQ(w.dir.Read("DATA/IBM.DC"), CrLf({" 930101  1  2  3  4  5  6 "}));
    EXPECT_EQ(w.PriceFiles(), std::vector<std::string>{"IBM.DC"});
  }
}

TEST(MarketCenter, ADailyFileThatCannotBeReadWholeChangesNoPriceFile) {
  const struct {
    const char* name;
    std::string file;
    std::string daily;
    RunEnd end;
    int top, left, right;  // the box the run stops at
    std::vector<std::string> notice;
  } cases[] = {
      // The program ends at once, as it does for input past the end of a file.
      {"a file that ends in the middle of a record",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 7\r\nSPX 1 2 3\r\n",
       RunEnd::ProgramEnded,
       0,
       0,
       0,
       {}},
      // The numbers are 16-bit: one beyond, even the seventh that is not
      // written, refuses the whole file.
      {"a number beyond 16 bits",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 7\r\nSPX 1 2 3 4 40000 6 7\r\n",
       RunEnd::WaitsForInput,
       7,
       9,
       69,
       {"Unrecoverable error --> #6", "Error Msg = Overflow"}},
      {"a seventh number below 16 bits",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 -32769\r\n",
       RunEnd::WaitsForInput,
       7,
       9,
       69,
       {"Unrecoverable error --> #6", "Error Msg = Overflow"}},
      {"a number beyond 32 bits",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 7\r\nSPX 1 2 3 4 5 6 99999999999\r\n",
       RunEnd::WaitsForInput,
       7,
       9,
       69,
       {"Unrecoverable error --> #6", "Error Msg = Overflow"}},
      {"a symbol that names no file",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 7\r\n..\\X 1 2 3 4 5 6 7\r\n",
       RunEnd::WaitsForInput,
       10,
       10,
       70,
       {"Record 2 has the symbol '..\\X',", "which cannot name a price file.", "Nothing was transferred."}},
      // Refused before the first price file is written: the platform would
      // refuse the name only when its record's turn came.
      {"a symbol with a zero byte",
       "MC930104.MC",
       std::string("IBM 1 2 3 4 5 6 7\r\nX\0Y 1 2 3 4 5 6 7\r\n", 37),
       RunEnd::WaitsForInput,
       10,
       10,
       70,
       {"Record 2 has the symbol 'X Y',", "which cannot name a price file.", "Nothing was transferred."}},
      {"a symbol too long for a file name",
       "MC930104.MC",
       "IBM 1 2 3 4 5 6 7\r\n" + std::string(platform::Files::kLongestRewrittenName - 2, 'S') + " 1 2 3 4 5 6 7\r\n",
       RunEnd::WaitsForInput,
       10,
       10,
       70,
       {"Record 2 has the symbol 'SSSSSSSSSSSSSSSSSSSS...',", "which cannot name a price file.",
        "Nothing was transferred."}},
      {"a name that gives no day",
       "TODAY.MC",
       "IBM 1 2 3 4 5 6 7\r\n",
       RunEnd::WaitsForInput,
       10,
       10,
       70,
       {"The name TODAY.MC does not give the day of its data.",
        "Market Center daily files are named MCyymmdd, as MC930104.MC.", "Nothing was transferred."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w;
    w.dir.Write("DAILY/" + c.file, c.daily);
    w.dir.Write("DATA/IBM.DC", CrLf({" 930101  1  2  3  4  5  6 "}));
    UtilityRun run(w.dir, std::string(kSeparateFirst));
    EXPECT_EQ(run.Run(utilities::SeparateMarketCenterFile), c.end);
    if (!c.notice.empty()) {
      EXPECT_EQ(BoxLines(run, c.top, static_cast<int>(c.notice.size()), c.left, c.right), c.notice);
    }
    EXPECT_EQ(w.dir.Read("DATA/IBM.DC"), CrLf({" 930101  1  2  3  4  5  6 "}));
    EXPECT_EQ(w.PriceFiles(), std::vector<std::string>{"IBM.DC"});
  }
}

}  // namespace
}  // namespace kes::test
