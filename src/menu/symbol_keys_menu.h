// The "Symbols" menu: the nineteen symbol keys of the chart program, shown,
// printed, and changed by choosing a key and then a price file.
#pragma once

#include "menu/core/menu_state.h"

namespace kes::menu {

// Serves the current field key: "D" shows the assignments, "P" prints them,
// "A" changes them and writes dcsymbol when at least one was stored.
void SymbolKeyAssignments(MenuState& state);

}  // namespace kes::menu
