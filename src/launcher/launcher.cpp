#include "launcher/launcher.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/program_options.h"
#include "shared/files/shared_files.h"

extern char** environ;

namespace kes::launcher {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: kestrella [FOLDER]\n"
    "       kestrella --help | --version\n"
    "Starts the menu program of KESTRELLA, kmenu, in FOLDER, by default\n"
    "$XDG_DATA_HOME/kestrella (~/.local/share/kestrella), which is made from the\n"
    "demo workspace on first start. When a chart started from the menu ends, the\n"
    "menu program starts again; when the menu program ends, so does kestrella.\n"
    "See kestrella(1).\n";

// How the process of the two programs ended.
struct Ending {
  std::string program;  // the name it ended under
  int status = 0;       // its exit status, or 128 plus the number of the signal that ended it
};

[[noreturn]] void Fail(const std::string& what, int reason) {
  throw std::runtime_error(what + ": " + std::strerror(reason));
}

// The name a process was last started under (what it exec'd), read while it
// waits to be reaped: a zombie keeps its name in /proc.
std::string ProcessName(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(file, name);
  return name;
}

// Starts `program` with no arguments and waits for the process to end,
// whichever program it has replaced itself by meanwhile.
Ending RunToEnd(const fs::path& program) {
  const std::string path = program.string();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (const int failed = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ)) {
    Fail("cannot start " + path, failed);
  }
  siginfo_t ended{};
  while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) Fail("waiting for " + path, errno);
  }
  Ending ending{ProcessName(pid), 0};
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) Fail("waiting for " + path, errno);
  }
  ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ending;
}

// The chart program ended by itself (Esc, an empty symbol entry, an error it
// ends on) after the menu program had started it.
bool ChartEndedAfterMenu(const Ending& ending) {
  if (ending.program != "kgraph" || ending.status != 0) return false;
  const platform::Files here(fs::current_path(), platform::DriveMap());
  return LoadScreenFile(here).ReturnFlag == 1;
}

}  // namespace

LauncherCommand ReadLauncherCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (argc == 3 && std::string_view(argv[1]) == "--") return {std::nullopt, fs::path(argv[2])};
  const bool folder_first = argc >= 2 && argv[1][0] != '-';
  if (argc == 2 && folder_first) return {std::nullopt, fs::path(argv[1])};
  if (folder_first) {
    err << "kestrella: unexpected argument " << argv[2] << "\n" << kUsage;
    return {2, std::nullopt};
  }
  return {platform::AnswerStandardOptions("kestrella", kUsage, argc, argv, out, err), std::nullopt};
}

fs::path DefaultWorkspace(const char* xdg_data_home, const char* home) {
  if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "kestrella";
  if (home == nullptr || *home == '\0') {
    throw std::runtime_error("no folder for the workspace: neither XDG_DATA_HOME nor HOME is set");
  }
  return fs::path(home) / ".local" / "share" / "kestrella";
}

bool MakeWorkspace(const fs::path& workspace, const fs::path& demo) {
  if (fs::exists(workspace)) {
    // Installed with the prefix ~/.local, the demo lies where the workspace
    // belongs; working in it would lose the user's files to the next install.
    std::error_code ec;
    if (fs::equivalent(workspace, demo, ec)) {
      throw std::runtime_error(workspace.string() + " is the installed demo; name a folder for the workspace");
    }
    return false;
  }
  if (!fs::is_directory(demo)) throw std::runtime_error("no demo workspace at " + demo.string());
  fs::create_directories(workspace.parent_path());
  std::string draft = (workspace.parent_path() / ('.' + workspace.filename().string() + "-XXXXXX")).string();
  if (mkdtemp(draft.data()) == nullptr) Fail("cannot make a folder beside " + workspace.string(), errno);
  try {
    fs::copy(demo, draft, fs::copy_options::recursive);
    fs::rename(draft, workspace);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(draft, ignored);
    // Another start that made the workspace first is as good.
    if (fs::is_directory(workspace)) return false;
    throw;
  }
  return true;
}

fs::path ProgramsFolder() {
  std::error_code ec;
  const fs::path running = fs::read_symlink("/proc/self/exe", ec);
  if (ec) throw std::runtime_error("/proc/self/exe: " + ec.message());
  return running.parent_path();
}

fs::path InstalledDemo(const fs::path& programs_folder) { return (programs_folder / KES_DEMO_FOLDER).lexically_normal(); }

int RunPrograms(const fs::path& programs_folder) {
  for (;;) {
    const Ending ending = RunToEnd(programs_folder / "kmenu");
    if (!ChartEndedAfterMenu(ending)) return ending.status;
  }
}

}  // namespace kes::launcher
