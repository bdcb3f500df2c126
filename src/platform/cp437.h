// Code page 437, the character set of the programs' screens and files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kes::platform {

// The Unicode character shown for a CP437 code. Codes 1..31 and 127 are the
// graphic symbols of the PC screen font (smileys, arrows, the house symbol);
// code 0 is a blank.
char32_t Cp437ToUnicode(uint8_t code);

// The same character as UTF-8.
std::string Cp437ToUtf8(uint8_t code);

// The CP437 code of a Unicode character, if the code page has it.
std::optional<uint8_t> UnicodeToCp437(char32_t character);

}  // namespace kes::platform
