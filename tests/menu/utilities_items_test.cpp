// The "Utilities" items 2 to 6 and "Data" / "Bonneville" open their utilities,
// and the colours chosen reach the chart program started next.
#include <gtest/gtest.h>

#include "menu_run.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

TEST(UtilitiesItems, EachItemOpensTheFirstWindowOfItsUtility) {
  const struct {
    const char* keys;
    int row;
    std::string text;
  } cases[] = {
      {"{Alt+U}R", 7, "YOU ARE ABOUT TO COPY OLD DATA FILES TO"},
      {"{Alt+U}e", 7, "YOU ARE ABOUT TO DELETE DUPLICATE DATA FROM ALL"},
      {"{Alt+U}L", 7, "YOU ARE ABOUT TO DELETE THE LAST DATA ENTRY IN ALL"},
      {"{Alt+U}n", 7, "YOU ARE ABOUT TO MODIFY ALL THE DATA FILES IN"},
      {"{Alt+U}U", 7, " Change Color "},
      {"{Alt+A}B", 6, "You are about to separate Market Center's daily data"},
  };
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const MenuRun menu(dir, c.keys);
    EXPECT_EQ(menu.exit, MenuExit::WaitsForInput);
    EXPECT_NE(menu.Row(c.row).find(c.text), std::string::npos) << menu.Row(c.row);
  }
}

TEST(UtilitiesItems, TheColoursChosenAreTheNextChartsColours) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  const MenuShot shot = ShootMenu(dir, "{Alt+U}U     {Enter}x{Enter}{Enter}{Enter}{Alt+G}B");
  ASSERT_EQ(shot.chart_started.size(), 1u) << shot.events << shot.errors;
  EXPECT_EQ(ParseScreenFile(shot.chart_started[0]), (ScreenFile{5, 1, 15, 10, 1, 1}));
}

TEST(UtilitiesItems, AfterBonnevilleTheDesktopIsDrawnAgain) {
  // However "Bonneville" ends, it has cleared the screen (and a transfer has
  // listed its records from the top row down): the desktop and the menu bar
  // are drawn again and the menus answer.
  const struct {
    const char* name;
    std::string keys;  // after {Alt+A}B, up to the return to the menu
    std::string price_file;
  } cases[] = {
      {"No at the warning", "{Tab}{Enter}", ""},
      {"Esc in the file window", "{Enter}{Esc}", ""},
      {"(BLANK) chosen", "{Enter}{Enter}{Enter}{Enter}", ""},
      {"Cancel at the confirmation", "{Enter}{Enter}{Enter}{Down}{Enter}{Tab}{Enter}", ""},
      {"a transfer", "{Enter}{Enter}{Enter}{Down}{Enter}{Enter}{Enter}", " 930104  1  2  3  4  5  6 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("screen.dis", ScreenFileLine(0, 1));
    dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,DATA,,,DAILY\r\n");
    dir.Write("DAILY/MC930104.MC", "IBM 1 2 3 4 5 6 7\r\nSPX 1 2 3 4 5 6 7\r\n");
    dir.Write("DATA/IBM.DC", "");
    const MenuRun menu(dir, "{Alt+A}B" + c.keys + "{Alt+U}");
    EXPECT_EQ(menu.exit, MenuExit::WaitsForInput);
    EXPECT_EQ(dir.Read("DATA/IBM.DC"), c.price_file);
    EXPECT_EQ(menu.Text(1, 3, 10), "Parameters");
    EXPECT_EQ(menu.Cell(2, 2).ch, 250) << menu.Row(2);
    EXPECT_EQ(menu.Cell(2, 2).bg, 1);
    EXPECT_NE(menu.Row(3).find("Display Title Window"), std::string::npos) << menu.Row(3);
  }
}

}  // namespace
}  // namespace kes::test
