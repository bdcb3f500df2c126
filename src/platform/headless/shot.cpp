#include "platform/headless/shot.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"

namespace kes::platform {

namespace {

constexpr std::string_view kUsage =
    "usage: kshot [--menu] [--dir DIR] [--keys KEYS] [--date YYYY-MM-DD] [--png FILE] [--text FILE]\n";

std::optional<Date> ParseDate(std::string_view text) {
  int year = 0, month = 0, day = 0;
  char dash1 = 0, dash2 = 0;
  if (std::sscanf(std::string(text).c_str(), "%4d%c%2d%c%2d", &year, &dash1, &month, &dash2, &day) != 5 ||
      dash1 != '-' || dash2 != '-' || month < 1 || month > 12 || day < 1 || day > 31 || text.size() != 10) {
    return std::nullopt;
  }
  return Date{year, month, day};
}

Date RealToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void WriteOutputs(const ShotOptions& options, const Screen& screen) {
  if (!options.png.empty()) WritePng(screen, options.png);
  if (!options.text.empty()) {
    std::ofstream file(options.text, std::ios::binary);
    file << TextRecordDump(screen);
    if (!file) throw std::runtime_error("cannot write " + options.text.string());
  }
}

}  // namespace

std::optional<ShotOptions> ParseShotArguments(int argc, const char* const* argv, std::ostream& err) {
  ShotOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--menu") {
      options.menu = true;
    } else if (has_value && arg == "--dir") {
      options.dir = argv[++i];
    } else if (has_value && arg == "--keys") {
      options.keys = argv[++i];
    } else if (has_value && arg == "--png") {
      options.png = argv[++i];
    } else if (has_value && arg == "--text") {
      options.text = argv[++i];
    } else if (has_value && arg == "--date") {
      options.date = ParseDate(argv[++i]);
      if (!options.date) {
        err << "kshot: --date wants YYYY-MM-DD, not " << argv[i] << "\n" << kUsage;
        return std::nullopt;
      }
    } else {
      err << "kshot: unexpected argument " << arg << "\n" << kUsage;
      return std::nullopt;
    }
  }
  return options;
}

int RunPrograms(Console& console, const ProgramTable& programs, ProgramId first, std::ostream& out,
                std::ostream& err) {
  ProgramId current = first;
  int status = 0;
  for (bool running = true; running;) {
    const ProgramFunction& program = current == ProgramId::Chart ? programs.chart : programs.menu;
    if (!program) {
      err << "kshot: " << ProgramName(current) << " is not part of this build\n";
      return 2;
    }
    running = false;
    try {
      program(console);
      out << "end\n";
    } catch (const ProgramSwitch& change) {
      out << "exec " << ProgramName(change.target) << "\n";
      current = change.target;
      running = true;
    } catch (const ProgramEnd&) {
      out << "end\n";
    } catch (const InputExhausted&) {
    } catch (const WindowClosed&) {
    } catch (const std::exception& e) {
      err << "kshot: " << ProgramName(current) << " failed outside its error handling: " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}

int RunShot(const ShotOptions& options, const ProgramTable& programs, std::ostream& out, std::ostream& err) {
  std::vector<InputEvent> script;
  try {
    script = ParseKeyScript(options.keys);
  } catch (const KeyScriptError& e) {
    err << "kshot: key script refused at " << e.what() << "\n";
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::absolute(options.dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    err << "kshot: " << options.dir.string() << " is not a directory\n";
    return 2;
  }
  HeadlessBackend backend(std::move(script), options.date.value_or(RealToday()),
                          [&out](std::string_view line) { out << line << "\n" << std::flush; });
  Console console(backend, Files(dir, DriveMap::Load(dir)));
  const int status = RunPrograms(console, programs, options.menu ? ProgramId::Menu : ProgramId::Chart, out, err);
  if (status == 2) return status;
  try {
    WriteOutputs(options, console.screen());
  } catch (const std::exception& e) {
    err << "kshot: " << e.what() << "\n";
    return 1;
  }
  return status;
}

}  // namespace kes::platform
