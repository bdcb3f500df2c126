// The "Directories" menu: the seven entries of DATA.DIR, entry 1 always
// those of the settings, shown and edited one entry at a time.
#pragma once

#include "menu/core/menu_state.h"

namespace kes::menu {

// Serves the current field key: "D" shows the list, "A" edits it from entry
// 1 on and writes DATA.DIR when an entry was stored; a stored entry 1 becomes
// DataExtension, DataPath and FieldOrder.
void DirectoryListEditor(MenuState& state);

}  // namespace kes::menu
