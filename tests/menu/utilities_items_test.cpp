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

TEST(UtilitiesItems, AfterAUtilityTheMenuGoesOn) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  // "No" at the Bonneville warning, which cleared the screen: the desktop is
  // drawn again and the menus answer.
  const MenuRun menu(dir, "{Alt+A}B{Tab}{Enter}{Alt+U}");
  EXPECT_EQ(menu.Text(1, 3, 10), "Parameters");
  EXPECT_NE(menu.Row(3).find("Display Title Window"), std::string::npos);
}

}  // namespace
}  // namespace kes::test
