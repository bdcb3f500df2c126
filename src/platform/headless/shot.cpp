/*
 * Runs programs without a window from command-line options to written output. ParseShotArguments
 * fills a ShotOptions, with ParseDate checking the date; RunShot parses the key script, checks the
 * directory, and builds the headless backend and the console on it. RunPrograms then calls one
 * program after another, reading the exceptions they leave with as switch, end or failure. Because
 * the console is shared across switches, WriteOutputs dumps the screen as the last program left
 * it.
 */
#include "platform/headless/shot.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iostream>
#include <variant>

#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"

namespace kes::platform {

namespace {

constexpr std::string_view kUsage =
    "usage: kshot [--menu] [--dir DIR] [--keys KEYS] [--date YYYY-MM-DD] [--png FILE] [--text FILE]\n"
    "       kshot --help | --version\n"
    "Runs the chart program (the menu program with --menu) of KESTRELLA without a\n"
    "window: types KEYS, writes the screen to a PNG and its text to a file, and\n"
    "prints one line per event (bell, print: LINE, shell, exec PROGRAM, end).\n"
    "See kshot(1).\n";

// A --date value that is refused: the 1-based position of the fault and what is wrong there.
struct DateFault {
  std::size_t position;
  std::string message;
};

// Expects digits that ParseDate has already checked, so the result of from_chars is not looked at.
int Number(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// A date written YYYY-MM-DD that the calendar has.
std::variant<CalendarDate, DateFault> ParseDate(std::string_view text) {
  constexpr std::string_view kForm = "YYYY-MM-DD";
  // Walks the form and the text side by side so that the first mismatch gives the position:
  // "2026-1-05" is refused at 7, where the second month digit belongs. The end of the text is
  // tested before text[i] is read.
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    if (i == text.size()) return DateFault{i + 1, "the date ends early"};
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kForm[i] == '-' && text[i] != '-') return DateFault{i + 1, "\"-\" expected"};
    if (kForm[i] != '-' && !digit) return DateFault{i + 1, "a digit expected"};
  }
  if (text.size() > kForm.size()) return DateFault{kForm.size() + 1, "characters after the day"};
  const int year = Number(text.substr(0, 4));
  const int month = Number(text.substr(5, 2));
  const int day = Number(text.substr(8, 2));
  // The month is checked on its own so that its fault points at position 6. With a valid month the
  // day is what remains: "2026-02-30" is refused at 9 with "2026-02 has no day 30".
  if (month < 1 || month > 12) return DateFault{6, "there is no month " + std::string(text.substr(5, 2))};
  const std::optional<CalendarDate> date = CalendarDate::OnTheCalendar(year, month, day);
  if (!date) return DateFault{9, std::string(text.substr(0, 7)) + " has no day " + std::string(text.substr(8, 2))};
  return *date;
}

CalendarDate RealToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate::OfLocalTime(local);
}

void WriteOutputs(const ShotOptions& options, const Screen& screen) {
  if (!options.png.empty()) WritePng(screen, options.png);
  if (!options.text.empty()) {
    // Binary mode writes the dump's bytes without newline translation.
    std::ofstream file(options.text, std::ios::binary);
    file << TextRecordDump(screen);
    if (!file) throw std::runtime_error("cannot write " + options.text.string());
  }
}

}  // namespace

std::string_view ShotUsage() { return kUsage; }

std::optional<ShotOptions> ParseShotArguments(int argc, const char* const* argv, std::ostream& err) {
  ShotOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but stands last matches none of the branches and is refused as
    // unexpected. Otherwise the next argument is taken as the value whatever it looks like, and a
    // repeated option overwrites the earlier one.
    const bool has_value = i + 1 < argc;
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--menu") {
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
      const auto date = ParseDate(argv[++i]);
      if (const auto* fault = std::get_if<DateFault>(&date)) {
        err << "kshot: --date refused at position " << fault->position << ": " << fault->message << "\n" << kUsage;
        return std::nullopt;
      }
      options.date = std::get<CalendarDate>(date);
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
    // Calling an empty std::function would throw, and the handler below would report it as a
    // program failure with status 1 instead of 2.
    if (!program) {
      err << "kshot: " << ProgramName(current) << " is not part of this build\n";
      return 2;
    }
    // Cleared before the call so that leaving the program ends the loop by default; a
    // ProgramSwitch alone sets it again. Used-up input and a closed window end the run without an
    // "end" line and leave the status at 0. The handler for std::exception stands last because C++
    // takes the first handler that matches.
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
    // Parsed before anything else is set up, so a malformed script runs no program and writes no
    // files.
    script = ParseKeyScript(options.keys);
  } catch (const KeyScriptError& e) {
    err << "kshot: key script refused at " << e.what() << "\n";
    return 2;
  }
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing, so it joins the
  // refusal below.
  const std::filesystem::path dir = std::filesystem::absolute(options.dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    err << "kshot: " << options.dir.string() << " is not a directory\n";
    return 2;
  }
  // RealToday is evaluated even when a date was given, since value_or takes its argument by value.
  // The listener flushes after each line, so events appear while the programs still run.
  HeadlessBackend backend(std::move(script), options.date.value_or(RealToday()),
                          [&out](std::string_view line) { out << line << "\n" << std::flush; });
  Console console(backend, Files(dir, DriveMap::Load(dir)));
  const int status = RunPrograms(console, programs, options.menu ? ProgramId::Menu : ProgramId::Chart, out, err);
  // Status 2 means that a program was absent, and nothing is written. After a failure with status
  // 1 the outputs are still written, showing the screen at that point.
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
