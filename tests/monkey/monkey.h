// Random use of both programs: runs of random keys on the headless console,
// each in a child process of its own on a fresh copy of the workspace, checked
// afterwards. A child that a sanitizer stops, that hangs or that fails outside
// the programs' error handling is a fault, as is a workspace left wrong. Each
// fault comes with the keys that led to it, cut down to as few as still give
// the same fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "monkey/monkey_backend.h"
#include "monkey/workspace.h"
#include "platform/headless/shot.h"
#include "shared/errors.h"

namespace kes::monkey {

// One run: the program it starts with, how the printer behaves, and its keys:
// drawn from a seed, or a script replayed.
struct RunPlan {
  platform::ProgramId first = platform::ProgramId::Chart;
  std::optional<ErrorCode> printer_failure;
  uint64_t seed = 0;
  int keys = 0;
  std::optional<std::vector<KeyText>> script;
};

struct Fault {
  std::string kind;
  std::string detail;     // the sanitizer's report or what the checks found
  std::string signature;  // the same fault found again has the same signature
  RunPlan plan;           // with the keys of the run as its script
  int keys_before_shortening = 0;
  int run = 0;            // the run of the series that found it
  int repeats = 1;        // how often the series found it
};

struct Tally {
  platform::ProgramId first = platform::ProgramId::Chart;
  uint64_t seed = 0;
  long long keys = 0;  // read by the first program
  long long chart_keys = 0;
  long long menu_keys = 0;
  int runs = 0;
  std::vector<Fault> faults;  // one per signature, shortened
};

// kgraph and kmenu.
platform::ProgramTable RealPrograms();

class Monkey {
 public:
  // Works in `folder`: the workspace copy and the children's reports. The
  // programs are kgraph and kmenu unless others are given.
  explicit Monkey(const std::filesystem::path& folder, platform::ProgramTable programs = RealPrograms());
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Runs from `first` on until that program has read `keys` keys. Runs take
  // their keys from scripts of up to kLongestScript keys of that program; a
  // run ends when its script is used up or the programs end, and the next run
  // goes on with the rest.
  Tally Run(platform::ProgramId first, uint64_t seed, long long keys);

  // One run on a fresh workspace; the fault it shows, if any. `record` gets
  // what the run left.
  std::optional<Fault> RunOnce(const RunPlan& plan, RunRecord& record);

  // The fault with its script cut down to as few keys as give the same
  // fault, and what the shortest script shows.
  Fault Shorten(const Fault& fault);

  const Workspace& workspace() const { return workspace_; }
  // Whether the runs' writes are confined to the workspace.
  bool confined() const { return confined_; }

  static constexpr int kLongestScript = 1000;

 private:
  platform::ProgramTable programs_;
  Workspace workspace_;
  std::filesystem::path report_;
  RunRecord* record_;
  bool confined_;
};

// The fault with what reproduces it: the first program, the printer, the keys
// as a script and as a kshot command over the monkey's workspace.
std::string Describe(const Fault& fault);

// The script of keys as one key-notation text.
std::string ScriptText(const std::vector<KeyText>& keys);
// The number of keys of a script; a typed answer counts its keys.
int KeysOf(const std::vector<KeyText>& script);

}  // namespace kes::monkey
