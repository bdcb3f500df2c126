// The windows the menus open: the title window, the two help windows and the
// notices of the "Data" items that lie outside this system.
#include <gtest/gtest.h>

#include <vector>

#include "menu_run.h"
#include "shared/screen_file.h"

namespace kes::test {
namespace {

// The lines of a centred box of `width` columns from column `left`, from `row`
// on, each line at its place with its blanks.
void ExpectCentred(const MenuRun& menu, int row, int left, int width, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int r = row + static_cast<int>(i);
    const int length = static_cast<int>(lines[i].size());
    // The division rounds down, so an odd blank goes to the right: "NOTICE" in 61 columns from
    // column 10 starts at 10 + 55 / 2 = 37.
    const int col = left + (width - length) / 2;
    EXPECT_EQ(menu.Text(r, col, length), lines[i]) << "row " << r;
    // The blanks compared are those left of the text. For an empty line in 71 columns from column
    // 5 they are columns 5 to 39.
    EXPECT_EQ(menu.Text(r, left, col - left), std::string(static_cast<std::size_t>(col - left), ' ')) << "row " << r;
  }
}

// ReturnFlag 1 starts the menu without its title window, so the first key already reaches the menu
// bar.
struct Workspace {
  Workspace() { dir.Write("screen.dis", ScreenFileLine(2, 1)); }
  TempDir dir;
};

// With no title window at the start, the one found here was opened by the menu item.
TEST(MenuWindows, TheTitleWindowComesBackFromTheUtilitiesMenu) {
  Workspace w;
  const MenuRun menu(w.dir, "{Alt+U}D");
  ExpectCentred(menu, 5, 5, 71,
                {"KESTRELLA! Technical Analysis & Charting Tool", "Made by the KESTRELLA! project for Linux",
                 "Provided as it is, without warranty of any kind", "Program Version 2.0",
                 "Customer Service: no telephone -- see the README file", "", "(To continue, depress ENTER,)",
                 "(or left button Mouse-click <OK>)"});
  // The whole button row is compared: 32 + 6 + 33 = 71 columns, the odd blank on the right as in
  // ExpectCentred.
  EXPECT_EQ(menu.Text(16, 5, 71), std::string(32, ' ') + "< OK >" + std::string(33, ' '));
  // The text spans columns 5 to 75, so the frame's corners, in code page 437, stand at columns 4
  // and 76.
  EXPECT_EQ(menu.Cell(4, 4).ch, 0xDA);
  EXPECT_EQ(menu.Cell(17, 76).ch, 0xD9);
}

TEST(MenuWindows, TheHelpWindowsOfDirectoriesAndUtilities) {
  Workspace w;
  const MenuRun directories(w.dir, "{Alt+D}H");
  // Blanks at the end of a line count in its length and so move its start: a line padded to 64
  // characters begins at column 5 + 7 / 2 = 8, one of 61 at column 10.
  ExpectCentred(directories, 5, 5, 71,
                {"Directories Help Window", "", "The Directories listed in this window are displayable and       ",
                 "Selectable while displaying charts in the graphics window.  The ",
                 "first directory in the possible list of 7 is the same as the    ",
                 "Data Path/Extension/Data Format that was set in the 'Patameters'",
                 "option of the Main Menu of KESTRELLA!. These directory names,",
                 "etc. may be changed only with this Main Menu option.  With this ",
                 "option you may add, delete, or change the parameters of up to 7 ",
                 "directories.  When a directory is selected in the graphics      ",
                 "window, a second list of all file names in the directory is     ",
                 "displayed.  Using the appropiate buttons, you may display all   ",
                 "files in the directory.  After you select a file name, it will  ",
                 "be Graphically displayed.                                       "});
  // The fourteen lines fill rows 5 to 18. The button is searched for in its row, whatever its
  // column.
  EXPECT_NE(directories.Row(21).find("< OK >"), std::string::npos);

  const MenuRun utilities(w.dir, "{Alt+U}H");
  ExpectCentred(utilities, 5, 5, 71,
                {"Utilities Help Window", "", "Display Title Window - Redisplays the title window.            ",
                 "Remove & Copy - Expired Futures/Options Data From Current list.",
                 "Remove Duplicate - Fixes Mistake of Downloading Twice.         ",
                 "Remove Last - Data Entries (deletes last line of data).        ",
                 "Insert Data - Insert missing date with a blank line.           ",
                 "User Defined Colors - User chooses graph display colors.       "});
  EXPECT_NE(utilities.Row(16).find("< OK >"), std::string::npos);
}

TEST(MenuWindows, ServicesOutsideTheSystemSaySoAndTheDownloadsMarkScreenDis) {
  // The second key is the item's access letter, which need not be its first: S picks "Download
  // SIGNAL", Q and G the two "Radio Exchange" items.
  const struct {
    const char* keys;
    const char* name_line;
    bool hands_over;  // screen.dis rewritten with ReturnFlag 1
  } cases[] = {
      {"{Alt+A}P", "The Prodigy program is not part of KESTRELLA!.", true},
      {"{Alt+A}S", "The SIGNAL download program is not part of KESTRELLA!.", true},
      {"{Alt+A}Q", "The Radio Exchange (QM) program is not part of KESTRELLA!.", false},
      {"{Alt+A}G", "The Radio Exchange (PG) program is not part of KESTRELLA!.", false},
      {"{Alt+A}F", "The FINCOM (FNN) program is not part of KESTRELLA!.", false},
      {"{Alt+A}H", "The HDS program is not part of KESTRELLA!.", false},
      {"{Alt+A}W", "The Warner program is not part of KESTRELLA!.", false},
      {"{Alt+A}C", "The MX Data conversion program is not part of KESTRELLA!.", false},
      {"{Alt+A}M", "The Manual Data Entry program is not part of KESTRELLA!.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // A directory for each case keeps a screen.dis rewritten by one from being read by the next.
    TempDir dir;
    // A screen.dis in a form no rewrite keeps, as the chart program left it.
    dir.Write("screen.dis", " 9 4 14 2 11 1\r\n");
    const MenuRun menu(dir, c.keys);
    ExpectCentred(menu, 8, 10, 61, {"NOTICE", "", c.name_line});
    // Both sides hold the same six numbers, so it is the form that tells a rewrite from a file
    // left alone.
    EXPECT_EQ(dir.Read("screen.dis"),
              c.hands_over ? FormatScreenFile(ScreenFile{9, 4, 14, 2, 11, 1}) : " 9 4 14 2 11 1\r\n");
    // The directory started without DCVALU, so one found here would have been written by the run.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "DCVALU"));
  }
}

}  // namespace
}  // namespace kes::test
