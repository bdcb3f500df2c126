/*
 * Writes keys in the script notation, cuts scripts back into keys, and draws random keys that suit
 * what the screen shows. RandomKeys builds its weighted groups once, in the constructor. Next then
 * picks a set of groups by the caret and the running program, a group by its weight, and from that
 * group a listed key, a click, an offered letter or a typed answer. The draws share one generator,
 * so adding or reordering a draw changes the keys that a seed gives.
 */
#include "monkey/monkey_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "chart/key_table.h"
#include "platform/headless/key_script.h"
#include "platform/toolkit/menu_bar.h"
#include "studies/study_table.h"

namespace kes::monkey {

namespace {

using platform::Key;
namespace ascii = platform::ascii;

// The names of the notation for extended keys.
std::vector<std::string> ExtendedKeyNames() {
  std::vector<std::string> names{"ShiftTab", "Up",  "Down", "Left",   "Right",   "Home", "End",   "PgUp",
                                 "PgDn",     "Ins", "Del",  "^Left", "^Right", "^Up",  "^Down"};
  for (int n = 1; n <= 10; ++n) {
    names.push_back('F' + std::to_string(n));
    names.push_back("^F" + std::to_string(n));
  }
  for (char c = '1'; c <= '9'; ++c) names.push_back(std::string("Alt+") + c);
  for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string("Alt+") + c);
  return names;
}

// Scan code to notation, read from the notation itself so the two agree.
const std::map<uint8_t, KeyText>& ExtendedNotation() {
  static const std::map<uint8_t, KeyText> notation = [] {
    std::map<uint8_t, KeyText> by_scan;
    for (const std::string& name : ExtendedKeyNames()) {
      const KeyText text = "{" + name + "}";
      // emplace keeps the first entry, so if two names gave the same scan code, the earlier name
      // would be the one written.
      by_scan.emplace(platform::ParseKeyScript(text).front().key.scan, text);
    }
    return by_scan;
  }();
  return notation;
}

std::vector<KeyText> Characters(std::string_view characters) {
  std::vector<KeyText> keys;
  // The result is dereferenced unchecked, so the lists below may hold only characters that
  // KeyNotation can write. Control characters come out as names, '\r' as "{Enter}".
  for (const char c : characters) keys.push_back(*KeyNotation(Key::Char(static_cast<uint8_t>(c))));
  return keys;
}

const std::vector<KeyText> kNumberKeys = Characters("0123456789-.\r\b");
const std::vector<KeyText> kLetters = Characters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const std::vector<KeyText> kFieldText = Characters("0123456789-.,:\\/*? ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const std::vector<KeyText> kDialogueKeys{"{Tab}", "{ShiftTab}", " ",      "{Enter}", "{Esc}", "{Bksp}", "{Del}",
                                         "{Ins}", "{Home}",     "{End}",  "{Left}",  "{Right}", "{Up}", "{Down}"};
// Names the workspace knows, typed whole: its symbols, folders, the backup
// path and a day of its data, so that prompts and fields get answers that
// lead somewhere.
const std::vector<KeyText> kKnownNames{"STOCK", "RANDOM", "NEWSYM", "CSV", "DC", "PRN", "CSV\\",
                                       "DATA\\", "STD\\", "A:\\OLD", "DAILY", "DOHLCVI", "12/29/06"};
// {Bksp} stands twice to double its chance, to 2 in 8.
const std::vector<KeyText> kEditingKeys{"{Bksp}", "{Bksp}", "{Del}", "{Home}", "{End}", "{Left}", "{Right}", "{Ins}"};
const std::vector<KeyText> kMenuKeys{"{F10}",  "{Up}",    "{Down}", "{Left}", "{Right}",
                                     "{Home}", "{End}",   "{Enter}", "{Esc}"};

// Every key the notation writes: all characters of code page 437's ASCII
// half with the Ctrl characters, and every extended key.
std::vector<KeyText> AllKeys() {
  std::vector<KeyText> keys;
  for (int c = 1; c < 127; ++c) {
    if (const auto text = KeyNotation(Key::Char(static_cast<uint8_t>(c)))) keys.push_back(*text);
  }
  for (const auto& [scan, text] : ExtendedNotation()) keys.push_back(text);
  return keys;
}

// Compares with the default menu colours, so OfferedLetter finds only letters drawn in one of
// those two.
bool IsAccessColour(uint8_t colour) {
  const toolkit::MenuColours colours;
  return colour == colours.access || colour == colours.selected_access;
}

}  // namespace

// Gives nothing for a key the notation cannot write: an extended key without a name, character 0,
// or a character from 127 up.
std::optional<KeyText> KeyNotation(Key key) {
  if (key.extended()) {
    const auto found = ExtendedNotation().find(key.scan);
    if (found == ExtendedNotation().end()) return std::nullopt;
    return found->second;
  }
  switch (key.ch) {
    case ascii::kEnter: return "{Enter}";
    case ascii::kEscape: return "{Esc}";
    case ascii::kTab: return "{Tab}";
    case ascii::kBackspace: return "{Bksp}";
    // An opening brace and a caret begin longer notations, so as plain characters they need a form
    // of their own.
    case '{': return "{{";
    case '^': return "{^}";
    default: break;
  }
  if (key.ch < ascii::kSpace) {
    // A Ctrl character lies 64 below its letter: code 3 becomes 'C' and is written "^C". Code 0
    // becomes '@', which is refused.
    const char c = static_cast<char>(key.ch + '@');
    if (std::isupper(static_cast<unsigned char>(c)) || std::string_view("\\]^_").find(c) != std::string_view::npos) {
      return KeyText{'^', c};
    }
    return std::nullopt;
  }
  if (key.ch >= 127) return std::nullopt;
  return KeyText(1, static_cast<char>(key.ch));
}

std::vector<KeyText> SplitScript(std::string_view script) {
  // The events are dropped. The script is parsed first because the loop below does not check the
  // notation itself and relies on each opening brace having its closing one.
  platform::ParseKeyScript(script);
  std::vector<KeyText> keys;
  for (std::size_t i = 0; i < script.size();) {
    std::size_t length = 1;
    // Must come before the single brace, or the search for '}' would run into a later key:
    // "{{5{Up}" splits into "{{", "5" and "{Up}".
    if (script.substr(i, 2) == "{{") {
      length = 2;
    } else if (script[i] == '{') {
      length = script.find('}', i) - i + 1;
    } else if (script[i] == '^') {
      length = 2;
    } else {
      // A character beyond ASCII: its UTF-8 continuation bytes go with it.
      while (i + length < script.size() && (static_cast<unsigned char>(script[i + length]) & 0xC0) == 0x80) ++length;
    }
    keys.emplace_back(script.substr(i, length));
    i += length;
  }
  return keys;
}

int KeyCount(const KeyText& text) {
  const std::vector<platform::InputEvent> events = platform::ParseKeyScript(text);
  int keys = 0;
  // A release adds nothing, so a click counts as one key; "STOCK{Enter}" counts as six.
  for (const platform::InputEvent& event : events) keys += event.type != platform::InputEvent::Type::MouseUp;
  return keys;
}

std::vector<KeyText> ChartTableKeys() {
  std::vector<KeyText> keys;
  const auto add = [&keys](Key key) {
    const auto text = KeyNotation(key);
    // A key that cannot be written stops the construction of RandomKeys instead of silently never
    // being tried.
    if (!text) throw std::logic_error("the key notation cannot write a key of the chart tables");
    keys.push_back(*text);
  };
  for (const chart::ExtendedKey& row : chart::ExtendedKeyTable()) {
    // The counter is an int, so a range that ends at 255 still ends the loop.
    for (int scan = row.first_scan; scan <= row.last_scan; ++scan) add(Key::Extended(static_cast<uint8_t>(scan)));
  }
  for (const chart::CharacterKey& row : chart::NormalChartKeyTable()) add(Key::Char(row.key));
  for (const chart::CharacterKey& row : chart::EveryChartKeyTable()) add(Key::Char(row.key));
  for (const studies::StudyKey& row : studies::StudyKeyTable()) add(Key::Char(row.key));
  return keys;
}

RandomKeys::RandomKeys(uint64_t seed) : random_(seed) {
  const std::vector<KeyText> all = AllKeys();
  using enum Group::Kind;
  // The weights of each of the three sets add up to 100 and so read as percentages. Next sums them
  // itself, so they may change freely. Groups that are not Listed leave their keys empty.
  chart_ = {{50, Listed, ChartTableKeys()}, {20, Listed, kNumberKeys}, {8, Listed, kLetters}, {4, Click, {}},
            {18, Listed, all}};
  menu_ = {{25, Listed, kMenuKeys},  {15, Offered, {}}, {15, Listed, kDialogueKeys}, {15, Listed, kFieldText},
           {10, Click, {}}, {20, Listed, all}};
  typing_ = {{25, Listed, kFieldText}, {20, Answer, {}}, {15, Listed, kEditingKeys}, {20, Listed, kDialogueKeys},
             {5, Click, {}},           {15, Listed, all}};
}

KeyText RandomKeys::Pick(const std::vector<KeyText>& keys) {
  // The list must not be empty, as size() - 1 would wrap round.
  return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
}

KeyText RandomKeys::Next(platform::ProgramId running, const platform::Screen& screen) {
  const bool chart = running == platform::ProgramId::Chart;
  // A visible caret takes precedence over the program: both programs then draw from the typing
  // groups.
  const bool typing = screen.overlay().caret_visible;
  const std::vector<Group>& groups = typing ? typing_ : chart ? chart_ : menu_;
  int total = 0;
  for (const Group& group : groups) total += group.weight;
  // Walks the groups, taking off each weight passed. In the menu groups a draw of 30 passes the
  // first 25, leaving 5, which is below 15 and selects Offered. The draw is below the total, so
  // the walk stops inside the list.
  int draw = std::uniform_int_distribution<int>(0, total - 1)(random_);
  std::size_t g = 0;
  while (draw >= groups[g].weight) draw -= groups[g++].weight;
  switch (groups[g].kind) {
    case Group::Kind::Listed: return Pick(groups[g].keys);
    case Group::Kind::Click: return Click(screen);
    // The fallback letter is drawn even when a letter is offered, so the generator moves on either
    // way.
    case Group::Kind::Offered: return OfferedLetter(screen).value_or(Pick(kLetters));
    case Group::Kind::Answer: return Answer(chart);
  }
  return Pick(kLetters);
}

// A whole answer to a prompt or a field: a name the workspace knows or a
// number, small, large, negative or at the edge of 16 bits, then Enter; half
// the answers first take back what the field holds. The chart program's
// prompts get a symbol in half the answers, as a wrong one sends it back to
// the menu program.
KeyText RandomKeys::Answer(bool chart) {
  static const std::vector<KeyText> kOddNumbers{"-32768", "32767", "32768", "65536", "-1", "0", "1E9", ".5", "-.5", "9999999"};
  static const std::vector<KeyText> kSymbols{"STOCK", "RANDOM"};
  KeyText answer;
  if (std::bernoulli_distribution(0.5)(random_)) {
    // Goes to the end first, as {Bksp} deletes backwards; one to eight characters are taken back,
    // so a longer text is only shortened.
    answer = "{End}";
    for (int n = std::uniform_int_distribution<int>(1, 8)(random_); n > 0; --n) answer += "{Bksp}";
  }
  if (chart && std::bernoulli_distribution(0.5)(random_)) return answer + Pick(kSymbols) + "{Enter}";
  switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
    case 0: answer += Pick(kKnownNames); break;
    case 1: answer += std::to_string(std::uniform_int_distribution<int>(-20, 30)(random_)); break;
    case 2: answer += std::to_string(std::uniform_int_distribution<int>(0, 500)(random_)); break;
    default: answer += Pick(kOddNumbers); break;
  }
  return answer + "{Enter}";
}

// Half the clicks fall on any cell, half on a cell that shows a character,
// where the buttons, menu titles and items are.
KeyText RandomKeys::Click(const platform::Screen& screen) {
  std::uniform_int_distribution<int> row(1, screen.rows());
  std::uniform_int_distribution<int> col(1, platform::Screen::kColumns);
  int r = row(random_);
  int c = col(random_);
  if (std::bernoulli_distribution(0.5)(random_)) {
    // After 20 misses the last cell drawn is used, whatever it shows, so an empty screen still
    // gets a click.
    for (int tries = 0; tries < 20; ++tries) {
      const platform::TextCell& cell = screen.cell(r, c);
      if (cell.written && cell.ch > ' ') break;
      r = row(random_);
      c = col(random_);
    }
  }
  return "{Click " + std::to_string(r) + " " + std::to_string(c) + "}";
}

std::optional<KeyText> RandomKeys::OfferedLetter(const platform::Screen& screen) {
  std::vector<KeyText> offered;
  for (int r = 1; r <= screen.rows(); ++r) {
    for (int c = 1; c <= platform::Screen::kColumns; ++c) {
      const platform::TextCell& cell = screen.cell(r, c);
      if (!cell.written || !IsAccessColour(cell.fg) || !std::isalnum(cell.ch)) continue;
      // Letters in the top row are sent with Alt, in upper case as the notation names them: an 'f'
      // there gives "{Alt+F}", and further down plain "f". A letter shown in several places is
      // listed as often and is likelier to be picked.
      offered.push_back(r == 1 ? std::string("{Alt+") + static_cast<char>(std::toupper(cell.ch)) + "}"
                               : KeyText(1, static_cast<char>(cell.ch)));
    }
  }
  if (offered.empty()) return std::nullopt;
  return Pick(offered);
}

}  // namespace kes::monkey
