// monkey: one long series of random use, for scripts/monkey; or the
// workspace the series run on, for replaying a fault with kshot.
#include <charconv>
#include <iostream>
#include <string_view>

#include "monkey/monkey.h"
#include "platform/headless/key_script.h"
#include "support/temp_dir.h"

namespace {

constexpr std::string_view kUsage =
    "usage: monkey kgraph|kmenu KEYS SEED      random use from that program on, until it read KEYS keys\n"
    "       monkey --replay kgraph|kmenu SCRIPT [24|25]\n"
    "                                           one run of the keys, checked, with a printer that fails\n"
    "                                           with that error if given; a fault is cut down\n"
    "       monkey --workspace DIR              writes the workspace of the runs to DIR\n";

// Reads a whole text as a number and refuses anything left over: "12x" stops at the x, so end is
// not the text's end and the result is false. An empty text, a leading blank, a plus sign or a
// number too large for the type also fails, and so does a minus sign for the unsigned seed.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// The folder is declared before the Monkey that works in it, so it outlives it. The result is the
// exit status: 0 without faults, 1 with at least one.
int Series(kes::platform::ProgramId first, long long keys, uint64_t seed) {
  const kes::test::TempDir dir;
  kes::monkey::Monkey monkey(dir.path());
  if (!monkey.confined()) std::cout << "note: this kernel cannot confine the runs' writes to the workspace\n";
  const kes::monkey::Tally tally = monkey.Run(first, seed, keys);
  std::cout << "seed " << tally.seed << " first " << kes::platform::ProgramName(first) << " keys " << tally.keys
            << " kgraph " << tally.chart_keys << " kmenu " << tally.menu_keys << " runs " << tally.runs << " faults "
            << tally.faults.size() << "\n";
  for (const kes::monkey::Fault& fault : tally.faults) std::cout << kes::monkey::Describe(fault);
  return tally.faults.empty() ? 0 : 1;
}

// Runs the script once and shortens only when a fault came of it, printing the shortened fault
// instead of the first. SplitScript throws on a script it cannot read; main catches that.
int Replay(kes::platform::ProgramId first, std::string_view script, std::optional<kes::ErrorCode> printer_failure) {
  const kes::test::TempDir dir;
  kes::monkey::Monkey monkey(dir.path());
  kes::monkey::RunPlan plan;
  plan.first = first;
  plan.script = kes::monkey::SplitScript(script);
  plan.printer_failure = printer_failure;
  kes::monkey::RunRecord record;
  const std::optional<kes::monkey::Fault> fault = monkey.RunOnce(plan, record);
  if (!fault) {
    std::cout << "no fault in " << record.keys << " keys\n";
    return 0;
  }
  std::cout << kes::monkey::Describe(monkey.Shorten(*fault));
  return 1;
}

// An unknown name gives nothing, so main tests the result before it takes the value out.
std::optional<kes::platform::ProgramId> ProgramNamed(std::string_view name) {
  if (name == "kgraph") return kes::platform::ProgramId::Chart;
  if (name == "kmenu") return kes::platform::ProgramId::Menu;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--workspace") {
    const std::filesystem::path dir = std::filesystem::absolute(args[1]);
    // Reset clears the folder first: never an existing one.
    if (std::filesystem::exists(dir)) {
      std::cerr << "monkey: " << dir.string() << " exists already\n";
      return 2;
    }
    kes::monkey::Workspace(dir).Reset();
    return 0;
  }
  // A replay without a printer error has three arguments, just like a series, but the two cannot
  // be mixed up: a series starts with a program name. A replay naming an unknown program falls
  // through to the usage text below.
  if ((args.size() == 3 || args.size() == 4) && args[0] == "--replay" && ProgramNamed(args[1])) {
    std::optional<kes::ErrorCode> printer_failure;
    if (args.size() == 4) {
      if (args[3] != "24" && args[3] != "25") {
        std::cerr << kUsage;
        return 2;
      }
      printer_failure = args[3] == "24" ? kes::ErrorCode::DeviceTimeout : kes::ErrorCode::DeviceFault;
    }
    try {
      return Replay(*ProgramNamed(args[1]), args[2], printer_failure);
    } catch (const kes::platform::KeyScriptError& e) {
      // Status 2 keeps an unreadable script apart from a fault found, which is 1.
      std::cerr << "monkey: key script refused at " << e.what() << "\n";
      return 2;
    }
  }
  long long keys = 0;
  uint64_t seed = 0;
  if (args.size() != 3 || !ProgramNamed(args[0]) || !ParseNumber(args[1], keys) || !ParseNumber(args[2], seed)) {
    std::cerr << kUsage;
    return 2;
  }
  return Series(*ProgramNamed(args[0]), keys, seed);
}
