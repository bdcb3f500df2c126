// The settings record both programs share, kept in the file DCVALU.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kes {

// The seventeen settings, in the order of the DCVALU line.
struct Settings {
  int16_t MovingAverage = 14;
  std::string MovingAverageType = "M";  // "S" simple, "M" bar midpoints, "E" exponential
  int16_t MacdLag = 7;
  int16_t MacdLongMa = 21;
  int16_t MacdShortMa = 7;
  int16_t StochasticPeriod = 7;
  int16_t RsiPeriod = 5;
  int16_t RocPeriod = 9;
  int16_t OpenCloseRangeMa = 5;
  int16_t CommPort = 1;
  std::string DataExtension = "DC";
  std::string DateFormat = "I";  // "S" mm/dd/yy, anything else yymmdd
  std::string FieldOrder = "DCHLOVI";
  std::string DataPath;
  std::string BackupPath;
  std::string ReservedText;  // always written empty
  std::string DailyPath;

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view kSettingsFileName = "DCVALU";

// The DCVALU line: the seventeen fields joined by ",", numbers in signed
// decimal with a leading blank when not negative, texts as stored; CR LF.
std::string FormatSettings(const Settings& settings);

// Reads a DCVALU text over the defaults. Numbers are rounded to whole numbers
// (halves to even) and held within 16 bits; a file that ends early leaves the
// remaining fields at their defaults.
Settings ParseSettings(std::string_view text);

}  // namespace kes
