/*
 * Sits between the programs and the base console and supplies input on demand. The overrides that
 * poll or wait call Feed first, which asks KeySource for a key once the base has no input left,
 * queues its events there and appends its text to the RunRecord. Count runs on these calls and on
 * progress and clock calls, and throws Runaway when a bound is passed.
 */
#include "monkey/monkey_backend.h"

#include <algorithm>
#include <cstring>

#include "platform/headless/key_script.h"

namespace kes::monkey {

namespace {

constexpr std::string_view kUtilityWarning = "WARNING! ***  WARNING! *** WARNING!";

bool ShowsUtilityWarning(const platform::Screen& screen) {
  for (int row = 1; row <= screen.rows(); ++row) {
    if (screen.RowText(row).find(kUtilityWarning) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void RunRecord::Clear() {
  keys = chart_keys = menu_keys = 0;
  utility_warned = false;
  // The old bytes of the script stay in place; Keys reads no further than this length.
  script_length = 0;
  note[0] = '\0';
}

void RunRecord::Append(std::string_view key) {
  // Checked before copying, with one byte for the line feed: at length 65530 a key of five
  // characters just fits the 65536.
  if (script_length + key.size() + 1 > kScriptCapacity) throw Runaway{"the run's keys outgrew the record"};
  std::memcpy(script + script_length, key.data(), key.size());
  script_length += key.size();
  script[script_length++] = '\n';
}

std::vector<KeyText> RunRecord::Keys() const {
  std::vector<KeyText> keys;
  const std::string_view text(script, script_length);
  // Append ends each key with a line feed, so the search finds one: "{Up}\n5\n" gives "{Up}" from
  // 0 to 4, then "5" at 5.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    keys.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

void RunRecord::Note(std::string_view text) {
  const std::size_t n = std::min(text.size(), kNoteCapacity - 1);
  std::memcpy(note, text.data(), n);
  note[n] = '\0';
}

std::optional<KeyText> KeySource::Next(platform::ProgramId running, const platform::Screen& screen) {
  if (script_) {
    if (next_ >= script_->size()) return std::nullopt;
    return (*script_)[next_++];
  }
  // Either budget ends the run when it is spent. An answer is charged after it is drawn, so a
  // budget of 3 can fall to -3.
  int& left = running == counted_ ? left_ : other_left_;
  if (left_ <= 0 || left <= 0) return std::nullopt;
  KeyText key = random_.Next(running, screen);
  left -= KeyCount(key);
  return key;
}

MonkeyBackend::MonkeyBackend(KeySource& keys, RunRecord& record, CalendarDate today)
    : HeadlessBackend({}, today), keys_(keys), record_(record) {}

std::optional<platform::InputEvent> MonkeyBackend::PollEvent(const platform::Screen& screen) {
  Feed(screen);
  return HeadlessBackend::PollEvent(screen);
}

platform::InputEvent MonkeyBackend::WaitEvent(const platform::Screen& screen) {
  Feed(screen);
  return HeadlessBackend::WaitEvent(screen);
}

std::optional<platform::InputEvent> MonkeyBackend::WaitEventFor(const platform::Screen& screen, int milliseconds) {
  Feed(screen);
  return HeadlessBackend::WaitEventFor(screen, milliseconds);
}

void MonkeyBackend::ShowProgress(const platform::Screen&) { Count(); }

platform::Time MonkeyBackend::Now() {
  Count();
  return HeadlessBackend::Now();
}

// A key is drawn only when the one before is used up, so a click (a press
// and a release) stays whole and every key is drawn for the screen it meets.
void MonkeyBackend::Feed(const platform::Screen& screen) {
  Count();
  // Looked for before the early return, so a warning shown while input is still queued is noticed
  // too.
  if (running_ == platform::ProgramId::Menu && ShowsUtilityWarning(screen)) record_.utility_warned = true;
  if (remaining() > 0) return;
  const std::optional<KeyText> key = keys_.Next(running_, screen);
  if (!key) return;
  Append(platform::ParseKeyScript(*key));
  record_.Append(*key);
  const int keys = KeyCount(*key);
  record_.keys += keys;
  (running_ == platform::ProgramId::Chart ? record_.chart_keys : record_.menu_keys) += keys;
  // Only a delivered key resets the count.
  calls_since_key_ = 0;
}

void MonkeyBackend::Count() {
  if (++calls_since_key_ > kCallsPerKey) {
    throw Runaway{"the programs called on the console " + std::to_string(kCallsPerKey) +
                  " times without asking for a key"};
  }
  if (clock_ms() > kHours * 3600 * 1000) {
    throw Runaway{"the virtual clock passed " + std::to_string(kHours) + " hours"};
  }
}

}  // namespace kes::monkey
