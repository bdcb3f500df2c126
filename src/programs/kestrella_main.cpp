// kestrella, the launcher: the menu program in the user's workspace, started
// again after each chart it started.
#include <cstdlib>
#include <iostream>

#include "launcher/launcher.h"
#include "shared/errors.h"

int main(int argc, char** argv) {
  using namespace kes::launcher;
  const LauncherCommand command = ReadLauncherCommand(argc, argv, std::cout, std::cerr);
  if (command.exit_status) return *command.exit_status;
  try {
    const std::filesystem::path programs = ProgramsFolder();
    std::filesystem::path workspace;
    if (command.folder) {
      workspace = *command.folder;
    } else {
      // getenv gives null for a variable that is not set, so DefaultWorkspace can be handed null
      // for either one.
      workspace = DefaultWorkspace(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
      // Only the default workspace is made here; a folder named on the command line must already
      // exist, or the check below ends with status 2.
      if (MakeWorkspace(workspace, InstalledDemo(programs))) {
        std::cout << "kestrella: the demo workspace is copied to " << workspace.string() << "\n";
      }
    }
    if (!std::filesystem::is_directory(workspace)) {
      std::cerr << "kestrella: " << workspace.string() << " is not a folder\n";
      return 2;
    }
    // Must come before RunPrograms, because the menu and chart programs find their settings in the
    // current directory.
    std::filesystem::current_path(workspace);
    return RunPrograms(programs);
  } catch (const kes::Error& e) {
    std::cerr << "kestrella: error " << e.number() << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "kestrella: " << e.what() << "\n";
  }
  // Reached only after one of the handlers has reported an exception.
  return 1;
}
