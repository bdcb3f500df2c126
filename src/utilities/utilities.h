// The data utilities of the menu program and its colour chooser: what the
// "Utilities" items and the "Data" / "Bonneville" item run.
#pragma once

#include "menu/core/menu_state.h"

namespace kes::utilities {

// "Remove & Copy": moves every price file of the data directory that was not
// written on the latest file date to the backup path, disk after disk.
void RemoveAndCopyOldData(menu::MenuState& state);

// "Remove Duplicate": drops the records whose date repeats the one before.
void RemoveDuplicateData(menu::MenuState& state);
// "Remove Last": drops the last record of every price file.
void RemoveLastData(menu::MenuState& state);
// "Insert Data": puts a blank record for a missing date into every price file.
void InsertData(menu::MenuState& state);

// "Bonneville": appends each record of a Market Center daily file to the
// price file of its symbol. Its listing is left on the screen over the
// desktop, for the menu program to draw the desktop again.
void SeparateMarketCenterFile(menu::MenuState& state);

// "User Defined Colors": the four chart colours, chosen one after the other.
void ChooseColours(menu::MenuState& state);

}  // namespace kes::utilities
