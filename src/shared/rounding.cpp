/*
 * Implements the checked integer conversions and decimal rounding.
 */
#include "shared/rounding.h"

#include <limits>

#include "shared/errors.h"

namespace kes {

namespace {

template <typename Int>
Int RoundedInteger(double x) {
  const double rounded = std::nearbyint(x);
  // Written as a negated range test so that NaN, which fails both comparisons, raises too. The
  // rounded value is tested: for 16 bits 32767.4 passes and 32767.5 raises.
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    Raise(ErrorCode::Overflow, "integer conversion");
  }
  return static_cast<Int>(rounded);
}

}  // namespace

int16_t ToInt16(double x) { return RoundedInteger<int16_t>(x); }

int32_t ToInt32(double x) { return RoundedInteger<int32_t>(x); }

// With one place, 1.25 gives 1.3 and -1.25 gives -1.2.
float RoundTo(float x, int places) {
  const float scale = std::pow(10.0f, static_cast<float>(places));
  return std::trunc(x * scale + 0.5f) / scale;
}

}  // namespace kes
