#include "data/mbf.h"

#include <bit>

namespace kes::data {

float MbfToSingle(const std::array<uint8_t, 4>& bytes) {
  const uint32_t exponent = bytes[3];
  if (exponent <= 2) return 0.0f;
  const uint32_t sign = bytes[2] >> 7;
  const uint32_t fraction = (bytes[2] & 0x7Fu) << 16 | uint32_t{bytes[1]} << 8 | bytes[0];
  // IEEE has bias 127 and the same hidden bit, so the exponent moves down by 2.
  return std::bit_cast<float>(sign << 31 | (exponent - 2) << 23 | fraction);
}

}  // namespace kes::data
