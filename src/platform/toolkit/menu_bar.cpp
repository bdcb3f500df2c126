/*
 * Keeps a table of menu entries, draws the bar and one pull-down from it, and turns input into a
 * pending choice. ReadKey takes one event and sends it to the closed-menu or open-menu key
 * handler, or to the mouse handlers; these end in Open, Highlight, Close or Choose. Positions are
 * not stored but worked out from the table by Titles, Items and PullDownRect, so drawing and mouse
 * hits agree. open_menu_, highlight_ and under_ belong together: Open sets them and Close clears
 * them. After a choice the caller takes the menu first and then reads the item.
 */
#include "platform/toolkit/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "platform/toolkit/fatal.h"
#include "platform/toolkit/mouse_pointer.h"
#include "platform/toolkit/text_cells.h"
#include "shared/errors.h"

namespace kes::toolkit {

namespace {

using platform::InputEvent;
using platform::Key;

constexpr int kBarRow = 1;
constexpr int kFirstItemRow = 3;  // below the pull-down's top border on row 2
constexpr uint8_t kCheckMark = 251;

bool IsSeparator(std::string_view text) { return text == "-"; }

bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// The letter whose Alt combination gives this scan code, or 0.
char AltLetterOf(Key key) {
  if (!key.extended()) return 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (platform::scan::AltLetter(c) == key.scan) return c;
  }
  return 0;
}

}  // namespace

MenuBar::Entry& MenuBar::At(int menu, int item) {
  if (menu < 1 || menu > kMenus || item < 0 || item > kItems) {
    throw Error(ErrorCode::SubscriptOutOfRange, "menu " + std::to_string(menu) + " item " + std::to_string(item));
  }
  return entries_[menu][item];
}

// The text is cut before the access position is checked, so position 32 in an item cut to 30
// characters gives no access letter rather than an index past the end. Defining an entry again
// replaces its state too.
void MenuBar::Define(int menu, int item, std::string_view text, int access_position, MenuItemState state) {
  Entry& entry = At(menu, item);
  entry.text = std::string(text.substr(0, item == 0 ? kTitleLength : kItemLength));
  entry.access = access_position >= 1 && access_position <= static_cast<int>(entry.text.size()) ? access_position : 0;
  entry.state = state;
  entry.defined = true;
}

// Changes only the table; the screen shows the new state when the entry is next drawn.
void MenuBar::SetState(int menu, int item, MenuItemState state) { At(menu, item).state = state; }

std::vector<MenuBar::TitleSlot> MenuBar::Titles() const {
  std::vector<TitleSlot> slots;
  int left = 2;
  for (int menu = 1; menu <= kMenus; ++menu) {
    const Entry& title = entries_[menu][0];
    if (!title.defined) continue;
    // The slot includes a blank on each side of the title. A first title of 4 letters has left 2
    // and right 7, its text in columns 3 to 6; the next slot starts at 9, leaving column 8 blank.
    const int right = left + static_cast<int>(title.text.size()) + 1;
    slots.push_back({menu, left, right});
    left = right + 2;
  }
  return slots;
}

std::vector<int> MenuBar::Items(int menu) const {
  std::vector<int> items;
  for (int item = 1; item <= kItems; ++item) {
    if (entries_[menu][item].defined) items.push_back(item);
  }
  return items;
}

bool MenuBar::Choosable(int menu, int item) const {
  const Entry& entry = entries_[menu][item];
  return entry.defined && entry.state != MenuItemState::Disabled && !IsSeparator(entry.text);
}

CellRect MenuBar::PullDownRect(int menu) const {
  std::size_t longest = 0;
  for (const int item : Items(menu)) longest = std::max(longest, entries_[menu][item].text.size());
  // The 4 extra columns are a border and a blank on each side. A longest item of 10 letters gives
  // width 14.
  const int width = static_cast<int>(longest) + 4;
  int left = 1;
  for (const TitleSlot& slot : Titles()) {
    if (slot.menu == menu) left = slot.left;
  }
  // Shifts a box that would run off the right edge: width 14 under a title at column 75 starts at
  // column 67 and ends at 80.
  left = std::min(left, platform::Screen::kColumns - width + 1);
  // The bottom is the border row, not the last item: 5 items fill rows 3 to 7 and bottom is 8.
  // ItemAtRow relies on this.
  return {kFirstItemRow - 1, left, kFirstItemRow + static_cast<int>(Items(menu).size()), left + width - 1};
}

// --- Drawing ----------------------------------------------------------------

void MenuBar::Draw() {
  Close();
  const std::vector<TitleSlot> slots = Titles();
  // Slots run from left to right, so testing the last one covers them all.
  if (!slots.empty() && slots.back().right > platform::Screen::kColumns) {
    EndWithToolkitFault(console_.screen(), kMenuBarTooLong);
  }
  WriteRun(console_.screen(), kBarRow, 1, ' ', platform::Screen::kColumns, {colours_.normal, colours_.background});
  for (const TitleSlot& slot : slots) DrawTitle(slot, false);
}

void MenuBar::DrawTitle(const TitleSlot& slot, bool selected) {
  const Entry& title = entries_[slot.menu][0];
  const uint8_t bg = selected ? colours_.selected_background : colours_.background;
  const uint8_t fg = selected ? colours_.selected : colours_.normal;
  console_.screen().WriteCell(kBarRow, slot.left, ' ', fg, bg);
  DrawEntryText(kBarRow, slot.left + 1, title, fg, bg, selected ? colours_.selected_access : colours_.access);
  console_.screen().WriteCell(kBarRow, slot.right, ' ', fg, bg);
}

void MenuBar::DrawEntryText(int row, int col, const Entry& entry, uint8_t fg, uint8_t bg, uint8_t access_fg) {
  const bool disabled = entry.state == MenuItemState::Disabled;
  WriteText(console_.screen(), row, col, entry.text, {disabled ? colours_.disabled : fg, bg});
  if (!disabled && entry.access > 0) {
    console_.screen().WriteCell(row, col + entry.access - 1, static_cast<uint8_t>(entry.text[entry.access - 1]),
                                access_fg, bg);
  }
}

// Takes its box and entry from open_menu_, so that must be set before any item is drawn.
void MenuBar::DrawItem(int row, int item, bool highlighted) {
  platform::Screen& screen = console_.screen();
  const CellRect box = PullDownRect(open_menu_);
  const Entry& entry = entries_[open_menu_][item];
  const Colours plain{colours_.normal, colours_.background};
  if (IsSeparator(entry.text)) {
    // The tees replace the side borders on this row, joining the line to the frame.
    screen.WriteCell(row, box.left, line::kTeeRight, plain.fg, plain.bg);
    WriteRun(screen, row, box.left + 1, line::kHorizontal, box.right - box.left - 1, plain);
    screen.WriteCell(row, box.right, line::kTeeLeft, plain.fg, plain.bg);
    return;
  }
  const Colours colours = highlighted ? Colours{colours_.selected, colours_.selected_background} : plain;
  // Fills the row between the borders, so the highlight spans the box and not just the text. The
  // check mark and text must follow, or the fill would wipe them.
  WriteRun(screen, row, box.left + 1, ' ', box.right - box.left - 1, colours);
  if (entry.state == MenuItemState::Checked) screen.WriteCell(row, box.left + 1, kCheckMark, colours.fg, colours.bg);
  DrawEntryText(row, box.left + 2, entry, colours.fg, colours.bg,
                highlighted ? colours_.selected_access : colours_.access);
}

// --- Opening, closing, choosing -----------------------------------------------

void MenuBar::Open(int menu) {
  // The old pull-down has to be gone before the area below the new one is saved; otherwise its
  // cells would be saved as background and come back on closing. It also means that asking for a
  // disabled menu leaves none open.
  Close();
  if (!entries_[menu][0].defined || entries_[menu][0].state == MenuItemState::Disabled) return;
  open_menu_ = menu;
  for (const TitleSlot& slot : Titles()) {
    if (slot.menu == menu) DrawTitle(slot, true);
  }
  const CellRect box = PullDownRect(menu);
  under_.emplace(console_.screen(), box);
  DrawFrame(console_.screen(), box, {colours_.normal, colours_.background});
  const std::vector<int> items = Items(menu);
  for (std::size_t i = 0; i < items.size(); ++i) DrawItem(kFirstItemRow + static_cast<int>(i), items[i], false);
  highlight_ = -1;
  // With nothing to choose, highlight_ stays -1 and Enter does nothing.
  const auto first = std::find_if(items.begin(), items.end(), [&](int item) { return Choosable(menu, item); });
  if (first != items.end()) Highlight(static_cast<int>(first - items.begin()));
}

void MenuBar::Close() {
  if (open_menu_ == 0) return;
  // The saved area and the title are put back while open_menu_ still names the menu; it is cleared
  // last because the loop below needs it to find the title.
  under_->Restore(console_.screen());
  under_.reset();
  for (const TitleSlot& slot : Titles()) {
    if (slot.menu == open_menu_) DrawTitle(slot, false);
  }
  open_menu_ = 0;
  highlight_ = -1;
}

void MenuBar::Highlight(int index) {
  const std::vector<int> items = Items(open_menu_);
  // The old row is drawn plain before the new one is drawn highlighted, so highlighting the same
  // index again still ends with it highlighted.
  if (highlight_ >= 0) DrawItem(kFirstItemRow + highlight_, items[highlight_], false);
  highlight_ = index;
  if (highlight_ >= 0) DrawItem(kFirstItemRow + highlight_, items[highlight_], true);
}

void MenuBar::MoveHighlight(int step) {
  const int count = static_cast<int>(Items(open_menu_).size());
  // With no highlight the search starts just off one end: from -1 going down, which tries index 0
  // first, or from count going up, which tries the last.
  HighlightNextFrom(highlight_ >= 0 ? highlight_ : (step > 0 ? -1 : count), step);
}

void MenuBar::HighlightNextFrom(int index, int step) {
  const std::vector<int> items = Items(open_menu_);
  const int count = static_cast<int>(items.size());
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the remainder from going negative. With 5 items, 0 going up gives 4, 4
    // going down gives 0, and the off-list starts -1 and 5 give 0 and 4. The limit on tries ends
    // the search when no item can be chosen.
    index = (index + step + count) % count;
    if (Choosable(open_menu_, items[index])) {
      Highlight(index);
      return;
    }
  }
}

void MenuBar::Choose(int item) {
  pending_ = true;
  // The menu must be noted before Close, which sets open_menu_ to 0.
  chosen_menu_ = open_menu_;
  chosen_item_ = item;
  Close();
}

// Only the pending flag is cleared; the menu and item numbers stay until the next choice, so
// ChoiceItem still answers after this call.
int MenuBar::TakeChoiceMenu() {
  pending_ = false;
  return chosen_menu_;
}

void MenuBar::OpenNeighbour(int step) {
  const std::vector<TitleSlot> slots = Titles();
  const int count = static_cast<int>(slots.size());
  const auto here = std::find_if(slots.begin(), slots.end(), [&](const TitleSlot& s) { return s.menu == open_menu_; });
  int index = static_cast<int>(here - slots.begin());
  // Disabled titles are passed over. The last try comes back to the open menu itself, so when no
  // other is enabled the same one is opened afresh.
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (entries_[slots[index].menu][0].state != MenuItemState::Disabled) {
      Open(slots[index].menu);
      return;
    }
  }
}

// --- Input --------------------------------------------------------------------

std::optional<Key> MenuBar::ReadKey() {
  const InputEvent event = NextInputEvent(console_);
  switch (event.type) {
    case InputEvent::Type::Key:
      // Only a key that the closed bar has no use for is handed back. An empty result means the
      // event was used up here, not that something was chosen; ChoicePending tells that.
      if (open_menu_ == 0) return OnClosedKey(event.key);
      OnOpenKey(event.key);
      break;
    case InputEvent::Type::MouseDown: OnPress(event.row, event.col); break;
    case InputEvent::Type::MouseUp: OnRelease(event.row, event.col); break;
  }
  return std::nullopt;
}

std::optional<int> MenuBar::MenuWithAccess(Key key) const {
  const char letter = AltLetterOf(key);
  if (letter == 0) return std::nullopt;
  for (const TitleSlot& slot : Titles()) {
    const Entry& title = entries_[slot.menu][0];
    if (title.access > 0 && SameLetter(title.text[title.access - 1], letter)) return slot.menu;
  }
  return std::nullopt;
}

std::optional<Key> MenuBar::OnClosedKey(Key key) {
  if (const auto menu = MenuWithAccess(key)) {
    Open(*menu);
    return std::nullopt;
  }
  if (key == Key::Extended(platform::scan::F(10))) {
    const std::vector<TitleSlot> slots = Titles();
    if (!slots.empty()) Open(slots.front().menu);
    return std::nullopt;
  }
  return key;
}

void MenuBar::OnOpenKey(Key key) {
  namespace scan = platform::scan;
  // Alt combinations are extended keys, so they must be tried before the switch below, which would
  // drop them.
  if (const auto menu = MenuWithAccess(key)) {
    Open(*menu);
    return;
  }
  const std::vector<int> items = Items(open_menu_);
  if (key.extended()) {
    switch (key.scan) {
      case scan::kUp: MoveHighlight(-1); break;
      case scan::kDown: MoveHighlight(1); break;
      case scan::kHome: HighlightNextFrom(-1, 1); break;
      case scan::kEnd: HighlightNextFrom(static_cast<int>(items.size()), -1); break;
      case scan::kLeft: OpenNeighbour(-1); break;
      case scan::kRight: OpenNeighbour(1); break;
      case scan::F(10): Close(); break;
      default: break;
    }
    return;
  }
  if (key.ch == platform::ascii::kEscape) {
    Close();
  } else if (key.ch == platform::ascii::kEnter) {
    if (highlight_ >= 0) Choose(items[highlight_]);
  } else if (key.ch > platform::ascii::kSpace) {
    for (const int item : items) {
      const Entry& entry = entries_[open_menu_][item];
      if (Choosable(open_menu_, item) && entry.access > 0 &&
          SameLetter(entry.text[entry.access - 1], static_cast<char>(key.ch))) {
        Choose(item);
        // The return is needed: Choose has closed the menu, and going on would look items up under
        // menu 0.
        return;
      }
    }
  }
}

std::optional<int> MenuBar::ItemAtRow(int row, int col) const {
  if (open_menu_ == 0) return std::nullopt;
  const CellRect box = PullDownRect(open_menu_);
  // The frame is left out on all four sides, so the index returned always belongs to an item row;
  // row 5 gives index 2.
  if (col <= box.left || col >= box.right || row < kFirstItemRow || row >= box.bottom) return std::nullopt;
  return row - kFirstItemRow;
}

void MenuBar::OnPress(int row, int col) {
  if (row == kBarRow) {
    for (const TitleSlot& slot : Titles()) {
      if (col < slot.left || col > slot.right) continue;
      if (slot.menu == open_menu_) {
        Close();
      } else {
        Open(slot.menu);
      }
      return;
    }
  }
  // A press only moves the highlight; choosing waits for the release. A press on a separator or
  // disabled item leaves the menu open as it was.
  if (const auto index = ItemAtRow(row, col)) {
    if (Choosable(open_menu_, Items(open_menu_)[*index])) Highlight(*index);
    return;
  }
  // The frame counts as part of the box, so a press on it changes nothing. A press on the bar
  // beside the titles gets here too and closes the menu.
  if (open_menu_ != 0 && !PullDownRect(open_menu_).Contains(row, col)) Close();
}

void MenuBar::OnRelease(int row, int col) {
  // The item under the release is chosen, whichever is highlighted. A release on the title finds
  // no item, so a plain click there leaves the menu open.
  if (const auto index = ItemAtRow(row, col)) {
    const int item = Items(open_menu_)[*index];
    if (Choosable(open_menu_, item)) Choose(item);
  }
}

}  // namespace kes::toolkit
