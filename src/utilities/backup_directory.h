// The backup directory of "Remove & Copy": the checks of its name and the
// making of its levels on the backup disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/core/menu_state.h"

namespace kes::utilities {

// The drive of a path: its first letter in upper case when a colon follows
// it, else empty (the current drive).
std::string DriveOfPath(std::string_view path);

// Whether a name can stand for the backup path: not empty, shorter than 65
// characters, and with a "\" unless it is a plain name of 12 characters or less.
bool IsUsableBackupName(std::string_view name);

enum class LevelFault {
  None,
  DriveInside,    // a ":" anywhere but after the drive letter
  NoBackslash,    // the directories do not start with "\"
  FileName,       // a "." in the directories
  Wildcards,      // a "*" or "?"
  TooManyLevels,  // more than five directories
};

// The directories to make for a backup path, one level after the other, each
// beginning with "\": "A:\OLD\FUT" gives "\OLD" and "\FUT"; "A:\" none.
struct DirectoryLevels {
  LevelFault fault = LevelFault::None;
  std::string drive;  // "A:" or empty
  std::vector<std::string> levels;
};

inline constexpr std::size_t kMostLevels = 5;

DirectoryLevels SplitDirectoryLevels(std::string_view path);

// Makes the backup directory with the notices of its checks: a missing "\"
// is put in front when the user agrees. False when the run must stop.
bool MakeBackupDirectory(menu::MenuState& state, std::string path);

}  // namespace kes::utilities
