// What the menus of the menu program run: the menu bar and desktop, the
// windows it shows, the parameters editor and the items that hand over to
// the chart program.
#pragma once

#include <cstdint>

#include "menu/core/menu_state.h"
#include "menu/parameter_fields.h"

namespace kes::menu {

// Defines the seven menus (the "Parameters" items with the current values),
// draws the desktop and the menu bar; the mouse pointer stays hidden meanwhile.
void BuildMenus(MenuState& state);
// Defines the seven menus with their items and the menu colours.
void DefineMenus(MenuState& state);
// Runs the function of a menu's item; items without one do nothing.
void DispatchChoice(MenuState& state, int menu, int item);

void ShowTitleWindow(MenuState& state);
void ShowDirectoriesHelp(MenuState& state);
void ShowUtilitiesHelp(MenuState& state);

// The "Parameters" items: the FieldEditor or the choice window of the field.
void EditParameter(MenuState& state, const ParameterField& field);
void ChooseMovingAverageType(MenuState& state);
void ChooseDateFormat(MenuState& state);
// The help box of the "HELP" button for a field key.
void ShowParameterHelp(MenuState& state, std::string_view key);

// "Data" items: the FUTURELINK/GLOBALINK preset; the services outside this
// system (items 1 and 2 first mark screen.dis as on a hand-over).
void ApplyFuturelinkPreset(MenuState& state);
void ShowOutsideService(MenuState& state, int item);

// "Graphics" items: writes what the chart program reads and starts it in
// place of the menu program.
void StartChart(MenuState& state, int16_t chart_type);

}  // namespace kes::menu
