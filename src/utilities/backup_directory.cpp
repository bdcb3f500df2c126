/*
 * Turns a typed backup path into a chain of directories on the disk. The path is first split into
 * a drive and its levels without touching the disk, and the result carries a fault instead of
 * throwing. A missing backslash can be put in with the user's consent, after which the path is
 * split anew; another fault ends the run with a notice. The levels are then made from the
 * outermost inwards, since each needs its parent.
 */
#include "utilities/backup_directory.h"

#include "platform/dos_names.h"
#include "utilities/utility_support.h"

namespace kes::utilities {

namespace {

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestPlainName = 12;

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// Each search starts one past the backslash that opens the level, so that backslash stays with its
// name. A backslash with no name behind it is dropped: "\OLD\\FUT\" gives "\OLD" and "\FUT".
std::vector<std::string> CutAtBackslashes(std::string_view directories) {
  std::vector<std::string> levels;
  std::size_t start = 0;
  while (start < directories.size()) {
    const std::size_t next = std::min(directories.find('\\', start + 1), directories.size());
    if (next > start + 1) levels.emplace_back(directories.substr(start, next - start));
    start = next;
  }
  return levels;
}

void ErrorNotice(MenuState& state, std::string_view message) {
  Ask(state, {"****** ERROR! ******", "", message, "Correct problem and re-run"}, 7, 9, 15, 69);
}

// The message of a fault the user can only correct in the settings.
std::string_view FaultMessage(LevelFault fault) {
  switch (fault) {
    case LevelFault::DriveInside: return "Subdirectory Name Contains Drive Information";
    case LevelFault::FileName: return "Subdirectory Contains a Filename - INVALID";
    case LevelFault::Wildcards: return "Subdirectory Contains Wildcards- Program Cannot Extrapolate";
    // The other values do not get here: MakeBackupDirectory deals with them before it asks for a
    // message.
    default: return {};
  }
}

bool InsertBackslash(MenuState& state, const std::string& path) {
  return Ask(state,
             {"Path = " + path, "Path is missing a backslash. Should the program insert one?", "",
              "Select Yes to continue, or No to stop."},
             7, 9, 15, 69, {"Yes", "No"}) == 1;
}

// Makes one directory; an existing one is left as it is. False when it
// cannot be made; a drive that is not ready goes to the handler.
bool MakeLevel(MenuState& state, const std::string& path) {
  if (DirectoryExists(state, path)) return true;
  bool made = true;
  UnderUtilityHandler(state, [&] {
    try {
      state.console.files().MakeDir(path);
      made = true;
    } catch (const Error& error) {
      // Thrown on so that it leaves the block; kept here, it would count as a directory that
      // cannot be made.
      if (error.code() == ErrorCode::DiskNotReady) throw;
      made = false;
    }
  });
  return made;
}

}  // namespace

// Without the colon, unlike the drive SplitDirectoryLevels gives: "a:\old" gives "A" here and "a:"
// there.
std::string DriveOfPath(std::string_view path) {
  return HasDrive(path) ? std::string(1, platform::UpperAscii(path[0])) : std::string();
}

bool IsUsableBackupName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  return name.find('\\') != std::string_view::npos || name.size() <= kLongestPlainName;
}

DirectoryLevels SplitDirectoryLevels(std::string_view path) {
  DirectoryLevels result;
  const std::size_t colon = path.find(':');
  // A first colon at index 1 is the drive's; the search from index 2 catches a second one, as in
  // "A:\X:Y".
  if (colon != std::string_view::npos && (colon != 1 || path.find(':', 2) != std::string_view::npos)) {
    result.fault = LevelFault::DriveInside;
    return result;
  }
  if (HasDrive(path)) {
    result.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  // Nothing after the drive is the drive's root, which always exists.
  if (path.empty()) return result;
  // The first fault found is the one reported: "OLD.X" gives NoBackslash, and FileName once the
  // backslash is in.
  if (path.front() != '\\') {
    result.fault = LevelFault::NoBackslash;
  } else if (path.find('.') != std::string_view::npos) {
    result.fault = LevelFault::FileName;
  } else if (path.find_first_of("*?") != std::string_view::npos) {
    result.fault = LevelFault::Wildcards;
  } else {
    result.levels = CutAtBackslashes(path);
    if (result.levels.size() > kMostLevels) result.fault = LevelFault::TooManyLevels;
  }
  return result;
}

bool MakeBackupDirectory(MenuState& state, std::string path) {
  DirectoryLevels split = SplitDirectoryLevels(path);
  while (split.fault == LevelFault::NoBackslash) {
    if (!InsertBackslash(state, path)) return false;
    // The backslash goes behind the drive: "A:OLD" becomes "A:\OLD". The new split cannot report
    // NoBackslash again, so the question comes at most once.
    path = split.drive + "\\" + path.substr(split.drive.size());
    split = SplitDirectoryLevels(path);
  }
  if (split.fault == LevelFault::TooManyLevels) {
    Ask(state,
        {"PROBLEM- this new subdirectory is too long.", "Path = " + path, "The name has more than 5 subdirectories'",
         "which is the program limit", "Correct the problem and re-run."},
        7, 9, 15, 69);
    return false;
  }
  if (split.fault != LevelFault::None) {
    ErrorNotice(state, FaultMessage(split.fault));
    return false;
  }
  // Grows by one level a pass: "A:\OLD", then "A:\OLD\FUT". Levels made before a failure stay on
  // the disk; a bare root has none to make and succeeds at once.
  std::string made = split.drive;
  for (const std::string& level : split.levels) {
    made += level;
    if (MakeLevel(state, made)) continue;
    Ask(state,
        {"****** ERROR! ******", "", "This new subdirectory can not be made on drive " + split.drive,
         "The pathname tried was " + made, "Remember, only Blank Formatted Disks can be used"},
        7, 9, 15, 69, {"Yes", "No"});
    return false;
  }
  return true;
}

}  // namespace kes::utilities
