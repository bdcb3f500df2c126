/*
 * Feeds programs a queue of prepared input events and keeps a virtual clock that moves only when
 * an event is taken or a timed wait finds the queue empty. Polling and waiting both draw from the
 * queue through Next. Bell, shell and printer lines meet in Record, which keeps them in order.
 */
#include "platform/headless/headless_backend.h"

#include "platform/control.h"

namespace kes::platform {

namespace {

// Each input event takes this long on the virtual clock, like a quick typist.
constexpr long long kKeystrokeMs = 50;
// The virtual clock starts at nine in the morning.
constexpr long long kStartOfDayMs = 9LL * 3600 * 1000;

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<InputEvent> script, CalendarDate today, EventListener listener)
    : script_(script.begin(), script.end()), today_(today), listener_(std::move(listener)) {
  printer_.SetListener([this](const std::string& line) { Record("print: " + line); });
}

InputEvent HeadlessBackend::Next() {
  if (script_.empty()) throw InputExhausted{};
  InputEvent event = script_.front();
  script_.pop_front();
  clock_ms_ += kKeystrokeMs;
  return event;
}

// Polling an empty script throws instead of returning nothing, so a program that polls in a loop
// comes to an end.
std::optional<InputEvent> HeadlessBackend::PollEvent(const Screen&) { return Next(); }

InputEvent HeadlessBackend::WaitEvent(const Screen&) { return Next(); }

std::optional<InputEvent> HeadlessBackend::WaitEventFor(const Screen&, int milliseconds) {
  if (script_.empty()) {
    clock_ms_ += milliseconds;
    return std::nullopt;
  }
  return Next();
}

void HeadlessBackend::Bell() {
  ++bells_;
  Record("bell");
}

void HeadlessBackend::RunShell() { Record("shell"); }

Time HeadlessBackend::Now() {
  // After 1200 events the clock has moved 60000 ms and the time is 09:01:00.
  const long long seconds = (kStartOfDayMs + clock_ms_) / 1000;
  return Time{static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
              static_cast<int>(seconds % 60)};
}

void HeadlessBackend::Append(const std::vector<InputEvent>& events) {
  script_.insert(script_.end(), events.begin(), events.end());
}

void HeadlessBackend::Record(std::string line) {
  // The listener must come first, because the next line moves the string away.
  if (listener_) listener_(line);
  events_.push_back(std::move(line));
}

}  // namespace kes::platform
