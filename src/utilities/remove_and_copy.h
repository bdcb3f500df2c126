// "Remove & Copy" with the free-space query it measures the backup disk by.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "menu/core/menu_state.h"

namespace kes::utilities {

// The free bytes of the disk that holds a name. The utility asks once per
// disk and counts the bytes it copies against the answer; a disk of a chosen
// size can stand in for the backup floppy through it.
using FreeSpaceQuery = std::function<uint64_t(const platform::Files& files, std::string_view name)>;

// "Remove & Copy" with the backup disk measured by `free_space`.
void MoveOldDataToBackup(menu::MenuState& state, const FreeSpaceQuery& free_space);

}  // namespace kes::utilities
