// The FieldEditor: a small window with the setting's value in an edit field,
// "OK" and "HELP"; the typed value is checked and stored by the field's rule.
#include <algorithm>
#include <string>

#include "menu/core/alert_text.h"
#include "menu/menu_functions.h"
#include "platform/palette.h"
#include "platform/toolkit/alert_box.h"
#include "platform/toolkit/event_loop.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "shared/text_items.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

using toolkit::ButtonState;
using toolkit::PrintMode;
using toolkit::WindowEventCode;

constexpr int kOk = 1;
constexpr int kHelp = 2;
constexpr int kValueField = 1;

// TryAgain makes the editor open its window again; Unchanged covers both leaving with Esc and a
// blank period; Stored has the menus rebuilt.
enum class Outcome { Stored, Unchanged, TryAgain };

// The focus moves round in this order with Tab, backwards with Shift+Tab.
enum class Focused { Field = 0, Ok = 1, Help = 2 };

// The added 3 keeps a backward step from going negative: from Field, (0 - 1 + 3) % 3 is 2, Help;
// from Help, a forward step gives (2 + 1 + 3) % 3, which is 0, Field. It must match the number of
// enumerators.
Focused Step(Focused focus, int step) { return static_cast<Focused>((static_cast<int>(focus) + step + 3) % 3); }

toolkit::Focus FocusOf(Focused focus) {
  switch (focus) {
    case Focused::Field: return {.button = 0, .edit_field = kValueField};
    case Focused::Ok: return {.button = kOk, .edit_field = 0};
    case Focused::Help: return {.button = kHelp, .edit_field = 0};
  }
  return {};
}

bool IsNumber(const ParameterField& field) { return field.number != nullptr; }

// Only the letters a to z have a capital: the programs store paths,
// extensions and field orders in upper case without touching other characters.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A box that shows nothing: the user emptied it.
bool LooksEmpty(const std::string& text) {
  // An empty string passes too, since all_of holds for an empty range.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void Warning(MenuState& state, std::initializer_list<std::string_view> lines) {
  toolkit::AlertBox(state.console, PrintMode::Centred, AlertText(lines), 7, 9, 19, 69);
}

// A refused value returns TryAgain before the setting is touched; an accepted one leaves the
// switch by break and marks the settings changed, even when it equals the old value. A new rule
// without a case here would set that mark and store nothing.
Outcome Store(MenuState& state, const ParameterField& field, const std::string& text) {
  Settings& settings = state.settings;
  switch (field.rule) {
    case StoreRule::Period:
      // A blank box keeps the old period instead of replacing it with a number made from blanks.
      if (LooksEmpty(text)) return Outcome::Unchanged;
      settings.*field.number = ToInt16(Val(text));
      break;
    case StoreRule::CommPort: settings.*field.number = ToInt16(Val(text)); break;
    case StoreRule::Extension:
      // The length is that of the text as read, so a dot typed in front counts: ".PRN" has 4
      // characters and is refused.
      if (text.size() > 3) {
        Warning(state, {"WARNING! ", "", "", "File Extension is ONLY 3 Letters in length.", "Try Again. "});
        return Outcome::TryAgain;
      }
      settings.*field.text = UpperCase(text);
      break;
    case StoreRule::FieldOrder:
      if (text.size() < 7) {
        Warning(state,
                {"WARNING! ", "", "", "Account for all 7 Fields, even if they do not  ",
                 "exist in the data set.  Also, make sure that no", "more than 7 are accounted for.  Try Again.     "});
        return Outcome::TryAgain;
      }
      settings.*field.text = UpperCase(text);
      break;
    case StoreRule::DataPath: {
      std::string path = UpperCase(text);
      // One closing separator is dropped, so "c:\data\" is stored as "C:\DATA". The test for an
      // empty path comes first because back() needs a character. The directory editor puts the
      // separator back for its own list.
      if (!path.empty() && path.back() == '\\') path.pop_back();
      settings.*field.text = path;
      break;
    }
    case StoreRule::Path: settings.*field.text = UpperCase(text); break;
    case StoreRule::MovingAverageType:
    case StoreRule::DateFormat: return Outcome::Unchanged;  // edited in their choice windows
  }
  state.SettingsChanged = true;
  return Outcome::Stored;
}

// The event loop of the editor; true when the user finished with "OK", false
// when the user left it with Esc.
bool RunEditor(MenuState& state, toolkit::Window& window, const ParameterField& field) {
  Focused focus = Focused::Field;
  for (;;) {
    window.SetButtonState(kOk, ButtonState::Normal);
    window.SetButtonState(kHelp, ButtonState::Normal);
    const toolkit::WindowEvent event = toolkit::RunWindow(window, FocusOf(focus));
    switch (event.code) {
      case WindowEventCode::ButtonPressed:
        // Two buttons are open, so a press that is not OK is HELP; the loop then goes on with the
        // focus where it was.
        if (event.button == kOk) return true;
        ShowParameterHelp(state, field.key);
        break;
      case WindowEventCode::EditFieldChosen: focus = Focused::Field; break;
      case WindowEventCode::Enter:
        if (focus == Focused::Ok) return true;
        if (focus == Focused::Help) {
          ShowParameterHelp(state, field.key);
        } else {
          // Enter in the edit field moves the focus to OK and stores nothing yet, so accepting a
          // value this way takes Enter twice.
          focus = Focused::Ok;
        }
        break;
      case WindowEventCode::Tab: focus = Step(focus, 1); break;
      case WindowEventCode::ShiftTab: focus = Step(focus, -1); break;
      case WindowEventCode::Space:
        if (focus == Focused::Ok) return true;
        break;
      case WindowEventCode::Escape: return false;
      default: break;
    }
  }
}

// One opening of the editor window, closed again when it returns.
Outcome EditOnce(MenuState& state, const ParameterField& field) {
  // The window lives until the function returns, so a warning from Store appears while it is still
  // open. After a refusal the next window starts from the stored setting, not from the refused
  // text.
  toolkit::Window window(state.console, toolkit::WindowSpec{.top = 8,
                                                            .left = 15,
                                                            .bottom = 13,
                                                            .right = 66,
                                                            .text = {ega::kBlack, ega::kLightGrey},
                                                            .border = {ega::kBlack, ega::kLightGrey},
                                                            .movable = false,
                                                            .closable = false,
                                                            .resizable = false,
                                                            .modal = true});
  window.Locate(2, 2);
  window.Print(field.editor_label, PrintMode::Line);
  window.Print("", PrintMode::Line);
  window.Print("(Current value displayed in Box.)", PrintMode::Centred);
  const bool number = IsNumber(field);
  // The frame takes a column on each side: 31 to 35 leaves columns 32 to 34, three characters, and
  // 31 to 52 leaves 32 to 51, twenty, which are the widths passed to the edit fields below.
  window.DrawBox(1, 31, 3, number ? 35 : 52);
  if (number) {
    window.OpenEditField(kValueField, NumberText(state.settings.*field.number), 2, 32, {ega::kBlack, ega::kLightGrey},
                         3, 3);
  } else {
    window.OpenEditField(kValueField, state.settings.*field.text, 2, 32, {ega::kBlack, ega::kLightGrey}, 20, 55);
  }
  window.HorizontalLine(5);
  window.OpenButton(kOk, ButtonState::Normal, "OK", 6, 9);
  window.OpenButton(kHelp, ButtonState::Normal, "HELP", 6, 33);
  // Esc returns before the field is read, so what was typed is dropped.
  if (!RunEditor(state, window, field)) return Outcome::Unchanged;
  return Store(state, field, window.EditFieldText(kValueField));
}

void RunFieldEditor(MenuState& state, const ParameterField& field) {
  Outcome outcome = Outcome::TryAgain;
  while (outcome == Outcome::TryAgain) outcome = EditOnce(state, field);
  // The key is cleared however the editor ended. A stored value is so far only in memory, and
  // SettingsChanged is what gets it written when a chart is started.
  state.field_key.clear();
  if (outcome == Outcome::Stored) BuildMenus(state);
}

}  // namespace

void EditParameter(MenuState& state, const ParameterField& field) {
  switch (field.rule) {
    case StoreRule::MovingAverageType: ChooseMovingAverageType(state); break;
    case StoreRule::DateFormat: ChooseDateFormat(state); break;
    default: RunFieldEditor(state, field); break;
  }
}

}  // namespace kes::menu
