// The menu bar on row 1 with its pull-down menus.
//
// Bar: the titles of the defined menus in menu order, each shown with a blank
// either side, the first from column 2 and one blank between them; the rest of
// row 1 is blank in the menu background. A pull-down hangs from row 2 below its
// title: a single-line frame round the items, one per row in item order (items
// not defined take no row), each with a blank either side; an item whose text
// is "-" is a separator line, a checked item shows 251 in the blank before its
// text. The access letter (the character at the access position) is drawn in
// the access colour, disabled entries in the disabled colour without one, the
// open menu's title and the highlighted item in the selected colours.
//
// Keys: Alt+access letter of a title opens that menu, F10 opens the first one.
// In an open menu Up and Down move the highlight over the items that can be
// chosen (wrapping round), Home and End go to the first and last, Left and
// Right open the neighbouring menu, Enter chooses the highlighted item, its
// access letter (either case) chooses an item at once, Alt+letter opens
// another menu, Esc and F10 close the menu. Mouse: pressing on a title opens
// its menu (or closes it when it is open); releasing on an item that can be
// chosen chooses it, so a click on the title and then on the item, or a drag
// from the title to the item, both choose; a press anywhere else closes the
// menu. Choosing closes the menu and leaves the choice pending.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/toolkit/saved_area.h"

namespace kes::toolkit {

// In the argument order of the menu colour call.
struct MenuColours {
  uint8_t normal = platform::ega::kBlack;
  uint8_t background = platform::ega::kLightGrey;
  uint8_t access = platform::ega::kRed;
  uint8_t disabled = platform::ega::kDarkGrey;
  uint8_t selected = platform::ega::kWhite;
  uint8_t selected_background = platform::ega::kBlack;
  uint8_t selected_access = platform::ega::kLightRed;
};

enum class MenuItemState {
  Disabled = 0,
  Enabled = 1,
  Checked = 2,  // enabled, with a check mark
};

class MenuBar {
 public:
  static constexpr int kMenus = 10;
  static constexpr int kItems = 20;
  static constexpr int kTitleLength = 15;
  static constexpr int kItemLength = 30;

  explicit MenuBar(platform::Console& console) : console_(console) {}

  // Defines (or redefines) item `item` of menu `menu`; item 0 is the menu's
  // title. Text past 15 characters (title) or 30 (item) is cut. The access
  // letter is the character at the 1-based `access_position`; a position off
  // the text gives none. A menu or item number out of range raises error 9.
  void Define(int menu, int item, std::string_view text, int access_position,
              MenuItemState state = MenuItemState::Enabled);
  void SetState(int menu, int item, MenuItemState state);
  void SetColours(const MenuColours& colours) { colours_ = colours; }

  // Draws the bar on row 1 (closing an open pull-down first). Titles that do
  // not fit in 80 columns end the program with the toolkit's fault message.
  void Draw();

  // Waits for one key or mouse event and handles it as menu input. Returns
  // the key when no menu is open and the key opens none.
  std::optional<platform::Key> ReadKey();
  bool ChoicePending() const { return pending_; }
  // The chosen menu; taking it clears the pending choice.
  int TakeChoiceMenu();
  // The item of the last choice taken.
  int ChoiceItem() const { return chosen_item_; }

  // The open pull-down's menu, 0 when none is open.
  int open_menu() const { return open_menu_; }

 private:
  struct Entry {
    std::string text;
    int access = 0;  // 1-based position of the access letter, 0 for none
    MenuItemState state = MenuItemState::Enabled;
    bool defined = false;
  };
  struct TitleSlot {
    int menu;
    int left, right;  // the title with its blanks
  };

  Entry& At(int menu, int item);
  std::vector<TitleSlot> Titles() const;
  std::vector<int> Items(int menu) const;  // the defined items, in order
  bool Choosable(int menu, int item) const;
  CellRect PullDownRect(int menu) const;

  void DrawTitle(const TitleSlot& slot, bool selected);
  void DrawItem(int row, int item, bool highlighted);
  void DrawEntryText(int row, int col, const Entry& entry, uint8_t fg, uint8_t bg, uint8_t access_fg);

  void Open(int menu);
  void Close();
  void Highlight(int index);
  void MoveHighlight(int step);
  // Highlights the first item that can be chosen after `index` in direction `step`, wrapping round.
  void HighlightNextFrom(int index, int step);
  void Choose(int item);
  std::optional<platform::Key> OnClosedKey(platform::Key key);
  void OnOpenKey(platform::Key key);
  void OnPress(int row, int col);
  void OnRelease(int row, int col);
  std::optional<int> MenuWithAccess(platform::Key key) const;
  std::optional<int> ItemAtRow(int row, int col) const;
  void OpenNeighbour(int step);

  platform::Console& console_;
  std::array<std::array<Entry, kItems + 1>, kMenus + 1> entries_{};
  MenuColours colours_;
  int open_menu_ = 0;
  int highlight_ = -1;  // index into Items(open_menu_), -1 for none
  std::optional<SavedArea> under_;
  bool pending_ = false;
  int chosen_menu_ = 0;
  int chosen_item_ = 0;
};

}  // namespace kes::toolkit
