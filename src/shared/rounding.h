// Rounding as the programs use it: to round is to go to the nearest integer
// with halves to even; floor rounds down; truncate drops the fraction toward
// zero. Conversions to 16-bit integers round and raise Overflow beyond range.
#pragma once

#include <cmath>
#include <cstdint>

namespace kes {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float RoundEven(float x) { return std::nearbyintf(x); }
inline double RoundEven(double x) { return std::nearbyint(x); }

inline float Truncate(float x) { return std::trunc(x); }
inline float Floor(float x) { return std::floor(x); }

// x rounded halves to even, as a 16-bit integer; Overflow outside -32768..32767.
int16_t ToInt16(double x);

// x rounded halves to even, as a 32-bit integer; Overflow outside its range.
int32_t ToInt32(double x);

// truncate(x * 10^places + 0.5) / 10^places in single precision: halves go up
// for positive values; negative values move toward zero after adding 0.5.
float RoundTo(float x, int places);

}  // namespace kes
