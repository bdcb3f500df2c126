// The kestrella launcher: a workspace for the two programs (made from the demo
// on first start) and the menu program started in it, then started again each
// time a chart started from the menu ends, as the batch file that such a pair
// of programs was run from did. The programs replace each other in one
// process, so it is the name that process ends under that says which of them
// ended.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace kes::launcher {

struct LauncherCommand {
  std::optional<int> exit_status;               // end at once (--help, --version, a refused command line)
  std::optional<std::filesystem::path> folder;  // the workspace named on the command line
};

// Reads `kestrella [--help | --version | [--] FOLDER]`.
LauncherCommand ReadLauncherCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// $XDG_DATA_HOME/kestrella, or ~/.local/share/kestrella when XDG_DATA_HOME is
// unset, empty or relative (which the XDG base directories leave to be
// ignored). Throws std::runtime_error when neither variable helps.
std::filesystem::path DefaultWorkspace(const char* xdg_data_home, const char* home);

// Makes `workspace` (and the folders above it) as a copy of `demo` unless it
// exists; whether it made it. The copy is made in a folder beside it and
// renamed into place, so an interrupted first start leaves no half workspace
// behind. Throws std::runtime_error (or std::filesystem::filesystem_error) on
// failure, and when `workspace` is the demo itself.
bool MakeWorkspace(const std::filesystem::path& workspace, const std::filesystem::path& demo);

// The folder of the running executable, where its sibling programs are.
std::filesystem::path ProgramsFolder();

// The demo workspace as installed beside the programs.
std::filesystem::path InstalledDemo(const std::filesystem::path& programs_folder);

// Runs the menu program of `programs_folder` in the current directory until
// it ends for good and gives its exit status: after the chart program ends by
// itself having been started from the menu (ReturnFlag 1 in screen.dis) the
// menu program starts again; every other ending ends the launcher.
int RunPrograms(const std::filesystem::path& programs_folder);

}  // namespace kes::launcher
