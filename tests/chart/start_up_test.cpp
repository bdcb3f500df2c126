// The start-up paths of the chart program, run as kshot runs it.
#include <gtest/gtest.h>

#include <sstream>

#include "chart/chart_program.h"
#include "platform/headless/shot.h"
#include "support/temp_dir.h"

namespace kes::chart {
namespace {

// From the eleventh field on the line holds the data extension DC, the date format I, the field
// order DCHLOVI and an empty data path. Tests that vary one of these write their own line in the
// same layout.
constexpr std::string_view kSettings = " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n";

// What one run leaves for the checks. Events stand one to a line, so comparing the whole string
// also shows that nothing else happened; an empty string means the program neither ended nor
// started another one.
struct ShotRun {
  int status = 0;
  std::string events;
  std::vector<std::string> rows;  // the text record, row 1 first
  // Rows count from 1 as on the screen; at() throws for row 0 or a row past the record instead of
  // reading outside it.
  const std::string& Row(int row) const { return rows.at(row - 1); }
  bool Shows(std::string_view text) const {
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// Returns at once, so a switch to the menu shows in the events as "exec kmenu" followed directly
// by "end".
void MenuStandIn(platform::Console&) {}

// Runs the chart program in dir until it ends or the keys run out, then reads the screen back from
// screen.txt. Many tests call it twice on one directory: without keys to see the message that
// waits, then with a key to see what follows it.
ShotRun Shoot(const test::TempDir& dir, std::string_view keys) {
  platform::ShotOptions options;
  options.dir = dir.path();
  options.keys = keys;
  options.text = dir.path() / "screen.txt";
  std::ostringstream out;
  std::ostringstream err;
  ShotRun run;
  run.status = platform::RunShot(options, platform::ProgramTable{RunChartProgram, MenuStandIn}, out, err);
  EXPECT_EQ(err.str(), "");
  run.events = out.str();
  std::istringstream text(dir.Read("screen.txt"));
  for (std::string line; std::getline(text, line);) run.rows.push_back(line);
  return run;
}

// One line for each symbol, padded with empty lines to 19: Keys({"", "SP_U"}) leaves the first
// key, F1, empty, puts SP_U on the second and adds 17 empty lines.
std::string Keys(std::initializer_list<std::string_view> symbols) {
  std::string text;
  for (std::string_view s : symbols) text += std::string(s) + "\r\n";
  for (std::size_t k = symbols.size(); k < 19; ++k) text += "\r\n";
  return text;
}

std::string PriceLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) {
    text += std::to_string(921000 + i) + " " + std::to_string(100 + i % 7) + " " + std::to_string(102 + i % 7) + " " +
            std::to_string(99 + i % 7) + " 1000 0 0\r\n";
  }
  return text;
}

TEST(ChartStartUp, UnassignedF1ShowsTheProblemBoxThenThePrompt) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({"", "SP_U"}));
  const ShotRun box = Shoot(dir, "");
  EXPECT_TRUE(box.Shows("Problem - ticker symbol called is incorrect"));
  EXPECT_TRUE(box.Shows("Press any key to continue"));
  const ShotRun prompt = Shoot(dir, " ");
  EXPECT_EQ(prompt.Row(17).substr(0, 33), "This is the current Path ----****");
  EXPECT_EQ(prompt.Row(18).substr(0, 78),
            "Enter New Symbol or just Press <ENTER> to change the pathname and exit program");
  EXPECT_EQ(prompt.Row(19).substr(0, 20), "Enter Ticker Symbol ");
}

TEST(ChartStartUp, TheLeftoversOfRewritesCutShortAreClearedFromTheCurrentDirectory) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({}));
  dir.Write(".screen.dis.kestrella-Ab3dE9", " 1 ");
  dir.Write(".DATA.DIR.kestrella-x0Y1z2", ",,");
  // The chart program writes no price file, so the data directory is not its to clear.
  dir.Write("DATA/.SP_U.DC.kestrella-Ab3dE9", "930104");
  // Only the files left in the directory matter here, so the result of the run is dropped.
  Shoot(dir, "");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".screen.dis.kestrella-Ab3dE9"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".DATA.DIR.kestrella-x0Y1z2"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "DATA" / ".SP_U.DC.kestrella-Ab3dE9"));
}

TEST(ChartStartUp, BlankAnswerToThePromptEndsTheProgram) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({}));
  // The x dismisses the problem box that the empty F1 brings up; the three blanks before Enter
  // then count as no answer. The program ends by itself, so no "exec kmenu" comes before the end.
  const ShotRun run = Shoot(dir, "x   {Enter}");
  EXPECT_EQ(run.events, "end\n");
}

TEST(ChartStartUp, MissingSettingsSendTheUserToTheMenu) {
  test::TempDir dir;
  dir.Write("dcsymbol", Keys({"SP_U"}));
  const ShotRun waiting = Shoot(dir, "");
  EXPECT_TRUE(waiting.Shows("You Need to set the standard values required for the program to work"));
  EXPECT_TRUE(waiting.Shows("Select PARAMETER when in the Main Menu - Press any key when ready"));
  EXPECT_EQ(Shoot(dir, "x").events, "exec kmenu\nend\n");
}

TEST(ChartStartUp, MissingSymbolKeysSendTheUserToTheMenu) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  const ShotRun waiting = Shoot(dir, "");
  EXPECT_TRUE(waiting.Shows("You Need to set at least 1 ticker symbol for the program to work"));
  EXPECT_TRUE(waiting.Shows("Select SYMBOLS when in the Main Menu - Press any key when ready"));
  EXPECT_EQ(Shoot(dir, "x").events, "exec kmenu\nend\n");
}

TEST(ChartStartUp, MissingPriceFileStartsTheMenuWithoutAMessage) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({"NOPE"}));
  // No key is typed: a message that waited for one would stop the run before the menu starts, and
  // the events would differ.
  EXPECT_EQ(Shoot(dir, "").events, "exec kmenu\nend\n");
}

TEST(ChartStartUp, PathWithABlankIsRefused) {
  test::TempDir dir;
  dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,C:\\MY DATA,,,\r\n");
  dir.Write("dcsymbol", Keys({"SP_U"}));
  const ShotRun waiting = Shoot(dir, "");
  // The message has 53 characters and 16 blanks follow, 69 in all; with the one blank added below,
  // the check covers columns 10 to 79.
  const std::string message = "You entered the pathname incorrectly; please check it" + std::string(16, ' ');
  EXPECT_EQ(waiting.Row(14).substr(9, message.size() + 1), message + " ");
  EXPECT_EQ(waiting.Row(28).substr(9, 55), "              ******  Press any key to continue!  *****");
  EXPECT_EQ(Shoot(dir, "x").events, "exec kmenu\nend\n");
}

TEST(ChartStartUp, DataPathWithAndWithoutItsBackslashGiveTheSameDirectory) {
  for (const char* path : {"DATA", "DATA\\"}) {
    test::TempDir dir;
    dir.Write("DCVALU", std::string(" 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,") + path + ",,,\r\n");
    dir.Write("dcsymbol", Keys({"GONE"}));
    // This file makes the directory DATA exist, so that only GONE.DC is missing and not the path
    // itself.
    dir.Write("DATA/OTHER.DC", PriceLines(5));
    // GONE.DC is missing: the menu program starts; Ctrl+F10 is never reached.
    EXPECT_EQ(Shoot(dir, "").events, "exec kmenu\nend\n") << path;
  }
}

TEST(ChartStartUp, SymbolOfF1IsLoadedAndCharted) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({"SP_U"}));
  dir.Write("SP_U.DC", PriceLines(30));
  const ShotRun run = Shoot(dir, "");
  // The keys run out while the chart is on the screen, so not even "end" is expected.
  EXPECT_EQ(run.events, "");
  EXPECT_EQ(run.Row(27).substr(0, 11), "SP_U.DC  C=");
  EXPECT_EQ(run.Row(28).substr(0, 5), "std= ") << run.Row(28);
}

// Before any step of the symbol list PgUp lands on no symbol: the bell, and
// the chart of F1 stays.
TEST(ChartStartUp, FirstPgUpRingsTheBellAndTheChartStays) {
  test::TempDir dir;
  dir.Write("DCVALU", kSettings);
  dir.Write("dcsymbol", Keys({"SP_U"}));
  dir.Write("SP_U.DC", PriceLines(30));
  dir.Write("TY_Z.DC", PriceLines(20));
  const ShotRun run = Shoot(dir, "{PgUp}");
  EXPECT_EQ(run.events, "bell\n");
  EXPECT_EQ(run.Row(27).substr(0, 11), "SP_U.DC  C=");
}

// Price files that cannot be read as the settings say: the file is named with
// what is wrong with it, and after a key the symbol prompt asks for another.
TEST(ChartStartUp, UnusablePriceFileIsNamedAndTheSymbolPromptFollows) {
  const struct {
    const char* what;
    const char* settings;
    const char* file;
    std::string contents;
    const char* reason;
  } cases[] = {
      {"a six-column export for the seven letters DOHLCVI", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,PRN,S,DOHLCVI,,,,\r\n",
       "SIX.PRN", "10/30/92,410,412,408,409,1000\r\n10/31/92,410,412,408,409,1000\r\n",
       "Line 1 holds 6 of the 7 fields of the field order DOHLCVI."},
      {"too few numbers for the field order", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n", "SIX.DC",
       PriceLines(30) + "921100 100 102\r\n", "Line 31 holds 3 of the 7 fields of the field order DCHLOVI."},
      {"a comma file with a blank line", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,PRN,S,DOHLCVI,,,,\r\n", "SIX.PRN",
       "10/30/92,410,412,408,409,1000,5\r\n\r\n10/31/92,410,412,408,409,1000,5\r\n", "It ends inside record 3."},
  };
  // The symbol SIX and the extension in the settings name the file, so c.file must agree with
  // both. In the last case the blank line counts as one empty field: 7 + 1 + 7 = 15 fields fill
  // two records of 7 and leave one field in record 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    dir.Write("DCVALU", c.settings);
    dir.Write("dcsymbol", Keys({"SIX"}));
    dir.Write(c.file, c.contents);
    const ShotRun message = Shoot(dir, "");
    const std::string named = "PROBLEM - The file " + std::string(c.file) + " can not be used";
    EXPECT_EQ(message.Row(10).substr(0, named.size() + 1), named + " ");
    EXPECT_EQ(message.Row(11).substr(0, std::string(c.reason).size()), c.reason);
    EXPECT_EQ(message.Row(12).substr(12, 54), "Please press enter to exit and then check your entries");
    const ShotRun prompt = Shoot(dir, "x");
    // The key leads to the prompt inside the same program; a start of the menu or an end would
    // show up here.
    EXPECT_EQ(prompt.events, "");
    EXPECT_EQ(prompt.Row(19).substr(0, 20), "Enter Ticker Symbol ");
  }
}

}  // namespace
}  // namespace kes::chart
