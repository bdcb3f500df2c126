// Division that fails the way the programs expect: a zero divisor raises
// error 11 (division by zero) instead of producing an infinite or NaN value.
#pragma once

#include <cstdint>

#include "shared/errors.h"

namespace kes {

inline float Divide(float numerator, float denominator) {
  if (denominator == 0.0f) Raise(ErrorCode::DivisionByZero);
  return numerator / denominator;
}

inline double Divide(double numerator, double denominator) {
  if (denominator == 0.0) Raise(ErrorCode::DivisionByZero);
  return numerator / denominator;
}

// Integer division truncating toward zero ("\" of the programs).
inline int32_t IntDivide(int32_t numerator, int32_t denominator) {
  if (denominator == 0) Raise(ErrorCode::DivisionByZero);
  return numerator / denominator;
}

}  // namespace kes
