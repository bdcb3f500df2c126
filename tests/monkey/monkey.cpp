#include "monkey/monkey.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>

#include "chart/chart_program.h"
#include "menu/menu_program.h"
#include "platform/headless/shot.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// A report of undefined behaviour names the stack it happened on, so that it
// can name the place in the sources.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
#endif

namespace kes::monkey {

namespace fs = std::filesystem;
using platform::ProgramId;

namespace {

// How a child tells what it found itself.
constexpr int kExitRunaway = 90;
constexpr int kExitOutsideHandling = 91;
constexpr int kExitUnconfined = 92;

// A child that asks for no key for this long is stuck in a loop that never
// reaches the console; a run takes a fraction of a second.
constexpr unsigned kRealSecondsPerRun = 120;

// Runs of a shortening at most; each is one child.
constexpr int kShorteningRuns = 3000;

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// --- Confining the children's writes -------------------------------------------

long LandlockVersion() { return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION); }

uint64_t WriteAccess(long version) {
  uint64_t access = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                    LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                    LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                    LANDLOCK_ACCESS_FS_MAKE_SYM;
  if (version >= 2) access |= LANDLOCK_ACCESS_FS_REFER;
  return access;
}

// Random keys type paths too: a data or backup path typed as "/" or "..\.."
// would let a utility rewrite or delete files outside the workspace. The
// child may write only below `folder`.
bool ConfineWritesTo(const fs::path& folder) {
  const long version = LandlockVersion();
  if (version < 1) return false;
  landlock_ruleset_attr attr{};
  attr.handled_access_fs = WriteAccess(version);
  const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
  const int dir = open(folder.c_str(), O_PATH | O_CLOEXEC);
  landlock_path_beneath_attr beneath{attr.handled_access_fs, dir};
  return ruleset >= 0 && dir >= 0 &&
         syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0 &&
         prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
}

// --- The child ------------------------------------------------------------------

[[noreturn]] void EndChild(int status) {
#if defined(__SANITIZE_ADDRESS__)
  // _exit skips the leak check that exit would make.
  __lsan_do_leak_check();
#endif
  _exit(status);
}

[[noreturn]] void RunChild(const platform::ProgramTable& table, const RunPlan& plan, RunRecord& record,
                           const fs::path& workspace, const fs::path& report) {
  const int fd = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(127);
  if (LandlockVersion() >= 1 && !ConfineWritesTo(workspace)) {
    record.Note("the run's writes could not be confined to the workspace");
    _exit(kExitUnconfined);
  }
  alarm(kRealSecondsPerRun);
  KeySource keys = plan.script ? KeySource(*plan.script) : KeySource(plan.seed, plan.keys, plan.first);
  MonkeyBackend backend(keys, record, kToday);
  backend.captured_printer().FailWith(plan.printer_failure);
  platform::Console console(backend, platform::Files(workspace, platform::DriveMap::Load(workspace)));
  const platform::ProgramTable programs{
      [&](platform::Console& c) {
        backend.SetRunning(ProgramId::Chart);
        table.chart(c);
      },
      [&](platform::Console& c) {
        backend.SetRunning(ProgramId::Menu);
        table.menu(c);
      }};
  std::ostringstream out, err;
  try {
    if (platform::RunPrograms(console, programs, plan.first, out, err) != 0) {
      record.Note(err.str());
      EndChild(kExitOutsideHandling);
    }
  } catch (const Runaway& runaway) {
    record.Note(runaway.what);
    EndChild(kExitRunaway);
  }
  EndChild(0);
}

// --- Reading what a child left ----------------------------------------------------

// What a sanitizer found, without the numbers that change from run to run:
// "runtime error: index  out of bounds for type 'float []'" or
// "AddressSanitizer: heap-buffer-overflow".
std::string ReportKind(const std::string& report) {
  std::size_t start = report.find("runtime error: ");
  if (start == std::string::npos) start = report.find("ERROR: ");
  if (start == std::string::npos) return report.substr(0, report.find('\n'));
  std::string kind;
  for (const char c : std::string_view(report).substr(start, report.find('\n', start) - start)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
  }
  return kind.substr(0, kind.find(" on address"));
}

// The first frame of the report's stack in the project's own sources, as
// "XorPolyline in src/chart/price_overlays.cpp": where the fault is, whatever
// library function it fell in, and whichever line of the function it was.
// A frame reads "#<n> 0x<address> in <function> <file>:<line>[:<column>]".
std::string ReportPlace(const std::string& report) {
  for (std::size_t line = report.find("    #"); line != std::string::npos; line = report.find("    #", line + 1)) {
    const std::string frame = report.substr(line, report.find('\n', line) - line);
    const std::size_t file = frame.rfind(' ') + 1;
    const std::size_t src = frame.rfind("/src/");
    const std::size_t function = frame.find(" in ");
    if (src == std::string::npos || src < file || function == std::string::npos || function + 4 >= file) continue;
    return frame.substr(function + 4, file - function - 5) + " in " + frame.substr(src + 1, frame.find(':', src) - src - 1);
  }
  return "no frame in the sources";
}

std::string ReportSignature(const std::string& report) { return ReportKind(report) + " at " + ReportPlace(report); }

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::optional<Fault> ChildFault(int status, const RunRecord& record, const std::string& report) {
  const std::string note = Trimmed(record.note);
  Fault fault;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    fault.kind = "hang";
    fault.detail = "no key asked for in " + std::to_string(kRealSecondsPerRun) + " s\n" + report;
    fault.signature = "hang";
  } else if (WIFSIGNALED(status)) {
    fault.kind = "crash";
    fault.detail = "killed by signal " + std::to_string(WTERMSIG(status)) + "\n" + report;
    fault.signature = "signal " + std::to_string(WTERMSIG(status)) + " " + ReportSignature(report);
  } else if (WEXITSTATUS(status) == kExitRunaway) {
    fault.kind = "hang";
    fault.detail = note;
    fault.signature = "hang: " + note;
  } else if (WEXITSTATUS(status) == kExitUnconfined) {
    throw std::runtime_error(note);
  } else if (WEXITSTATUS(status) == kExitOutsideHandling) {
    fault.kind = "failed outside its error handling";
    fault.detail = note;
    fault.signature = fault.kind + ": " + note;
  } else if (WEXITSTATUS(status) != 0) {
    fault.kind = "sanitizer report";
    fault.detail = report;
    fault.signature = ReportSignature(report);
  } else {
    return std::nullopt;
  }
  return fault;
}

std::optional<Fault> WorkspaceFault(const std::vector<std::string>& problems) {
  if (problems.empty()) return std::nullopt;
  Fault fault;
  fault.kind = "workspace";
  for (const std::string& problem : problems) fault.detail += problem + "\n";
  // The first problem without the texts the files held, which vary from run to run.
  fault.signature = problems.front().substr(0, problems.front().find('"'));
  return fault;
}

RunPlan DrawnPlan(ProgramId first, uint64_t seed, int keys) {
  RunPlan plan;
  plan.first = first;
  plan.seed = seed;
  plan.keys = keys;
  // One run in ten with a printer that times out and one with a printer that
  // is not ready, so the printer notices are answered too.
  switch (seed % 10) {
    case 0: plan.printer_failure = ErrorCode::DeviceTimeout; break;
    case 1: plan.printer_failure = ErrorCode::DeviceFault; break;
    default: break;
  }
  return plan;
}

// Reports are cut to their first lines, where the stack reaches the sources.
constexpr int kReportLines = 30;

std::string FirstLines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int n = 0; n < lines && end != std::string::npos; ++n) end = text.find('\n', end + 1);
  return end == std::string::npos ? text : text.substr(0, end + 1) + "...\n";
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

platform::ProgramTable RealPrograms() { return {chart::RunChartProgram, menu::RunMenuProgram}; }

Monkey::Monkey(const fs::path& folder, platform::ProgramTable programs)
    : programs_(std::move(programs)),
      workspace_(folder / "workspace"),
      report_(folder / "report"),
      confined_(LandlockVersion() >= 1) {
  void* shared = mmap(nullptr, sizeof(RunRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot map the run record");
  record_ = new (shared) RunRecord;
}

Monkey::~Monkey() { munmap(record_, sizeof(RunRecord)); }

std::optional<Fault> Monkey::RunOnce(const RunPlan& plan, RunRecord& record) {
  workspace_.Reset();
  record_->Clear();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a run");
  if (child == 0) RunChild(programs_, plan, *record_, workspace_.folder(), report_);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("lost a run");
  }
  record = *record_;
  std::optional<Fault> fault = ChildFault(status, record, ReadWholeFile(report_));
  if (!fault) fault = WorkspaceFault(workspace_.Problems(record.utility_warned));
  if (fault) {
    fault->plan = plan;
    fault->plan.script = record.Keys();
    fault->keys_before_shortening = KeysOf(*fault->plan.script);
  }
  return fault;
}

Tally Monkey::Run(ProgramId first, uint64_t seed, long long keys) {
  Tally tally;
  tally.first = first;
  tally.seed = seed;
  std::map<std::string, Fault> found;
  long long script_left = 0;
  for (uint64_t run = 0; tally.keys < keys; ++run) {
    const uint64_t run_seed = Mix(seed ^ Mix(run));
    if (script_left == 0) script_left = 1 + static_cast<long long>(run_seed % kLongestScript);
    const long long budget = std::min(script_left, keys - tally.keys);
    RunRecord record;
    std::optional<Fault> fault = RunOnce(DrawnPlan(first, run_seed, static_cast<int>(budget)), record);
    // A run that ends before the first program reads a key still counts one,
    // so the series ends.
    const long long used = std::max(1, first == ProgramId::Chart ? record.chart_keys : record.menu_keys);
    script_left = std::max(0LL, script_left - used);
    tally.keys += used;
    tally.chart_keys += record.chart_keys;
    tally.menu_keys += record.menu_keys;
    ++tally.runs;
    if (!fault) continue;
    fault->run = static_cast<int>(run);
    const auto [known, fresh] = found.emplace(fault->signature, *fault);
    if (!fresh) ++known->second.repeats;
  }
  for (const auto& [signature, fault] : found) tally.faults.push_back(Shorten(fault));
  return tally;
}

// Delta debugging: drops ever smaller chunks of the keys while `still_fails`
// holds, calling it at most `runs_left` times.
template <typename Check>
std::vector<KeyText> DropWhileFailing(std::vector<KeyText> keys, Check still_fails, int& runs_left) {
  for (std::size_t chunks = 2; keys.size() >= 2 && runs_left > 0;) {
    const std::size_t size = (keys.size() + chunks - 1) / chunks;
    bool cut = false;
    for (std::size_t start = 0; start < keys.size() && runs_left > 0; start += size) {
      std::vector<KeyText> candidate(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(), keys.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, keys.size())),
                       keys.end());
      --runs_left;
      if (still_fails(candidate)) {
        keys = std::move(candidate);
        chunks = std::max<std::size_t>(chunks - 1, 2);
        cut = true;
        break;
      }
    }
    if (cut) continue;
    if (size == 1) break;
    chunks = std::min(chunks * 2, keys.size());
  }
  return keys;
}

// The keys are cut down as they were drawn (a typed answer is one), then key
// by key.
Fault Monkey::Shorten(const Fault& fault) {
  Fault shortest = fault;
  RunPlan plan = fault.plan;
  RunRecord record;
  const auto still_fails = [&](const std::vector<KeyText>& candidate) {
    plan.script = candidate;
    std::optional<Fault> again = RunOnce(plan, record);
    if (!again || again->signature != fault.signature) return false;
    shortest.detail = again->detail;
    return true;
  };
  int runs_left = kShorteningRuns;
  const std::vector<KeyText> drawn = DropWhileFailing(*fault.plan.script, still_fails, runs_left);
  shortest.plan.script = DropWhileFailing(SplitScript(ScriptText(drawn)), still_fails, runs_left);
  return shortest;
}

int KeysOf(const std::vector<KeyText>& script) {
  int keys = 0;
  for (const KeyText& key : script) keys += KeyCount(key);
  return keys;
}

std::string ScriptText(const std::vector<KeyText>& keys) {
  std::string text;
  for (const KeyText& key : keys) text += key;
  return text;
}

std::string Describe(const Fault& fault) {
  const bool menu = fault.plan.first == ProgramId::Menu;
  const std::string script = ScriptText(*fault.plan.script);
  std::ostringstream text;
  text << "fault: " << fault.kind << " (" << fault.signature << ")\n"
       << "  found in run " << fault.run << ", " << fault.repeats << " time(s); starts in "
       << platform::ProgramName(fault.plan.first) << "; " << fault.keys_before_shortening << " keys, cut down to "
       << KeysOf(*fault.plan.script) << "\n";
  text << "  keys: " << script << "\n"
       << "  replay: monkey --replay " << platform::ProgramName(fault.plan.first) << " " << ShellQuoted(script);
  if (fault.plan.printer_failure) {
    text << " " << static_cast<int>(*fault.plan.printer_failure) << "   (the printer fails with that error)\n";
  } else {
    text << "\n  or: monkey --workspace DIR; kshot" << (menu ? " --menu" : "") << " --date " << kToday.year() << "-"
         << std::setw(2) << std::setfill('0') << kToday.month() << "-" << std::setw(2) << kToday.day()
         << " --dir DIR --keys " << ShellQuoted(script) << "\n";
  }
  text << FirstLines(fault.detail, kReportLines) << "\n";
  return text.str();
}

}  // namespace kes::monkey
