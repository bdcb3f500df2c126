// Faults a rewrite must survive, brought about in a forked child so that the
// test process keeps its own limits and rights. They hold for root too (tests
// run as root in CI): the child gives up the capabilities that let root write
// where the permissions forbid it, a file size limit binds root as well, and
// the kernel itself stops the child when it asks to rename a file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace kes::test {

enum class Fault {
  DiskFull,            // no file may grow: writing fails as on a full disk
  ReadOnlyFolder,      // the folder given may not be written
  KilledBeforeRename,  // the child is killed when it first asks to rename a file
  NoThreads,           // no thread can be started: the kernel answers EAGAIN, as at a process limit
};

// How the child ended: killed by a signal, or with the number `action`
// returned (the error number of an Error it raised, 255 for another
// exception, kChildSetupFailed when the fault could not be set up).
struct ChildEnd {
  int signal = 0;
  int number = 0;
};

inline constexpr int kChildSetupFailed = 254;

// Runs `action` in a child under the fault. `folder` is the one made
// read-only for Fault::ReadOnlyFolder (its permissions are given back after).
ChildEnd RunWithFault(Fault fault, const std::filesystem::path& folder, const std::function<int()>& action);

// A child stopped in the middle of a rewrite, after its write and before its
// rename, for as long as the object lives: `action` runs until it first asks
// to rename a file. The child is killed by Kill or at the latest when the
// object goes.
class ChildStoppedAtRename {
 public:
  explicit ChildStoppedAtRename(const std::function<void()>& action);
  ~ChildStoppedAtRename();
  ChildStoppedAtRename(const ChildStoppedAtRename&) = delete;
  ChildStoppedAtRename& operator=(const ChildStoppedAtRename&) = delete;

  // Whether the child came to a rename and stopped there.
  bool stopped() const { return stopped_; }
  void Kill();

 private:
  pid_t pid_ = -1;
  bool stopped_ = false;
};

}  // namespace kes::test
