// The "Directories" menu: the directory list shown, and edited one entry at a
// time in a window with "OK", "Next" and "Cancel". In this program a
// non-empty path ends with "\"; the editor shows it without.
#include "menu/directory_editor.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menu/core/alert_text.h"
#include "menu/core/menu_errors.h"
#include "menu/menu_functions.h"
#include "platform/palette.h"
#include "platform/toolkit/alert_box.h"
#include "platform/toolkit/event_loop.h"
#include "shared/files/shared_files.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

using toolkit::ButtonState;
using toolkit::PrintMode;
using toolkit::WindowEventCode;

constexpr int kOk = 1;
constexpr int kNext = 2;
constexpr int kCancel = 3;
constexpr int kPathField = 1;
constexpr int kExtensionField = 2;
constexpr int kOrderField = 3;

// Tab goes round in this order, Shift+Tab the other way.
constexpr std::array<toolkit::Focus, 6> kTabOrder{{
    {.button = kOk, .edit_field = 0},
    {.button = kNext, .edit_field = 0},
    {.button = kCancel, .edit_field = 0},
    {.button = 0, .edit_field = kPathField},
    {.button = 0, .edit_field = kExtensionField},
    {.button = 0, .edit_field = kOrderField},
}};
constexpr std::size_t kFirstFieldFocus = 3;

constexpr std::size_t kDisplayWidth = 66;  // where the field order starts in a line of the list

bool EndsWithSeparator(const std::string& path) { return !path.empty() && path.back() == '\\'; }

// The list as the editor holds it: DATA.DIR with entry 1 taken from the
// settings, every non-empty path ending with "\".
DirectoryList LoadEditorList(MenuState& state) {
  DirectoryList list;
  UnderErrorHandler(state, [&] { list = LoadDirectoryList(state.console.files()); });
  const Settings& settings = state.settings;
  list.entry[1] = DirectoryEntry{settings.DataExtension, settings.DataPath, settings.FieldOrder};
  for (DirectoryEntry& entry : list.entry) {
    if (!entry.path.empty() && !EndsWithSeparator(entry.path)) entry.path += '\\';
  }
  return list;
}

std::string DisplayLine(int i, const DirectoryEntry& entry) {
  std::string line = std::to_string(i) + ".   ";
  if (entry.path.empty()) return line + std::string(kDisplayWidth, ' ');
  line += entry.path + "*." + entry.extension;
  if (line.size() < kDisplayWidth) line.resize(kDisplayWidth, ' ');
  return line + entry.field_order;
}

void ShowDirectories(MenuState& state) {
  const DirectoryList list = LoadEditorList(state);
  std::vector<std::string> lines{
      "                                Directory List",
      "Dir# Path                                                         Data Format ", ""};
  for (int i = 1; i <= DirectoryList::kCount; ++i) lines.push_back(DisplayLine(i, list.entry[i]));
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  toolkit::AlertBox(state.console, PrintMode::Line, AlertText(views), 5, 2, 16, 79);
  state.field_key.clear();
}

// Only the letters a to z have a capital: paths keep every other character.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A field of blanks is an empty text, so that blanking all three fields
// deletes the directory as the window tells the user.
std::string FieldValue(const toolkit::Window& window, int field) {
  const std::string text = window.EditFieldText(field);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return UpperCase(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void DrawEntryWindow(toolkit::Window& window, const DirectoryEntry& entry, int i) {
  const auto print_at = [&](int row, int col, std::string_view text) {
    window.Locate(row, col);
    window.Print(text, PrintMode::Line);
  };
  print_at(2, 10, "(Current settings for Dir #" + std::to_string(i) + " are displayed below.)");
  print_at(5, 2, "Drive:\\Path Name:");
  print_at(9, 2, "D/F Extension:");
  print_at(13, 2, "D/F Field Order:");
  print_at(16, 2, "(Use Tab Key to move from box to box.  Enter desired additions,");
  print_at(17, 2, "deletions, or changes.  Set all Fields = blanks to delete a");
  print_at(18, 2, "directory.  Choose 'OK' or 'Next' to save.  Cancel does not save.)");
  window.DrawBox(4, 21, 6, 70);
  window.DrawBox(8, 21, 10, 26);
  window.DrawBox(12, 21, 14, 33);
  window.OpenEditField(kPathField, entry.path, 5, 22, {ega::kBlack, ega::kLightGrey}, 47, 53);
  window.OpenEditField(kExtensionField, entry.extension, 9, 22, {ega::kBlack, ega::kLightGrey}, 4, 4);
  window.OpenEditField(kOrderField, entry.field_order, 13, 22, {ega::kBlack, ega::kLightGrey}, 11, 12);
  window.HorizontalLine(19);
  window.OpenButton(kOk, ButtonState::Normal, "OK", 20, 15);
  window.OpenButton(kNext, ButtonState::Normal, "Next", 20, 30);
  window.OpenButton(kCancel, ButtonState::Normal, "Cancel", 20, 47);
}

// The button the user pressed, or 0 for Esc.
int RunEntryWindow(toolkit::Window& window) {
  std::size_t focus = kFirstFieldFocus;
  for (;;) {
    for (const int button : {kOk, kNext, kCancel}) window.SetButtonState(button, ButtonState::Normal);
    const toolkit::WindowEvent event = toolkit::RunWindow(window, kTabOrder[focus]);
    switch (event.code) {
      case WindowEventCode::ButtonPressed: return event.button;
      case WindowEventCode::EditFieldChosen:
        focus = kFirstFieldFocus + static_cast<std::size_t>(event.edit_field - kPathField);
        break;
      case WindowEventCode::Enter:
      case WindowEventCode::Space:
        if (kTabOrder[focus].button != 0) return kTabOrder[focus].button;
        break;
      case WindowEventCode::Tab: focus = (focus + 1) % kTabOrder.size(); break;
      case WindowEventCode::ShiftTab: focus = (focus + kTabOrder.size() - 1) % kTabOrder.size(); break;
      case WindowEventCode::Escape: return 0;
      default: break;
    }
  }
}

struct EntryAnswer {
  int button = 0;  // kOk, kNext, kCancel, or 0 for Esc
  bool stored = false;
};

// Shows entry i in its window. The entry loses the trailing "\" of its path
// for the window and keeps it so unless the fields are stored: an entry only
// looked at is written without it. "OK" and "Next" store fields that differ.
EntryAnswer EditEntry(MenuState& state, DirectoryEntry& entry, int i) {
  toolkit::Window window(state.console, toolkit::WindowSpec{.top = 4, .left = 5, .bottom = 23, .right = 75});
  if (EndsWithSeparator(entry.path)) entry.path.pop_back();
  DrawEntryWindow(window, entry, i);
  const int button = RunEntryWindow(window);
  if (button != kOk && button != kNext) return {button, false};
  DirectoryEntry typed{FieldValue(window, kExtensionField), FieldValue(window, kPathField),
                       FieldValue(window, kOrderField)};
  if (typed == entry) return {button, false};
  if (!typed.path.empty() && !EndsWithSeparator(typed.path)) typed.path += '\\';
  entry = typed;
  return {button, true};
}

void CopyToSettings(MenuState& state, const DirectoryEntry& entry) {
  Settings& settings = state.settings;
  settings.DataExtension = entry.extension;
  settings.DataPath = entry.path;
  settings.FieldOrder = entry.field_order;
  state.SettingsChanged = true;
  BuildMenus(state);
}

// From entry 1 on, "Next" going round to entry 1 after 7. Stored entries are
// written together when the editor ends with "OK" or "Cancel"; Esc writes
// nothing, though a stored entry 1 has already reached the settings.
void EditDirectories(MenuState& state) {
  DirectoryList list = LoadEditorList(state);
  bool changed = false;
  for (int i = 1;; i = i % DirectoryList::kCount + 1) {
    const EntryAnswer answer = EditEntry(state, list.entry[i], i);
    if (answer.button == 0) return;
    if (answer.stored) {
      changed = true;
      if (i == 1) CopyToSettings(state, list.entry[1]);
    }
    if (answer.button != kNext) break;
  }
  if (changed) UnderErrorHandler(state, [&] { WriteDirectoryList(state.console.files(), list); });
  state.field_key.clear();
}

}  // namespace

void DirectoryListEditor(MenuState& state) {
  if (state.field_key == "D") {
    ShowDirectories(state);
  } else if (state.field_key == "A") {
    EditDirectories(state);
  }
}

}  // namespace kes::menu
