#include "support/faulty_child.h"

#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "shared/errors.h"

namespace kes::test {

namespace {

namespace fs = std::filesystem;

#if defined(__x86_64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the rename filter needs the audit architecture of this machine"
#endif

// The system calls a C library may rename a file with.
std::vector<uint32_t> RenameCalls() {
  std::vector<uint32_t> calls;
#ifdef __NR_rename
  calls.push_back(__NR_rename);
#endif
  calls.push_back(__NR_renameat);
  calls.push_back(__NR_renameat2);
  return calls;
}

// Has the kernel answer every one of `calls` this process makes with
// `answer` (SECCOMP_RET_KILL_PROCESS, SECCOMP_RET_TRAP, SECCOMP_RET_ERRNO)
// instead of carrying it out.
void FilterCalls(const std::vector<uint32_t>& calls, uint32_t answer) {
  const auto count = static_cast<uint8_t>(calls.size());
  std::vector<sock_filter> program{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // Each test jumps over the ones after it and the "allow" to the answer.
  for (uint8_t i = 0; i < count; ++i) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], static_cast<uint8_t>(count - i), 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, answer));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    _exit(kChildSetupFailed);
  }
}

// Root keeps its user id but loses the capabilities that pass over file
// permissions, so the permission bits bind it as the owner of its files.
void DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capset, &header, none) != 0) _exit(kChildSetupFailed);
}

// Writing past the limit fails with EFBIG instead of raising SIGXFSZ.
void ForbidGrowth() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(kChildSetupFailed);
}

int Outcome(const std::function<int()>& action) {
  try {
    return action();
  } catch (const Error& error) {
    return error.number();
  } catch (...) {
    return 255;
  }
}

pid_t Fork() {
  // Output buffered before the fork would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  return pid;
}

}  // namespace

ChildEnd RunWithFault(Fault fault, const fs::path& folder, const std::function<int()>& action) {
  const fs::perms permissions = fs::status(folder).permissions();
  if (fault == Fault::ReadOnlyFolder) {
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  const pid_t pid = Fork();
  if (pid == 0) {
    switch (fault) {
      case Fault::DiskFull: ForbidGrowth(); break;
      case Fault::ReadOnlyFolder: DropCapabilities(); break;
      case Fault::KilledBeforeRename: FilterCalls(RenameCalls(), SECCOMP_RET_KILL_PROCESS); break;
      case Fault::NoThreads: FilterCalls({__NR_clone, __NR_clone3}, SECCOMP_RET_ERRNO | EAGAIN); break;
    }
    _exit(Outcome(action));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  fs::permissions(folder, permissions);
  if (WIFSIGNALED(status)) return ChildEnd{.signal = WTERMSIG(status)};
  return ChildEnd{.number = WEXITSTATUS(status)};
}

ChildStoppedAtRename::ChildStoppedAtRename(const std::function<void()>& action) {
  pid_ = Fork();
  if (pid_ == 0) {
    signal(SIGSYS, [](int) { raise(SIGSTOP); });
    FilterCalls(RenameCalls(), SECCOMP_RET_TRAP);
    Outcome([&] {
      action();
      return 0;
    });
    _exit(0);
  }
  int status = 0;
  waitpid(pid_, &status, WUNTRACED);
  stopped_ = WIFSTOPPED(status);
  if (!stopped_) pid_ = -1;
}

ChildStoppedAtRename::~ChildStoppedAtRename() { Kill(); }

void ChildStoppedAtRename::Kill() {
  if (pid_ < 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace kes::test
