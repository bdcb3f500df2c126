#include "platform/keys.h"

#include <array>
#include <cctype>

namespace kes::platform {

std::string Key::AsString() const {
  if (!extended()) return std::string(1, static_cast<char>(ch));
  return std::string{'\0', static_cast<char>(scan)};
}

namespace scan {

uint8_t AltLetter(char letter) {
  // Scan codes of the letter keys A..Z on the PC keyboard's QWERTY rows.
  static constexpr std::array<uint8_t, 26> kLetterScan{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  if (upper < 'A' || upper > 'Z') return 0;
  return kLetterScan[upper - 'A'];
}

}  // namespace scan

}  // namespace kes::platform
