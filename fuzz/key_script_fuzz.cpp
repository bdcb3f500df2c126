// libFuzzer target: kshot's key script. A script is refused with a position
// inside it, or read to events that the notation can write; written, they
// read back the same. A script read holds only well-formed UTF-8 (the C
// library's decoder judges it).
#include <clocale>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "platform/cp437.h"
#include "platform/headless/key_script.h"

namespace {

using kes::fuzz::Require;
using kes::platform::InputEvent;
using kes::platform::Key;
namespace scan = kes::platform::scan;

struct ExtendedName {
  uint8_t scan;
  bool ctrl;
  std::string name;
};

// The keys that have no character, told apart by scan code and Ctrl flag together. A key the
// parser can produce but this table lacks gets no text from KeyText, and the target then stops the
// run.
std::vector<ExtendedName> ExtendedNames() {
  std::vector<ExtendedName> names{
      {scan::kShiftTab, false, "ShiftTab"}, {scan::kUp, false, "Up"},       {scan::kDown, false, "Down"},
      {scan::kLeft, false, "Left"},         {scan::kRight, false, "Right"}, {scan::kHome, false, "Home"},
      {scan::kEnd, false, "End"},           {scan::kPgUp, false, "PgUp"},   {scan::kPgDn, false, "PgDn"},
      {scan::kInsert, false, "Ins"},        {scan::kDelete, false, "Del"},  {scan::kCtrlLeft, true, "^Left"},
      {scan::kCtrlRight, true, "^Right"},   {scan::kCtrlUp, true, "^Up"},   {scan::kCtrlDown, true, "^Down"},
  };
  for (int n = 1; n <= 10; ++n) {
    names.push_back({scan::F(n), false, "F" + std::to_string(n)});
    names.push_back({scan::CtrlF(n), true, "^F" + std::to_string(n)});
  }
  for (int n = 1; n <= 9; ++n) names.push_back({scan::AltDigit(n), false, "Alt+" + std::to_string(n)});
  for (char c = 'A'; c <= 'Z'; ++c) names.push_back({scan::AltLetter(c), false, std::string("Alt+") + c});
  return names;
}

std::optional<std::string> KeyText(const InputEvent& event) {
  // Built on the first call and kept, because the fuzzer comes here for each key of each script.
  static const std::vector<ExtendedName> names = ExtendedNames();
  const Key key = event.key;
  if (key.extended()) {
    for (const ExtendedName& named : names) {
      if (named.scan == key.scan && named.ctrl == event.ctrl) return "{" + named.name + "}";
    }
    return std::nullopt;
  }
  // Ctrl+A .. Ctrl+Z are 1..26, Ctrl+[ \ ] ^ _ are 27..31.
  if (event.ctrl) {
    if (key.ch > 31) return std::nullopt;
    // Setting bit 0x40 turns the code into its character: 1 becomes 0x41, so Ctrl+A is "^A", and
    // 27 becomes "^[".
    return std::string{'^', static_cast<char>(key.ch | 0x40)};
  }
  // "{" and "^" begin the notation's own words, so as plain characters they need an escaped form.
  if (key.ch == '{') return "{{";
  if (key.ch == '^') return "{^}";
  if (key.ch >= 0x20 && key.ch < 0x7F) return std::string(1, static_cast<char>(key.ch));
  // What is left is a control code without the Ctrl flag or a code from 0x7F up, written as its
  // code page 437 character.
  return kes::platform::Cp437ToUtf8(key.ch);
}

// The script of the events in the notation's own words; nothing when an
// event has none.
std::optional<std::string> ScriptOf(const std::vector<InputEvent>& events) {
  std::string script;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const InputEvent& event = events[i];
    if (event.type == InputEvent::Type::Key) {
      const std::optional<std::string> text = KeyText(event);
      if (!text) return std::nullopt;
      script += *text;
      continue;
    }
    // One click is two events, a press and a release on the same cell: both at row 3, column 5
    // become "{Click 3 5}", and the extra ++i below skips the release. A press or release without
    // its partner has no spelling.
    const bool click = event.type == InputEvent::Type::MouseDown && i + 1 < events.size() &&
                       events[i + 1].type == InputEvent::Type::MouseUp && events[i + 1].row == event.row &&
                       events[i + 1].col == event.col;
    if (!click) return std::nullopt;
    script += "{Click " + std::to_string(event.row) + " " + std::to_string(event.col) + "}";
    ++i;
  }
  return script;
}

bool SameEvents(const std::vector<InputEvent>& a, const std::vector<InputEvent>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].type != b[i].type || a[i].key != b[i].key || a[i].ctrl != b[i].ctrl || a[i].row != b[i].row ||
        a[i].col != b[i].col) {
      return false;
    }
  }
  return true;
}

bool WellFormedUtf8(std::string_view text) {
  std::mbstate_t state{};
  for (std::size_t i = 0; i < text.size();) {
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, text.data() + i, text.size() - i, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) return false;
    // mbrtowc returns 0 for a NUL character, which takes one byte; adding 0 would loop for ever.
    i += length == 0 ? 1 : length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this once before the first input. Programs start in the "C" locale, so without
  // this call WellFormedUtf8 could reject good scripts.
  Require(std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr, "the C.UTF-8 locale is there");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view script = kes::fuzz::InputText(data, size);
  std::vector<InputEvent> events;
  try {
    events = kes::platform::ParseKeyScript(script);
  } catch (const kes::platform::KeyScriptError& error) {
    // Positions count from 1, so no position fits an empty script: it must be read, never refused.
    Require(error.position() >= 1 && error.position() <= script.size(), "a fault is placed inside the script");
    return 0;
  }
  Require(WellFormedUtf8(script), "a script read is well-formed UTF-8");
  const std::optional<std::string> written = ScriptOf(events);
  Require(written.has_value(), "every event read can be written");
  // Events are compared, not texts, so the input may spell a key differently from KeyText. This
  // parse is outside the try block, so a refusal of the written script also ends the run.
  Require(SameEvents(kes::platform::ParseKeyScript(*written), events), "the events read back as written");
  return 0;
}
