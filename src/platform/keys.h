// Keys as the programs read them: one character, or for an extended key a zero
// character followed by the PC keyboard scan code.
#pragma once

#include <cstdint>
#include <string>

namespace kes::platform {

struct Key {
  uint8_t ch = 0;    // the character; 0 for an extended key
  uint8_t scan = 0;  // the scan code of an extended key

  static constexpr Key Char(uint8_t c) { return Key{c, 0}; }
  static constexpr Key Extended(uint8_t s) { return Key{0, s}; }
  constexpr bool extended() const { return ch == 0; }
  // The key as a string of 1 or 2 characters (zero byte, then the scan code).
  std::string AsString() const;
  friend constexpr bool operator==(Key, Key) = default;
};

// Character codes of the control keys.
namespace ascii {
constexpr uint8_t kBell = 7;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kSpace = 32;
// Ctrl+A is 1 ... Ctrl+Z is 26; Ctrl+[ 27, Ctrl+\ 28, Ctrl+] 29, Ctrl+^ 30, Ctrl+_ 31.
constexpr uint8_t Ctrl(char letter) { return static_cast<uint8_t>(letter & 0x1F); }
}  // namespace ascii

// Scan codes of the extended keys (IBM PC BIOS keyboard services).
namespace scan {
constexpr uint8_t kShiftTab = 15;
constexpr uint8_t kF1 = 59;    // F1..F10 are 59..68
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kRight = 77;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;
constexpr uint8_t kPgDn = 81;
constexpr uint8_t kInsert = 82;
constexpr uint8_t kDelete = 83;
constexpr uint8_t kCtrlF1 = 94;  // Ctrl+F1..Ctrl+F10 are 94..103
constexpr uint8_t kCtrlLeft = 115;
constexpr uint8_t kCtrlRight = 116;
constexpr uint8_t kAlt1 = 120;  // Alt+1..Alt+9 are 120..128
constexpr uint8_t kCtrlUp = 141;
constexpr uint8_t kCtrlDown = 145;
constexpr uint8_t F(int n) { return static_cast<uint8_t>(kF1 + n - 1); }
constexpr uint8_t CtrlF(int n) { return static_cast<uint8_t>(kCtrlF1 + n - 1); }
constexpr uint8_t AltDigit(int n) { return static_cast<uint8_t>(kAlt1 + n - 1); }
// Alt+letter: the scan code of the letter's key on the PC keyboard's QWERTY
// rows; 0 for a character that is no letter.
constexpr uint8_t AltLetter(char letter) {
  constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return upper >= 'A' && upper <= 'Z' ? kLetterScan[upper - 'A'] : 0;
}
}  // namespace scan

}  // namespace kes::platform
