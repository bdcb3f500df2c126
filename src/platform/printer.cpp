#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace kes::platform {

namespace {

struct CommandResult {
  bool started = false;
  int exit_status = -1;
  std::string output;
};

// Runs a command found on PATH with fixed arguments, no shell: `input` goes to
// its standard input, its standard output is collected.
CommandResult RunCommand(const std::vector<std::string>& args, std::string_view input) {
  int to_child[2];
  int from_child[2];
  CommandResult result;
  if (pipe(to_child) != 0) return result;
  if (pipe(from_child) != 0) {
    close(to_child[0]);
    close(to_child[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, to_child[1]);
  posix_spawn_file_actions_addclose(&actions, from_child[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(to_child[0]);
  close(from_child[1]);
  if (spawned == 0) {
    result.started = true;
    // A spooler that stops reading must not kill the program with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t written = 0;
    while (written < input.size()) {
      const ssize_t n = write(to_child[1], input.data() + written, input.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
  }
  close(to_child[1]);
  std::array<char, 512> buffer;
  ssize_t n = 0;
  while ((n = read(from_child[0], buffer.data(), buffer.size())) > 0) result.output.append(buffer.data(), n);
  close(from_child[0]);
  if (spawned == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return result;
}

// Appends one line to the print file, opened for that line alone: the lines
// printed before a failure stay in the file, as on paper, and nothing is held
// open between jobs.
void AppendToPrintFile(const char* name, std::string_view line) {
  const int fd = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) Raise(ErrorCode::DeviceFault, std::string("print file ") + name + ": " + std::strerror(errno));
  std::string text(line);
  text += '\n';
  const ssize_t written = write(fd, text.data(), text.size());
  const int reason = errno;
  close(fd);
  if (written != static_cast<ssize_t>(text.size())) {
    // A short write to a regular file means the disk is full.
    const int cause = written < 0 ? reason : ENOSPC;
    Raise(ErrorCode::DeviceFault, std::string("print file ") + name + ": " + std::strerror(cause));
  }
}

}  // namespace

void SpoolerPrinter::PrintLine(std::string_view line) {
  const char* const print_file = std::getenv(kPrintFileVariable);
  if (print_file != nullptr && *print_file != '\0') {
    AppendToPrintFile(print_file, line);
  } else {
    SpoolLine(line);
  }
}

void SpoolerPrinter::SpoolLine(std::string_view line) {
  if (!checked_) {
    const CommandResult query = RunCommand({"lpstat", "-d"}, {});
    if (!query.started || query.exit_status != 0 || query.output.find("destination:") == std::string::npos) {
      Raise(ErrorCode::DeviceFault, "no printer: the print spooler has no default destination");
    }
    checked_ = true;
  }
  pending_.append(line);
  pending_ += '\n';
}

void SpoolerPrinter::EndJob() {
  checked_ = false;
  if (pending_.empty()) return;
  const std::string document = std::move(pending_);
  pending_.clear();
  const CommandResult job = RunCommand({"lp", "-s"}, document);
  if (!job.started || job.exit_status != 0) Raise(ErrorCode::DeviceFault, "the print spooler refused the job");
}

void CapturedPrinter::PrintLine(std::string_view line) {
  if (failure_) Raise(*failure_, "printer");
  lines_.emplace_back(line);
  if (listener_) listener_(lines_.back());
}

}  // namespace kes::platform
