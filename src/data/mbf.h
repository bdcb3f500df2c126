// Microsoft Binary Format single precision, the number format of the MetaStock
// and CSI data files.
#pragma once

#include <array>
#include <cstdint>

namespace kes::data {

// Four bytes b0 b1 b2 b3 as stored: b3 is the exponent with bias 129, the top
// bit of b2 the sign, and the low 7 bits of b2, b1 and b0 the fraction below a
// hidden leading 1. An exponent byte of 0, 1 or 2 reads as 0 (2 and 1 would
// fall below the smallest normal IEEE single). Every other pattern gives a
// normal, finite single, so a damaged file can never produce an infinity or a
// NaN from here.
float MbfToSingle(const std::array<uint8_t, 4>& bytes);

}  // namespace kes::data
