/*
 * Turns a key script into the list of input events that a headless run consumes. ParseKeyScript
 * walks the script once and decides by the character at hand: a caret takes the next character as
 * a Ctrl key, a brace hands the name inside to AddNamed, and the rest goes through NextCharacter,
 * which decodes UTF-8 to code page 437. Faults at each level are thrown as KeyScriptError with the
 * 1-based byte position where the key starts, so a script yields all its events or none.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/cp437.h"

namespace kes::platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
  bool ctrl;
};

// AddNamed searches this table before it tries the patterned names. The entry "^" makes {^} a
// plain caret, which a bare ^ in a script cannot give because it starts a Ctrl key.
constexpr std::array kNamedKeys{
    NamedKey{"Enter", Key::Char(ascii::kEnter), false},
    NamedKey{"Esc", Key::Char(ascii::kEscape), false},
    NamedKey{"Tab", Key::Char(ascii::kTab), false},
    NamedKey{"ShiftTab", Key::Extended(scan::kShiftTab), false},
    NamedKey{"Bksp", Key::Char(ascii::kBackspace), false},
    NamedKey{"Up", Key::Extended(scan::kUp), false},
    NamedKey{"Down", Key::Extended(scan::kDown), false},
    NamedKey{"Left", Key::Extended(scan::kLeft), false},
    NamedKey{"Right", Key::Extended(scan::kRight), false},
    NamedKey{"Home", Key::Extended(scan::kHome), false},
    NamedKey{"End", Key::Extended(scan::kEnd), false},
    NamedKey{"PgUp", Key::Extended(scan::kPgUp), false},
    NamedKey{"PgDn", Key::Extended(scan::kPgDn), false},
    NamedKey{"Ins", Key::Extended(scan::kInsert), false},
    NamedKey{"Del", Key::Extended(scan::kDelete), false},
    NamedKey{"^Left", Key::Extended(scan::kCtrlLeft), true},
    NamedKey{"^Right", Key::Extended(scan::kCtrlRight), true},
    NamedKey{"^Up", Key::Extended(scan::kCtrlUp), true},
    NamedKey{"^Down", Key::Extended(scan::kCtrlDown), true},
    NamedKey{"^", Key::Char('^'), false},
};

// Compares without regard to case; the size check first keeps std::equal from reading past the end
// of b.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The number must fill the whole text, so "12x" and an empty text fail. A minus sign is accepted,
// which is why the callers check the range themselves.
bool ParseNumber(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

InputEvent KeyEvent(Key key, bool ctrl) { return InputEvent{InputEvent::Type::Key, key, ctrl, 0, 0}; }

// A function key name: "F1".."F10", with ctrl for "^F1".."^F10".
bool FunctionKey(std::string_view name, InputEvent& event) {
  const bool ctrl = name.starts_with("^");
  if (ctrl) name.remove_prefix(1);
  int n = 0;
  // "F5" gives scan code 63 and "^F5" gives 98. The size check keeps name[0] from being read in an
  // empty name and refuses a lone "F".
  if (name.size() < 2 || std::toupper(static_cast<unsigned char>(name[0])) != 'F' || !ParseNumber(name.substr(1), n) ||
      n < 1 || n > 10) {
    return false;
  }
  event = KeyEvent(Key::Extended(ctrl ? scan::CtrlF(n) : scan::F(n)), ctrl);
  return true;
}

// Takes exactly five characters: "Alt+3" gives scan code 122 and "Alt+d" gives 32. A digit 0 falls
// through to AltLetter, which returns 0 for it, and is refused.
bool AltKey(std::string_view name, InputEvent& event) {
  if (name.size() != 5 || !SameName(name.substr(0, 4), "Alt+")) return false;
  const char c = name[4];
  if (c >= '1' && c <= '9') {
    event = KeyEvent(Key::Extended(scan::AltDigit(c - '0')), false);
    return true;
  }
  const uint8_t code = scan::AltLetter(c);
  if (code == 0) return false;
  event = KeyEvent(Key::Extended(code), false);
  return true;
}

bool Click(std::string_view name, std::vector<InputEvent>& events) {
  if (name.size() < 6 || !SameName(name.substr(0, 6), "Click ")) return false;
  std::string_view rest = name.substr(6);
  const std::size_t blank = rest.find(' ');
  int row = 0;
  int col = 0;
  // For "Click 3 12" the first blank splits row 3 from column 12. A second blank ends up in the
  // column text and makes ParseNumber fail.
  if (blank == std::string_view::npos || !ParseNumber(rest.substr(0, blank), row) ||
      !ParseNumber(rest.substr(blank + 1), col) || row < 1 || row > 43 || col < 1 || col > 80) {
    return false;
  }
  events.push_back(InputEvent{InputEvent::Type::MouseDown, {}, false, row, col});
  events.push_back(InputEvent{InputEvent::Type::MouseUp, {}, false, row, col});
  return true;
}

// The position serves the error alone; it is that of the opening brace.
void AddNamed(std::string_view name, std::size_t position, std::vector<InputEvent>& events) {
  for (const NamedKey& named : kNamedKeys) {
    if (SameName(named.name, name)) {
      events.push_back(KeyEvent(named.key, named.ctrl));
      return;
    }
  }
  InputEvent event;
  if (FunctionKey(name, event) || AltKey(name, event)) {
    events.push_back(event);
    return;
  }
  if (Click(name, events)) return;
  throw KeyScriptError(position, "unknown key {" + std::string(name) + "}");
}

// The CP437 code of the UTF-8 character at `i`, advancing `i` past it. A
// sequence that is cut short, starts with a continuation byte, lacks one or
// spells a character in more bytes than it needs is broken: taken loosely it
// would swallow the key after it or stand for another key.
uint8_t NextCharacter(std::string_view script, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(script[i]);
  const std::size_t start = i;
  // A key whose character is 0 counts as extended, so a zero byte would turn into an extended key
  // with scan code 0.
  if (lead == 0) throw KeyScriptError(start + 1, "a zero byte is no key");
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const auto broken = [start] { return KeyScriptError(start + 1, "broken UTF-8 character"); };
  // A length of 0 marks a byte that cannot start a character: a continuation byte (0x80 to 0xBF)
  // or 0xF8 and above.
  const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || start + length > script.size()) throw broken();
  // Indexed by sequence length, the smallest code that needs that many bytes. The bytes C1 81
  // decode to 0x41, below 0x80, and are refused.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // The shift drops the length bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and
  // the loop makes 3 * 64 + 0x29 = 233, which is U+00E9.
  char32_t code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(script[start + k]);
    if ((next & 0xC0) != 0x80) throw broken();
    code = code << 6 | (next & 0x3F);
  }
  if (code < kLeastOfLength[length]) throw broken();
  i = start + length;
  const auto cp437 = UnicodeToCp437(code);
  if (!cp437) throw KeyScriptError(start + 1, "character not in code page 437");
  return *cp437;
}

}  // namespace

// The position is kept as a number and also put in front of the message, so what() already tells
// where the fault is.
KeyScriptError::KeyScriptError(std::size_t position, const std::string& message)
    : std::runtime_error("position " + std::to_string(position) + ": " + message), position_(position) {}

std::vector<InputEvent> ParseKeyScript(std::string_view script) {
  std::vector<InputEvent> events;
  std::size_t i = 0;
  while (i < script.size()) {
    const std::size_t position = i + 1;
    const char c = script[i];
    if (c == '^') {
      if (i + 1 >= script.size()) throw KeyScriptError(position, "^ at the end of the script");
      const char next = script[i + 1];
      const bool letter = std::isalpha(static_cast<unsigned char>(next)) != 0;
      if (!letter && std::string_view("[\\]^_").find(next) == std::string_view::npos) {
        throw KeyScriptError(position, "^ must be followed by a letter or one of [ \\ ] ^ _");
      }
      // Ctrl keeps the low five bits, so ^c and ^C both give 3 and ^[ gives 27, the code of
      // Escape.
      events.push_back(KeyEvent(Key::Char(ascii::Ctrl(next)), true));
      i += 2;
    } else if (c == '{') {
      // A doubled brace stands for one literal brace and must be tested before the search for a
      // closing one. A closing brace outside a name is an ordinary character.
      if (i + 1 < script.size() && script[i + 1] == '{') {
        events.push_back(KeyEvent(Key::Char('{'), false));
        i += 2;
        continue;
      }
      const std::size_t close = script.find('}', i + 1);
      if (close == std::string_view::npos) throw KeyScriptError(position, "{ without a closing }");
      AddNamed(script.substr(i + 1, close - i - 1), position, events);
      i = close + 1;
    } else {
      // NextCharacter advances i itself, by the one to four bytes it has read.
      events.push_back(KeyEvent(Key::Char(NextCharacter(script, i)), false));
    }
  }
  return events;
}

}  // namespace kes::platform
