/*
 * Settles a command line before the program proper starts, returning an exit status or nothing to
 * let it run.
 */
#include "platform/program_options.h"

#include <ostream>

namespace kes::platform {

std::string VersionLine(std::string_view name) { return std::string(name) + " (KESTRELLA) " KES_VERSION "\n"; }

std::optional<int> AnswerStandardOptions(std::string_view name, std::string_view usage, int argc,
                                         const char* const* argv, std::ostream& out, std::ostream& err) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (argc == 2 && option == "--help") {
    out << usage;
    return 0;
  }
  if (argc == 2 && option == "--version") {
    out << VersionLine(name);
    return 0;
  }
  // A known option gets here only with something after it, so `--help extra` blames `extra`, while
  // `extra --help` blames `extra` as argv[1].
  const bool known = option == "--help" || option == "--version";
  err << name << ": unexpected argument " << argv[known ? 2 : 1] << "\n" << usage;
  return 2;
}

}  // namespace kes::platform
