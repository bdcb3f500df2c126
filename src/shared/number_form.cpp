/*
 * Writes a float as short decimal text. ToDecimal rounds the magnitude to digits and an exponent,
 * NumberText picks the fixed or the exponent form from that exponent, and the sign is put in front
 * at the end. Zero, NaN and infinity are answered before the conversion, which relies on a finite
 * value other than zero.
 */
#include "shared/number_form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kes {

namespace {

constexpr int kSignificantDigits = 7;

struct Decimal {
  std::string digits;  // significant digits without trailing zeros, at least one
  int exponent = 0;    // decimal exponent of the first digit
};

// Rounded to seven significant digits as printf's "%.6e" rounds them.
Decimal ToDecimal(float magnitude) {
  char buffer[32];
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                                 std::chars_format::scientific, kSignificantDigits - 1);
  *end.ptr = '\0';
  // buffer holds d.dddddde[+-]xx
  Decimal result;
  result.digits += buffer[0];
  // Starts behind the first digit and the point.
  const char* p = buffer + 2;
  while (*p != 'e') result.digits += *p++;
  // The exponent is the one after rounding: 0.99999994 becomes 1.000000e+00 and so prints as 1.
  result.exponent = std::atoi(p + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string ExponentForm(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

std::string FixedForm(const Decimal& d) {
  const int length = static_cast<int>(d.digits.size());
  // 0.05 has the digit "5" and exponent -2, so one zero goes in between: ".05".
  if (d.exponent < 0) return '.' + std::string(-d.exponent - 1, '0') + d.digits;
  const int whole = d.exponent + 1;
  // 1200 has the digits "12" and four whole places, so two zeros are added; 12.5 has "125" and
  // two, so the point goes after "12".
  if (length <= whole) return d.digits + std::string(whole - length, '0');
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

}  // namespace

std::string NumberText(float value) {
  if (value == 0.0f || std::isnan(value)) return " 0";
  const char sign = value < 0 ? '-' : ' ';
  if (std::isinf(value)) return sign + std::string("1.701412E+38");
  const Decimal d = ToDecimal(std::fabs(value));
  const bool exponent_form = d.exponent >= kSignificantDigits || d.exponent < -4;
  return sign + (exponent_form ? ExponentForm(d) : FixedForm(d));
}

std::string PrintedNumber(float value) { return NumberText(value) + " "; }

}  // namespace kes
