// The short number form: how every number is written as text on the screen,
// to the printer and into the programs' text files.
#pragma once

#include <string>

namespace kes {

// A blank (or "-" for a negative value), then the shortest decimal form of the
// single-precision value with at most 7 significant digits: no trailing zeros,
// no point for whole numbers, ".5" without a leading zero, and exponent form
// ("1.234568E+07", "1E-05") when the decimal exponent is 7 or more or below -4.
std::string NumberText(float value);

// The form used on the screen and the printer: NumberText and one blank.
std::string PrintedNumber(float value);

}  // namespace kes
