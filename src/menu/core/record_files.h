// The life of DCVALU and screen.dis in the menu program: loaded over their
// defaults, written under the error handler.
#pragma once

#include "menu/core/menu_state.h"

namespace kes::menu {

// The settings take their defaults, then the values of DCVALU when it exists.
void LoadSettingsRecord(MenuState& state);
// Writes DCVALU, then screen.dis with ReturnFlag 0, so that the next fresh
// start shows the title window; the settings count as unchanged again.
void WriteSettingsRecord(MenuState& state);

// The colour-file values take their defaults, then the values of screen.dis
// when it exists; a file that ends early gives ReturnFlag 0.
void LoadColourFile(MenuState& state);
void WriteColourFile(MenuState& state);

}  // namespace kes::menu
