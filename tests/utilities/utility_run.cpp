/*
 * Drives one utility from a scripted string of keys and records what the screen showed on the way.
 * Run switches to text mode, loads the settings and colours into the menu state and calls the
 * utility, which reads its keys through the recording backend. Running out of keys or ending the
 * program arrives as an exception, which becomes the RunEnd result. Afterwards the screen is still
 * there for Text and BoxLines to read.
 */
#include "utility_run.h"

#include "menu/core/record_files.h"
#include "platform/control.h"
#include "platform/headless/key_script.h"
#include "shared/settings.h"

namespace kes::test {

namespace {

std::vector<std::string> Rows(const platform::Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.rows(); ++row) rows.push_back(screen.RowText(row));
  return rows;
}

// Other exceptions pass through to the test, so a real failure is not taken for a normal end.
template <typename Body>
RunEnd Ending(Body&& body) {
  try {
    body();
  } catch (const platform::InputExhausted&) {
    return RunEnd::WaitsForInput;
  } catch (const platform::ProgramEnd&) {
    return RunEnd::ProgramEnded;
  }
  return RunEnd::Returned;
}

// Strips spaces only: "  OK " has first 2 and last 3, so two characters are kept. An all-blank
// text gives an empty one.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

RecordingBackend::RecordingBackend(std::string_view keys, CalendarDate today)
    : HeadlessBackend(platform::ParseKeyScript(keys), today) {}

void RecordingBackend::BeforeInput(const platform::Screen& screen) {
  if (before_input) before_input(screen);
}

std::optional<platform::InputEvent> RecordingBackend::PollEvent(const platform::Screen& screen) {
  BeforeInput(screen);
  return HeadlessBackend::PollEvent(screen);
}

platform::InputEvent RecordingBackend::WaitEvent(const platform::Screen& screen) {
  BeforeInput(screen);
  return HeadlessBackend::WaitEvent(screen);
}

// Keeps the rows as they stood before the wait, and does not call before_input.
std::optional<platform::InputEvent> RecordingBackend::WaitEventFor(const platform::Screen& screen, int milliseconds) {
  timed_waits_.push_back(Rows(screen));
  return HeadlessBackend::WaitEventFor(screen, milliseconds);
}

void RecordingBackend::ShowProgress(const platform::Screen& screen) {
  for (auto& [where, texts] : watches_) {
    const auto [row, col, length] = where;
    const std::string text =
        screen.RowText(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
    // Compares with the last text only: A, A, B, A is kept as A, B, A.
    if (texts.empty() || texts.back() != text) texts.push_back(text);
  }
}

// Members are built in the order the struct declares them, so the backend exists before the
// console and the console before the state.
UtilityRun::UtilityRun(const TempDir& dir, std::string_view keys, CalendarDate today)
    : backend(keys, today),
      console(backend, platform::Files(dir.path(), platform::DriveMap::Load(dir.path()))),
      state(console) {}

RunEnd UtilityRun::Run(const std::function<void(menu::MenuState&)>& utility) {
  return Ending([&] {
    console.graphics().SetMode(platform::ScreenMode::Text25);
    menu::LoadSettingsRecord(state);
    menu::LoadColourFile(state);
    utility(state);
  });
}

std::string UtilityRun::Text(int row, int col, int length) const {
  return Row(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
}

std::vector<std::string> BoxLines(const UtilityRun& run, int row, int count, int left, int right) {
  std::vector<std::string> lines;
  // Both columns are included: 20 to 59 reads 40 cells.
  for (int r = row; r < row + count; ++r) lines.push_back(Trimmed(run.Text(r, left, right - left + 1)));
  return lines;
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string SettingsLine(const SettingsChange& change) {
  Settings settings;
  settings.DataPath = change.data_path;
  settings.BackupPath = change.backup_path;
  settings.DailyPath = change.daily_path;
  settings.DataExtension = change.extension;
  settings.DateFormat = change.date_format;
  settings.FieldOrder = change.field_order;
  return FormatSettings(settings);
}

}  // namespace kes::test
