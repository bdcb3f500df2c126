// The options every program of the system answers: --help and --version.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kes::platform {

// "NAME (KESTRELLA) 2.0" and a line end: what --version prints.
std::string VersionLine(std::string_view name);

// Reads the command line of a program that takes no arguments but --help and
// --version. Gives the exit status when the program is to end at once: 0
// after the usage (--help) or the version on `out`, 2 after a complaint and
// the usage on `err` for anything else. Gives nothing when it is to run.
std::optional<int> AnswerStandardOptions(std::string_view name, std::string_view usage, int argc,
                                         const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace kes::platform
