// The "Symbols" menu. Keys F1..F10 are entries 1..10 and Ctrl+F1..Ctrl+F9
// entries 11..19; an entry holds a price file's base name, eleven blanks for a
// cleared key, or nothing.
#include "menu/symbol_keys_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "menu/core/alert_text.h"
#include "menu/core/menu_errors.h"
#include "platform/palette.h"
#include "platform/printer.h"
#include "platform/toolkit/alert_box.h"
#include "platform/toolkit/event_loop.h"
#include "platform/toolkit/list_box.h"
#include "shared/files/shared_files.h"
#include "shared/text_items.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

using toolkit::PrintMode;
using toolkit::WindowEventCode;

constexpr std::size_t kColumnWidth = 18;
constexpr std::string_view kBlankChoice = "(BLANK)";
const std::string kClearedKey(11, ' ');
constexpr int kSpecificationField = 1;
constexpr int kOk = 1;

std::string KeyName(int k) { return k <= 10 ? 'F' + std::to_string(k) : "Ctrl+F" + std::to_string(k - 10); }

// The key's label and its symbol: "F1  = SP_U", "F10 = ", "Ctrl+F3 = GOLD".
std::string DisplayText(const SymbolKeys& keys, int k) {
  return KeyName(k) + (k <= 9 ? "  = " : " = ") + keys.entry[k];
}

// A text longer than the column gets no padding.
std::string Padded(std::string text) {
  if (text.size() < kColumnWidth) text.resize(kColumnWidth, ' ');
  return text;
}

int Alert(MenuState& state, PrintMode style, const std::vector<std::string>& lines, int row1, int col1, int row2,
          int col2, std::vector<std::string> labels = {}) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return toolkit::AlertBox(state.console, style, AlertText(views), row1, col1, row2, col2, std::move(labels));
}

// dcsymbol line by line: line k is entry k exactly as stored, so a cleared
// key keeps its blanks (the chart program's reading skips them).
SymbolKeys ReadSymbolKeys(MenuState& state) {
  SymbolKeys keys;
  UnderErrorHandler(state, [&] {
    keys = SymbolKeys{};
    const auto text = ReadIfPresent(state.console.files(), kSymbolKeyFileName);
    if (!text) return;
    ItemReader reader(*text);
    for (int k = 1; k <= SymbolKeys::kCount && !reader.AtEnd(); ++k) keys.entry[k] = reader.ReadLine();
  });
  return keys;
}

void ShowAssignments(MenuState& state, const SymbolKeys& keys) {
  std::vector<std::string> lines{"        Symbol Key Assignment", ""};
  for (int k = 1; k <= 9; ++k) lines.push_back(Padded(DisplayText(keys, k)) + Padded(DisplayText(keys, k + 10)));
  lines.push_back(Padded(DisplayText(keys, 10)));
  Alert(state, PrintMode::Line, lines, 5, 5, 18, 40);
}

// Five lines of entries side by side. "Cancel" on a printer notice for the
// first line gives up the whole list; on a later line only that line.
void PrintAssignments(MenuState& state, const SymbolKeys& keys) {
  constexpr std::array<std::pair<int, int>, 5> kLines{{{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 19}}};
  platform::Printer& printer = state.console.printer();
  state.PrinterCancelled = false;
  for (const auto& [first, last] : kLines) {
    std::string line;
    for (int k = first; k < last; ++k) line += Padded(DisplayText(keys, k));
    line += DisplayText(keys, last);
    UnderErrorHandler(state, [&] { printer.PrintLine(line); });
    if (first == 1 && state.PrinterCancelled) break;
  }
  UnderErrorHandler(state, [&] { printer.EndJob(); });
}

// The data directory's price files: the data path (the current directory
// when it is empty), "*." and the data extension.
std::string DefaultSpecification(const Settings& settings) {
  const std::string& path = settings.DataPath;
  const bool separator = path.empty() || path.back() == '\\';
  return path + (separator ? "" : "\\") + "*." + settings.DataExtension;
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The file specification window, left open behind the lists that follow.
// The field holds at least 22 characters, and the whole of a longer
// specification, which would otherwise be cut to a directory that is not
// the data path.
void DrawSpecificationWindow(toolkit::Window& window, const std::string& specification) {
  window.Locate(2, 1);
  window.Print("Enter a file specification:", PrintMode::Centred);
  window.DrawBox(3, 4, 5, 38);
  const int max_length = std::max(22, static_cast<int>(specification.size()));
  window.OpenEditField(kSpecificationField, specification, 4, 5, {ega::kBlack, ega::kLightGrey}, 23, max_length);
  window.HorizontalLine(7);
  window.OpenButton(kOk, toolkit::ButtonState::Normal, "OK", 8, 17);
}

// True when the user accepts the specification, false for Esc.
bool AcceptSpecification(toolkit::Window& window) {
  bool on_field = true;
  for (;;) {
    const toolkit::Focus focus = on_field ? toolkit::Focus{.button = 0, .edit_field = kSpecificationField}
                                          : toolkit::Focus{.button = kOk, .edit_field = 0};
    switch (toolkit::RunWindow(window, focus).code) {
      case WindowEventCode::ButtonPressed:
      case WindowEventCode::Enter:
      case WindowEventCode::Space: return true;  // Space arrives only while the button has the focus
      case WindowEventCode::Tab:
      case WindowEventCode::ShiftTab: on_field = !on_field; break;
      case WindowEventCode::EditFieldChosen: on_field = true; break;
      case WindowEventCode::Escape: return false;
      default: break;
    }
  }
}

// The names of the files matching the specification; a specification of
// nothing but blanks names no file.
std::vector<std::string> MatchingFiles(MenuState& state, const std::string& specification) {
  std::vector<std::string> names;
  if (specification.empty()) return names;
  UnderErrorHandler(state, [&] {
    names.clear();
    for (const platform::DirEntry& entry : state.console.files().Search(specification)) {
      if (!entry.hidden) names.push_back(entry.name);
    }
  });
  return names;
}

void ExplainKeyList(MenuState& state) {
  Alert(state, PrintMode::Centred,
        {"After you press 'OK' on this screen, a key list will be ",
         "displayed.  Select the key that you want assigned or   ",
         "reassigned. After You Make your choice, a list of files",
         "will be displayed for you to choose from.              "},
        10, 10, 16, 70);
}

// The key list shows the nineteen display texts, as wide as that of F1 and
// four more.
int ChooseKey(MenuState& state, const SymbolKeys& keys) {
  std::vector<std::string> texts;
  for (int k = 1; k <= SymbolKeys::kCount; ++k) texts.push_back(DisplayText(keys, k));
  return toolkit::ListBox(state.console, texts, static_cast<int>(texts[0].size()) + 4);
}

enum class Confirmation { Store, StoreAndSelectAnother, Cancel };

Confirmation Confirm(MenuState& state, int key, const std::string& choice) {
  const std::string blanks(58, ' ');
  const int button = Alert(state, PrintMode::Centred,
                           {"  ", "Key " + KeyName(key) + " is assigned to File " + choice, blanks, blanks, ""},
                           10, 10, 16, 70, {"OK", "Cancel", "Select Another"});
  if (button == 1) return Confirmation::Store;
  if (button == 3) return Confirmation::StoreAndSelectAnother;
  return Confirmation::Cancel;
}

// Eleven blanks clear the key; a file gives its name up to the first ".".
std::string SymbolOf(const std::string& choice) {
  if (choice == kBlankChoice) return kClearedKey;
  return choice.substr(0, choice.find('.'));
}

// Key list, file list and confirmation, again after "Select Another". True
// when at least one assignment was stored.
bool AssignKeys(MenuState& state, SymbolKeys& keys, const std::vector<std::string>& choices) {
  bool changed = false;
  for (;;) {
    const int key = ChooseKey(state, keys);
    if (key == 0) return changed;
    const int chosen = toolkit::ListBox(state.console, choices, toolkit::kListBoxMinWidth);
    if (chosen == 0) return changed;
    const std::string& choice = choices[static_cast<std::size_t>(chosen - 1)];
    const Confirmation answer = Confirm(state, key, choice);
    if (answer == Confirmation::Cancel) return changed;
    keys.entry[key] = SymbolOf(choice);
    changed = true;
    if (answer == Confirmation::Store) return changed;
  }
}

void ChangeAssignments(MenuState& state) {
  SymbolKeys keys = ReadSymbolKeys(state);
  toolkit::Window window(state.console, toolkit::WindowSpec{.top = 8, .left = 20, .bottom = 15, .right = 60});
  DrawSpecificationWindow(window, DefaultSpecification(state.settings));
  if (!AcceptSpecification(window)) return;
  const std::vector<std::string> names = MatchingFiles(state, Trimmed(window.EditFieldText(kSpecificationField)));
  if (names.empty()) {
    window.Close();
    Alert(state, PrintMode::Centred, {"No match to your file specification could be found."}, 10, 10, 12, 70);
    return;
  }
  std::vector<std::string> choices{std::string(kBlankChoice)};
  choices.insert(choices.end(), names.begin(), names.end());
  ExplainKeyList(state);
  if (AssignKeys(state, keys, choices)) {
    UnderErrorHandler(state, [&] { WriteSymbolKeys(state.console.files(), keys); });
  }
  window.Close();
}

}  // namespace

void SymbolKeyAssignments(MenuState& state) {
  if (state.field_key == "D") {
    ShowAssignments(state, ReadSymbolKeys(state));
  } else if (state.field_key == "P") {
    PrintAssignments(state, ReadSymbolKeys(state));
  } else if (state.field_key == "A") {
    ChangeAssignments(state);
  }
}

}  // namespace kes::menu
