// The menu program's life: start-up with or without the title window, the
// files written by "Quit" and by the "Graphics" items, and the hand-over to
// the chart program and back.
#include "menu/menu_program.h"

#include <gtest/gtest.h>

#include "menu_run.h"
#include "platform/control.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

// Four colours, the chart type and the return flag. Each number begins a zone of 14 columns with a
// blank for its sign, so the values stand at offsets 1, 15, 29, 43, 57 and 71. Tests compare this
// text byte for byte.
constexpr std::string_view kDefaultScreenLine =
    " 12            3             15            10            0             0 \r\n";

// A DCVALU written by hand: no leading blanks and a line feed alone, which
// no rewrite would keep.
constexpr std::string_view kHandWrittenSettings = "20,S,7,21,7,7,5,9,5,2,PRN,S,DOHLCVI,C:\\DATA,,,\n";

TEST(MenuStartUp, AFirstStartShowsTheTitleWindowAndQuitWritesTheDefaults) {
  TempDir dir;
  {
    const MenuRun menu(dir, "");
    EXPECT_EQ(menu.exit, MenuExit::WaitsForInput);
    // The title has 45 characters, and (71 - 45) / 2 = 13 blanks stand before it.
    EXPECT_EQ(menu.Text(5, 5, 71).find("KESTRELLA! Technical Analysis & Charting Tool"), 13u);
    EXPECT_NE(menu.Row(16).find("< OK >"), std::string::npos);
    // Starting up writes nothing; DCVALU appears only with the "Quit" of the next run.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "DCVALU"));
  }
  const MenuShot shot = ShootMenu(dir, "{Enter}{Alt+Q}E");
  EXPECT_EQ(shot.events, "end\n");
  EXPECT_EQ(dir.Read("DCVALU"), kDefaultSettingsLine);
  EXPECT_EQ(dir.Read("screen.dis"), kDefaultScreenLine);
}

TEST(MenuStartUp, TheLeftoversOfRewritesCutShortAreClearedFromTheCurrentAndTheDataDirectory) {
  TempDir dir;
  // The data path is given with a leading blank and in mixed case and still has to lead to the
  // directory PRICES. DAILY is the last field of the record, the path of the daily files.
  dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI, Prices,,,DAILY\r\n");
  dir.Write(".DCVALU.kestrella-Ab3dE9", " 20,S");
  dir.Write("PRICES/.SP_U.DC.kestrella-x0Y1z2", " 930104");
  dir.Write("DAILY/.MC930104.MC.kestrella-Ab3dE9", "IBM");
  const MenuRun menu(dir, "");
  EXPECT_EQ(menu.exit, MenuExit::WaitsForInput);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".DCVALU.kestrella-Ab3dE9"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "PRICES" / ".SP_U.DC.kestrella-x0Y1z2"));
  // The daily directory is not searched, so a leftover with the same kind of name stays there.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "DAILY" / ".MC930104.MC.kestrella-Ab3dE9"));
}

TEST(MenuStartUp, TheTitleWindowIsSkippedOnlyAfterTheChartProgram) {
  // In the last case the fifth value is the chart type, not the flag. Taking the final number of
  // the line for the flag would wrongly skip the title; a missing flag counts as 0.
  const struct {
    const char* name;
    std::string screen_file;
    bool title;
  } cases[] = {
      {"no screen.dis", "", true},
      {"return flag 0", ScreenFileLine(2, 0), true},
      {"return flag 1", ScreenFileLine(2, 1), false},
      {"five values: the flag is missing", " 12  3  15  10  1\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.screen_file.empty()) dir.Write("screen.dis", c.screen_file);
    const MenuRun menu(dir, "");
    EXPECT_EQ(menu.Row(5).find("KESTRELLA! Technical Analysis") != std::string::npos, c.title) << menu.Row(5);
    // The menu bar is drawn in either case, so a missing title is not simply an empty screen.
    EXPECT_EQ(menu.Text(1, 3, 10), "Parameters");
  }
}

TEST(MenuStartUp, TheDesktopIsDotsWhiteOnBlueUnderTheMenuBar) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  const MenuRun menu(dir, "");
  // The dots stand on even rows in every fourth column from 2 on: 42 is 2 + 10 * 4 and 78 is 2 +
  // 19 * 4. The samples are the four corners of the pattern and a place in the middle.
  for (const auto& [row, col] : {std::pair{2, 2}, {2, 78}, {24, 2}, {24, 78}, {12, 42}}) {
    EXPECT_EQ(menu.Cell(row, col).ch, 250) << row << "," << col;
    EXPECT_EQ(menu.Cell(row, col).fg, 15);
    EXPECT_EQ(menu.Cell(row, col).bg, 1);
  }
  EXPECT_EQ(menu.Text(2, 1, 8), " \xFA   \xFA  ");
  EXPECT_EQ(menu.Row(3), "");
  EXPECT_EQ(menu.Row(25), "");
  EXPECT_EQ(menu.Row(1), "  Parameters   Symbols   Directories   Data   Graphics   Utilities   Quit");
  // The access letters in red on light grey: P, S, D, a, G, U, Q.
  for (const int col : {3, 16, 26, 41, 47, 58, 70}) {
    EXPECT_EQ(menu.Cell(1, col).fg, 4) << col;
    EXPECT_EQ(menu.Cell(1, col).bg, 7) << col;
  }
  EXPECT_EQ(menu.Cell(1, 4).fg, 0);
}

TEST(MenuGraphics, UnchangedSettingsLeaveDcvaluAndStartTheChartWithItsType) {
  const struct {
    char letter;
    int chart_type;
  } items[] = {{'C', 0}, {'B', 1}, {'E', 2}, {'F', 10}, {'S', 11}, {'q', 12}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.letter);
    TempDir dir;
    // The record is in a form the program would not write itself, so finding it byte for byte
    // afterwards proves that there was no rewrite.
    dir.Write("DCVALU", kHandWrittenSettings);
    const MenuShot shot = ShootMenu(dir, std::string("{Enter}{Alt+G}") + item.letter);
    EXPECT_EQ(shot.events, "exec kgraph\nend\n");
    EXPECT_EQ(dir.Read("DCVALU"), kHandWrittenSettings);
    ASSERT_EQ(shot.chart_started.size(), 1u);
    // screen.dis is looked at as the chart program finds it: it carries the chosen chart type, and
    // the flag 1 that will skip the title window on the way back.
    EXPECT_EQ(shot.chart_started[0], ScreenFileLine(item.chart_type, 1));
  }
}

TEST(MenuGraphics, TheColoursOfScreenDisTravelToTheChartProgram) {
  TempDir dir;
  dir.Write("screen.dis", " 9  4  14  2  11  0\r\n");
  const MenuShot shot = ShootMenu(dir, "{Enter}{Alt+G}C");
  ASSERT_EQ(shot.chart_started.size(), 1u);
  // The four colours come through unchanged. The old chart type 11 gives way to 0 for the item C,
  // and the flag becomes 1.
  EXPECT_EQ(ParseScreenFile(shot.chart_started[0]), (ScreenFile{9, 4, 14, 2, 0, 1}));
}

TEST(MenuGraphics, AChangedSettingIsWrittenBeforeTheChartStarts) {
  TempDir dir;
  dir.Write("DCVALU", kHandWrittenSettings);
  // The moving average becomes 30; then the MACD lag is confirmed with an
  // empty box, which stores nothing but must not forget the first change.
  const MenuShot shot = ShootMenu(dir,
                                  "{Enter}{Alt+P}M{Bksp}{Bksp}{Bksp}30{Enter}{Enter}"
                                  "{Alt+P}g{Bksp}{Bksp}{Enter}{Enter}{Alt+G}E");
  EXPECT_EQ(shot.events, "exec kgraph\nend\n");
  // Only the first number differs in value, 20 to 30; the added blanks and the line ending come
  // from writing the whole record anew.
  EXPECT_EQ(dir.Read("DCVALU"), " 30,S, 7, 21, 7, 7, 5, 9, 5, 2,PRN,S,DOHLCVI,C:\\DATA,,,\r\n");
  ASSERT_EQ(shot.chart_started.size(), 1u);
  EXPECT_EQ(shot.chart_started[0], ScreenFileLine(2, 1));
}

TEST(MenuGraphics, TheMenuProgramComesBackWithoutTheTitleWindow) {
  TempDir dir;
  const MenuShot shot = ShootMenu(dir, "{Enter}{Alt+G}C", ChartStandIn::BackToMenu);
  EXPECT_EQ(shot.events, "exec kgraph\nexec kmenu\n");
  EXPECT_EQ(shot.status, 0) << shot.errors;
  // The same start in a run of its own, to see its screen.
  const MenuRun again(dir, "");
  EXPECT_EQ(again.Row(5).find("KESTRELLA!"), std::string::npos) << again.Row(5);
  // Quitting now resets the flag, so the next fresh start shows the title.
  ShootMenu(dir, "{Alt+Q}E");
  EXPECT_EQ(dir.Read("screen.dis"), kDefaultScreenLine);
  EXPECT_NE(MenuRun(dir, "").Row(5).find("KESTRELLA!"), std::string::npos);
}

TEST(MenuQuit, ExitAlwaysWritesDcvaluAndCancelQuitChangesNothing) {
  TempDir dir;
  dir.Write("DCVALU", kHandWrittenSettings);
  dir.Write("screen.dis", ScreenFileLine(11, 1));
  const MenuShot cancel = ShootMenu(dir, "{Alt+Q}C{Alt+P}{Up}{Enter}{Alt+P}{Up}{Up}{Enter}");
  // An empty log means that the program neither ended nor started a chart: it is still waiting for
  // input.
  EXPECT_EQ(cancel.events, "");
  EXPECT_EQ(dir.Read("DCVALU"), kHandWrittenSettings);
  EXPECT_EQ(dir.Read("screen.dis"), ScreenFileLine(11, 1));

  // Nothing was changed in this run either, yet "Exit" rewrites the record in the program's own
  // form, where the "Graphics" items would have left it alone.
  const MenuShot exit = ShootMenu(dir, "{Alt+Q}E");
  EXPECT_EQ(exit.events, "end\n");
  EXPECT_EQ(dir.Read("DCVALU"), " 20,S, 7, 21, 7, 7, 5, 9, 5, 2,PRN,S,DOHLCVI,C:\\DATA,,,\r\n");
  EXPECT_EQ(dir.Read("screen.dis"), ScreenFileLine(11, 0));
}

TEST(MenuQuit, TheEndLeavesAClearedScreenWithoutThePointer) {
  TempDir dir;
  // The console is driven directly because the screen has to be examined after the program has
  // thrown `ProgramEnd`.
  HeadlessRun run("{Enter}{Alt+Q}E", dir.path());
  EXPECT_THROW(menu::RunMenuProgram(run.console), platform::ProgramEnd);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.Row(row), "") << row;
  EXPECT_FALSE(run.screen().overlay().pointer_visible);
  // Empty rows only show that there are no characters; colour 0 in the middle of the picture shows
  // that the blue of the desktop is gone as well.
  EXPECT_EQ(run.screen().pixel(320, 175), 0);
}

}  // namespace
}  // namespace kes::test
