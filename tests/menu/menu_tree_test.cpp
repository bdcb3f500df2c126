// The seven pull-down menus: every item's text in order, separators, and the
// access letter drawn in its colour.
#include <gtest/gtest.h>

#include <vector>

#include "menu_run.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

constexpr uint8_t kVertical = 179;
constexpr uint8_t kTeeRight = 195;

struct Item {
  std::string text;  // "-" for a separator
  int access;        // 1-based position of the access letter; 0 for none shown
};

// The item on `row` of the open pull-down: the text between its borders
// without the blank either side and trailing blanks; "-" for a separator.
// Gives the column of the item's first character in `text_col`.
std::string PullDownItem(const MenuRun& menu, int row, int& text_col) {
  const std::string line = menu.run.console.screen().RowText(row);
  const std::size_t left = line.find_first_of(std::string{char(kVertical), char(kTeeRight)});
  if (left == std::string::npos) return "(no item)";
  if (static_cast<uint8_t>(line[left]) == kTeeRight) return "-";
  const std::size_t right = line.find(char(kVertical), left + 1);
  text_col = static_cast<int>(left) + 3;
  std::string text = line.substr(left + 2, right - left - 2);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Opens the menu with its Alt letter and checks its items from row 3 on. The
// first item is highlighted, so its access letter has the highlighted colour.
void ExpectMenu(const TempDir& dir, char alt, const std::vector<Item>& items) {
  SCOPED_TRACE(std::string("Alt+") + alt);
  const MenuRun menu(dir, std::string("{Alt+") + alt + "}");
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int row = 3 + static_cast<int>(i);
    int col = 0;
    EXPECT_EQ(PullDownItem(menu, row, col), items[i].text) << "row " << row;
    if (items[i].access == 0 || items[i].text == "-") continue;
    const platform::TextCell& letter = menu.Cell(row, col + items[i].access - 1);
    EXPECT_EQ(letter.ch, static_cast<uint8_t>(items[i].text[items[i].access - 1])) << items[i].text;
    EXPECT_EQ(letter.fg, i == 0 ? 12 : 4) << items[i].text;
  }
  int col = 0;
  EXPECT_EQ(PullDownItem(menu, 3 + static_cast<int>(items.size()), col), "(no item)") << "below the last item";
}

TEST(MenuTree, EveryMenuHasItsItemsAndAccessLetters) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  ExpectMenu(dir, 'P',
             {{"1. Moving Average        =  14", 4},
              {"2. Moving Average Type   = M", 11},
              {"3. MACD Lag              =  7", 11},
              {"4. MACD Short Term MA    =  7", 9},
              {"5. MACD Long Term MA     =  21", 9},
              {"6. Stochastic Period     =  7", 15},
              {"7. RSI Period            =  5", 4},
              {"8. Rate of Change        =  9", 12},
              {"9. Open/Close Range MA   =  5", 4},
              {"10.Activate Comm Port    =  1", 8},
              {"11.Data File Extension   = DC", 14},
              {"12.Data File Date Format = I", 9},
              {"13.D/F Field Order = DCHLOVI", 9},
              {"14.Data Path =", 12},
              {"15.Bkup Drive/Path =", 4},
              {"17.Daily Drive/Path =", 8},
              {"-", 1},
              {"Note: field displays may be", 0},
              {"truncated due to space limits.", 0}});
  ExpectMenu(dir, 'S', {{"Display Symbols", 1}, {"Change/Add Symbols", 1}, {"Print Keys/Symbols", 1}});
  ExpectMenu(dir, 'D', {{"Display Directories", 2}, {"Add/Delete/Edit", 1}, {"Help", 1}});
  ExpectMenu(dir, 'A',
             {{"Prodigy", 1},
              {"Download SIGNAL", 10},
              {"FUTURELINK/GLOBALINK", 2},
              {"Bonneville", 1},
              {"Radio Exchange - QM", 18},
              {"Radio Exchange - PG", 19},
              {"FINCOM - FNN", 1},
              {"HDS", 1},
              {"Warner", 1},
              {"Convert MX Data", 1},
              {"Manual Data Entry", 1}});
  ExpectMenu(dir, 'G',
             {{"Candle Bar Display", 1},
              {"Classic Bar Display", 9},
              {"Equivolume Display", 1},
              {"FS-Candle Bar Display", 1},
              {"FS-Classic Bar Display", 2},
              {"FS-Equivolume Display", 5}});
  ExpectMenu(dir, 'U',
             {{"Display Title Window", 1},
              {"Remove & Copy", 1},
              {"Remove Duplicate", 2},
              {"Remove Last", 8},
              {"Insert Data", 2},
              {"User Defined Colors", 1},
              {"-", 1},
              {"Help for this Menu", 1}});
  ExpectMenu(dir, 'Q', {{"Cancel Quit", 1}, {"EXIT from KESTRELLA!", 1}});
}

TEST(MenuTree, ParametersItemsShowTheValuesCutToTheItemLength) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  const std::string path = "C:\\PRICES\\FUTURES\\DAILY\\GRAINS";
  dir.Write("DCVALU",
            "-3,E, 7, 21, 7, 7, 5, 150, 5, 1,CSV,S,DOHLCVIX," + path + ",A:\\KSSBKUP,,C:\\SIGNAL\\DAILY\\FILES\r\n");
  const MenuRun menu(dir, "{Alt+P}");
  int col = 0;
  EXPECT_EQ(PullDownItem(menu, 3, col), "1. Moving Average        = -3");
  EXPECT_EQ(PullDownItem(menu, 4, col), "2. Moving Average Type   = E");
  EXPECT_EQ(PullDownItem(menu, 10, col), "8. Rate of Change        =  15");
  EXPECT_EQ(PullDownItem(menu, 15, col), "13.D/F Field Order = DOHLCVIX");
  // The data path is cut to 18 characters and every item to 30.
  EXPECT_EQ(PullDownItem(menu, 16, col), "14.Data Path = C:\\PRICES\\FUTUR");
  EXPECT_EQ(PullDownItem(menu, 17, col), "15.Bkup Drive/Path = A:\\KSSBKU");
  EXPECT_EQ(PullDownItem(menu, 18, col), "17.Daily Drive/Path = C:\\SIGNA");
  // The stored value stays whole.
  ShootMenu(dir, "{Alt+Q}E");
  EXPECT_EQ(ParseSettings(dir.Read("DCVALU")).DataPath, path);
}

}  // namespace
}  // namespace kes::test
