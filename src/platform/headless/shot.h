// kshot: runs the programs on the headless console with a key script and
// writes what the screen shows.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/control.h"
#include "platform/date.h"

namespace kes::platform {

struct ShotOptions {
  bool help = false;              // print the usage and end
  bool version = false;           // print the version and end
  bool menu = false;              // start with kmenu instead of kgraph
  std::filesystem::path dir = ".";  // the programs' current directory
  std::string keys;               // the key script
  std::optional<CalendarDate> date;       // today's date; the real date when absent
  std::filesystem::path png;      // where to write the screen, if set
  std::filesystem::path text;     // where to write the text record, if set
};

using ProgramFunction = std::function<void(Console&)>;

struct ProgramTable {
  ProgramFunction chart;
  ProgramFunction menu;
};

// The usage, printed for --help and after a command line that is refused.
std::string_view ShotUsage();

// Reads kshot's command line; on a fault writes the usage to `err` and gives
// nothing.
std::optional<ShotOptions> ParseShotArguments(int argc, const char* const* argv, std::ostream& err);

// Runs the programs on `console` from `first` on, switching between them as
// they replace themselves, until the input is used up while a program waits
// for it or the programs end. Writes "exec kgraph", "exec kmenu" and "end" to
// `out`. Returns 0; 1 with the reason on `err` when a program failed outside
// its own error handling; 2 when a program is not part of this build.
int RunPrograms(Console& console, const ProgramTable& programs, ProgramId first, std::ostream& out,
                std::ostream& err);

// Runs the programs until the key script is used up while a program waits for
// input, or the programs end; switches between them as they replace
// themselves. Writes one line per event to `out` ("bell", "print: <line>",
// "shell", "exec kgraph", "exec kmenu", "end") and the PNG and text record
// asked for. Returns 0, or non-zero with the reason on `err` when the key
// script is malformed or a program failed outside its own error handling.
int RunShot(const ShotOptions& options, const ProgramTable& programs, std::ostream& out, std::ostream& err);

}  // namespace kes::platform
