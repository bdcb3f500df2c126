// The choice windows of the two settings that take one of a few letters. The
// button of the current value starts with the focus, so Enter keeps it.
#include <string>

#include "menu/core/alert_text.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

namespace {

int Choose(MenuState& state, const std::string& text, std::vector<std::string> buttons, int current) {
  return toolkit::AlertBox(state.console, toolkit::PrintMode::Centred, text, 5, 5, 16, 75, std::move(buttons), current);
}

void Stored(MenuState& state) {
  state.SettingsChanged = true;
  state.field_key.clear();
  BuildMenus(state);
}

}  // namespace

void ChooseMovingAverageType(MenuState& state) {
  std::string& type = state.settings.MovingAverageType;
  const std::string name = type == "S" ? "Simple" : type == "M" ? "Median" : "Exponential";
  const int current = type == "S" ? 1 : type == "M" ? 2 : 3;
  const int answer =
      Choose(state,
             AlertText({"Moving Average Type", "", "Moving Average Type current setting = " + name, "", "1.  Simple",
                        "2.  Median", "     3.  Exponential", "", "(Select appropriate button to set new type,",
                        " or press 'ENTER' to retain the current type.)"}),
             {"1", "2", "3"}, current);
  // Esc gives 0, which counts as the last answer.
  type = answer == 1 ? 'S' : answer == 2 ? 'M' : 'E';
  Stored(state);
}

void ChooseDateFormat(MenuState& state) {
  std::string& format = state.settings.DateFormat;
  if (format == "S") state.date_format_name = "String";
  if (format == "I") state.date_format_name = "Integer";
  const int answer = Choose(
      state,
      AlertText({"Quote Date Format", "", "Quote Date Format current setting = " + state.date_format_name, "",
                 "1.  Standard (10/30/92)", "2.  Integer  (921030)  ", "",
                 "(Select appropriate button to set new type,", " or press 'ENTER' to retain the current type.)"}),
      {"1", "2"}, format == "S" ? 1 : 2);
  format = answer == 1 ? 'S' : 'I';
  Stored(state);
}

}  // namespace kes::menu
