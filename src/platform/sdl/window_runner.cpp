/*
 * Opens a window backend, runs the program on a console over it and turns the way the program
 * ended into an exit status. A switch, an end and a closed window arrive as exceptions in
 * RunUntilSwitch; other exceptions pass through to RunInWindow, which prints them. The backend
 * lives inside the try block, so it is destroyed before StartSibling replaces the process.
 */
#include "platform/sdl/window_runner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/sdl/window_backend.h"
#include "shared/errors.h"

namespace kes::platform {

namespace {

// Runs the program in a window until it ends; gives the program it switched
// to, if it did. The window is closed again on return.
std::optional<ProgramId> RunUntilSwitch(WindowBackend& backend, const std::function<void(Console&)>& program) {
  const std::filesystem::path dir = std::filesystem::current_path();
  Console console(backend, Files(dir, DriveMap::Load(dir)));
  backend.FollowPointerOn(console.screen());
  try {
    program(console);
  } catch (const ProgramSwitch& change) {
    return change.target;
  } catch (const ProgramEnd&) {
  } catch (const WindowClosed&) {
  }
  // A normal return, ProgramEnd and WindowClosed all arrive here, and RunInWindow makes exit
  // status 0 of each.
  return std::nullopt;
}

// Replaces the process by the sibling executable; returns only when that fails.
int StartSibling(std::string_view self, ProgramId target) {
  const std::string_view target_name = ProgramName(target);
  std::error_code ec;
  const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << self << ": cannot start " << target_name << ": /proc/self/exe: " << ec.message() << "\n";
    return 1;
  }
  const std::string path = (running.parent_path() / target_name).string();
  // A successful execv discards this process's memory, unwritten stream buffers included, so both
  // are flushed first.
  std::cout.flush();
  std::fflush(nullptr);
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  execv(path.c_str(), argv);
  // Saved at once, because the output below may change errno.
  const int reason = errno;
  std::cerr << self << ": cannot start " << target_name << ": " << path << ": " << std::strerror(reason) << "\n";
  return 1;
}

}  // namespace

int RunInWindow(ProgramId self, const std::function<void(Console&)>& program) {
  const std::string_view name = ProgramName(self);
  std::optional<ProgramId> next;
  try {
    std::string problem;
    std::unique_ptr<WindowBackend> backend = WindowBackend::Open(name, problem);
    if (!backend) {
      std::cerr << name << ": " << problem << "\n";
      return 2;
    }
    next = RunUntilSwitch(*backend, program);
  } catch (const Error& e) {
    // Handlers are tried in order, so this one stands before the general one to get the number
    // printed.
    std::cerr << name << ": error " << e.number() << ": " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 1;
  }
  return next ? StartSibling(name, *next) : 0;
}

}  // namespace kes::platform
