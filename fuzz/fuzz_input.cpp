#include "fuzz_input.h"

#include <cctype>
#include <cstdlib>

#include "chart/price_series.h"
#include "platform/console.h"
#include "platform/control.h"
#include "platform/headless/headless_backend.h"
#include "shared/errors.h"
#include "shared/settings.h"

namespace kes::fuzz {

namespace {

std::string LastPart(std::string_view name) {
  const std::size_t slash = name.rfind('\\');
  std::string part(slash == std::string_view::npos ? name : name.substr(slash + 1));
  for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return part;
}

std::vector<platform::InputEvent> KeyEvents(std::string_view keys) {
  std::vector<platform::InputEvent> events;
  for (const char c : keys.substr(0, kMostKeys)) {
    platform::InputEvent event;
    event.key = platform::Key::Char(static_cast<uint8_t>(c));
    events.push_back(event);
  }
  return events;
}

}  // namespace

FuzzInput SplitInput(std::string_view data) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t at = data.find(kSeparator);
    parts.emplace_back(data.substr(0, at));
    if (at == std::string_view::npos) break;
    data.remove_prefix(at + kSeparator.size());
  }
  FuzzInput input;
  const std::string& control = parts.front();
  const std::size_t line_end = control.find('\n');
  input.file_name = control.substr(0, line_end);
  if (line_end != std::string::npos) input.keys = control.substr(line_end + 1);
  input.files.assign(parts.begin() + 1, parts.end());
  return input;
}

std::string JoinInput(const FuzzInput& input) {
  std::string data = input.file_name + "\n" + input.keys;
  for (const std::string& file : input.files) data.append(kSeparator).append(file);
  return data;
}

void RunReader(Reader reader, const FuzzInput& input, const FileChooser& choose) {
  platform::HeadlessBackend backend(KeyEvents(input.keys));
  platform::Console console(backend, platform::Files("/", platform::DriveMap()));
  Settings settings;
  settings.DataPath = "DATA";
  settings.DailyPath = "DAILY";
  chart::PriceSeries series;
  std::string file_name = input.file_name;
  std::string data_dir = "DATA\\";
  const std::string full_name = data_dir + file_name;
  std::string issue_name;
  int16_t load_failed = 0;
  data::LoadState state{series, file_name, full_name, data_dir, load_failed, issue_name};
  const data::FileSource files = [&](std::string_view name) {
    const std::optional<std::size_t> part = choose(LastPart(name));
    if (!part || *part >= input.files.size()) Raise(ErrorCode::FileNotFound, std::string(name));
    return input.files[*part];
  };
  try {
    reader(data::LoadEnvironment{console, settings, 27}, state, files);
  } catch (const Error&) {
    return;
  } catch (const platform::ControlTransfer&) {
    return;
  }
  const bool count_in_range = series.Count >= (load_failed == 0 ? 1 : 0) && series.Count <= chart::kMaxBars;
  if (!count_in_range || (load_failed != 0 && load_failed != 1)) std::abort();
}

}  // namespace kes::fuzz
