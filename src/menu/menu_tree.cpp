// The seven menus with their items and access letters, and the one table of
// what each item runs.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "menu/core/record_files.h"
#include "menu/directory_editor.h"
#include "menu/menu_functions.h"
#include "menu/symbol_keys_menu.h"
#include "platform/palette.h"
#include "utilities/utilities.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

// Item numbers link a row to its MenuAction, so renumbering here means renumbering in MakeActions
// too.
struct MenuText {
  int menu;
  int item;  // 0 for the menu's title
  std::string_view text;
  // In "Download SIGNAL" position 10 is the "S": eight letters and a blank come before it. A
  // reworded text needs its position counted again.
  int access;  // 1-based position of the access letter
};

// Every entry but the "Parameters" value lines. Items 19 and 20 of
// "Parameters" put their access position on a blank: they have no letter.
constexpr std::array kMenuTexts{
    MenuText{1, 0, "Parameters", 1},
    MenuText{1, 18, "-", 1},
    MenuText{1, 19, "Note: field displays may be", 6},
    MenuText{1, 20, "truncated due to space limits.", 10},
    MenuText{2, 0, "Symbols", 1},
    MenuText{2, 1, "Display Symbols", 1},
    MenuText{2, 2, "Change/Add Symbols", 1},
    MenuText{2, 3, "Print Keys/Symbols", 1},
    MenuText{3, 0, "Directories", 1},
    MenuText{3, 1, "Display Directories", 2},
    MenuText{3, 2, "Add/Delete/Edit", 1},
    MenuText{3, 3, "Help", 1},
    MenuText{4, 0, "Data", 2},
    MenuText{4, 1, "Prodigy", 1},
    MenuText{4, 2, "Download SIGNAL", 10},
    MenuText{4, 3, "FUTURELINK/GLOBALINK", 2},
    MenuText{4, 4, "Bonneville", 1},
    MenuText{4, 5, "Radio Exchange - QM", 18},
    MenuText{4, 6, "Radio Exchange - PG", 19},
    MenuText{4, 7, "FINCOM - FNN", 1},
    MenuText{4, 8, "HDS", 1},
    MenuText{4, 9, "Warner", 1},
    MenuText{4, 10, "Convert MX Data", 1},
    MenuText{4, 11, "Manual Data Entry", 1},
    MenuText{5, 0, "Graphics", 1},
    MenuText{5, 1, "Candle Bar Display", 1},
    MenuText{5, 2, "Classic Bar Display", 9},
    MenuText{5, 3, "Equivolume Display", 1},
    MenuText{5, 4, "FS-Candle Bar Display", 1},
    MenuText{5, 5, "FS-Classic Bar Display", 2},
    MenuText{5, 6, "FS-Equivolume Display", 5},
    MenuText{6, 0, "Utilities", 1},
    MenuText{6, 1, "Display Title Window", 1},
    MenuText{6, 2, "Remove & Copy", 1},
    MenuText{6, 3, "Remove Duplicate", 2},
    MenuText{6, 4, "Remove Last", 8},
    MenuText{6, 5, "Insert Data", 2},
    MenuText{6, 6, "User Defined Colors", 1},
    MenuText{6, 7, "-", 1},
    MenuText{6, 8, "Help for this Menu", 1},
    MenuText{7, 0, "Quit", 1},
    MenuText{7, 1, "Cancel Quit", 1},
    MenuText{7, 2, "EXIT from KESTRELLA!", 1},
};

constexpr toolkit::MenuColours kMenuColours{.normal = ega::kBlack,
                                            .background = ega::kLightGrey,
                                            .access = ega::kRed,
                                            .disabled = ega::kDarkGrey,
                                            .selected = ega::kWhite,
                                            .selected_background = ega::kBlack,
                                            .selected_access = ega::kLightRed};

using MenuFunction = std::function<void(MenuState&)>;

// Ties a menu and item number to the function that serves it. Entries that run nothing, such as
// titles, the "-" lines, the notes and "Cancel Quit", have no row.
struct MenuAction {
  int menu;
  int item;
  std::string_view key;  // the current field key the function serves, if any
  MenuFunction run;      // empty while the function is not part of the program yet
};

// Captures the number by value, so it outlives this call. Items 1 to 3 pass 0 to 2, the FS items 4
// to 6 pass 10 to 12.
MenuFunction Chart(int16_t chart_type) {
  return [chart_type](MenuState& state) { StartChart(state, chart_type); };
}

// The listing of "Bonneville" scrolls over the desktop, so the desktop and
// the menu bar are drawn afresh once it returns.
MenuFunction ThenRebuildMenus(void (*utility)(MenuState&)) {
  return [utility](MenuState& state) {
    utility(state);
    BuildMenus(state);
  };
}

// Binds the item number from the "Data" menu, so that one function can tell apart the items that
// share it: 1, 2 and 5 to 11.
MenuFunction OutsideService(int item) {
  return [item](MenuState& state) { ShowOutsideService(state, item); };
}

// The settings are written before the flag is set; an exception that escaped from the write would
// leave quit as it was.
void Quit(MenuState& state) {
  WriteSettingsRecord(state);
  state.quit = true;
}

// The "Parameters" rows come from ParameterFields, so a field added there gets its editor without
// a change here; the other menus are listed by hand.
std::vector<MenuAction> MakeActions() {
  std::vector<MenuAction> actions;
  for (const ParameterField& field : ParameterFields()) {
    // The lambda keeps a reference to the field and runs long after this loop. That holds because
    // ParameterFields spans a table with static storage, not a temporary copy.
    actions.push_back({1, field.item, field.key, [&field](MenuState& state) { EditParameter(state, field); }});
  }
  const std::vector<MenuAction> others{
      {2, 1, "D", SymbolKeyAssignments},  // Display Symbols
      {2, 2, "A", SymbolKeyAssignments},  // Change/Add Symbols
      {2, 3, "P", SymbolKeyAssignments},  // Print Keys/Symbols
      {3, 1, "D", DirectoryListEditor},   // Display Directories
      {3, 2, "A", DirectoryListEditor},   // Add/Delete/Edit
      {3, 3, "", ShowDirectoriesHelp},
      {4, 1, "", OutsideService(1)},
      {4, 2, "", OutsideService(2)},
      {4, 3, "", ApplyFuturelinkPreset},
      {4, 4, "", ThenRebuildMenus(utilities::SeparateMarketCenterFile)},
      {4, 5, "", OutsideService(5)},
      {4, 6, "", OutsideService(6)},
      {4, 7, "", OutsideService(7)},
      {4, 8, "", OutsideService(8)},
      {4, 9, "", OutsideService(9)},
      {4, 10, "", OutsideService(10)},
      {4, 11, "", OutsideService(11)},
      {5, 1, "", Chart(0)},
      {5, 2, "", Chart(1)},
      {5, 3, "", Chart(2)},
      {5, 4, "", Chart(10)},
      {5, 5, "", Chart(11)},
      {5, 6, "", Chart(12)},
      {6, 1, "", ShowTitleWindow},
      {6, 2, "", utilities::RemoveAndCopyOldData},
      {6, 3, "", utilities::RemoveDuplicateData},
      {6, 4, "", utilities::RemoveLastData},
      {6, 5, "", utilities::InsertData},
      {6, 6, "", utilities::ChooseColours},
      {6, 8, "", ShowUtilitiesHelp},
      {7, 2, "", Quit},
  };
  actions.insert(actions.end(), others.begin(), others.end());
  return actions;
}

}  // namespace

// Defines the fixed texts first, then the value lines of menu 1, whose text is a snapshot of the
// settings at this call.
void DefineMenus(MenuState& state) {
  toolkit::MenuBar& bar = state.menu_bar;
  for (const MenuText& entry : kMenuTexts) bar.Define(entry.menu, entry.item, entry.text, entry.access);
  for (const ParameterField& field : ParameterFields()) {
    bar.Define(1, field.item, ParameterItemText(field, state.settings), field.access);
  }
  bar.SetColours(kMenuColours);
}

// Runs the first row that has both numbers; a choice without a row does nothing. Menu 5, item 5
// reaches Chart(11), while menu 7, item 1 matches no row, so "Cancel Quit" simply returns.
void DispatchChoice(MenuState& state, int menu, int item) {
  static const std::vector<MenuAction> actions = MakeActions();
  for (const MenuAction& action : actions) {
    if (action.menu != menu || action.item != item) continue;
    // The key has to be in place before run, since functions such as SymbolKeyAssignments read it
    // from the state. A row with an empty key leaves the former one standing.
    if (!action.key.empty()) state.field_key = action.key;
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (action.run) action.run(state);
    return;
  }
}

}  // namespace kes::menu
