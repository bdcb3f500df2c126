/*
 * Holds the one table that describes the editable settings, and turns a setting into its menu
 * text. Each row reaches its setting through a pointer to a Settings member, so the menu texts and
 * the menu actions can work from the same row. The table holds no values; ParameterItemText reads
 * them from the Settings it is given.
 */
#include "menu/parameter_fields.h"

#include <array>

#include "shared/number_form.h"

namespace kes::menu {

namespace {

// Limits the menu line only; the stored path stays whole.
constexpr std::size_t kShownDataPath = 18;

using S = Settings;
using R = StoreRule;

// In menu order; the menu shows the short MACD average before the long one.
constexpr std::array kFields{
    ParameterField{1, "MA", "1. Moving Average        = ", 4, "Moving Average # of Days:", R::Period, &S::MovingAverage,
                   nullptr},
    ParameterField{2, "MAT", "2. Moving Average Type   = ", 11, "", R::MovingAverageType, nullptr,
                   &S::MovingAverageType},
    ParameterField{3, "LAG", "3. MACD Lag              = ", 11, "MACD Lag # of Days:", R::Period, &S::MacdLag, nullptr},
    ParameterField{4, "SHORT", "4. MACD Short Term MA    = ", 9, "MACD Short Term MA # of Days:", R::Period,
                   &S::MacdShortMa, nullptr},
    ParameterField{5, "LONG", "5. MACD Long Term MA     = ", 9, "MACD Long Term MA # of Days:", R::Period,
                   &S::MacdLongMa, nullptr},
    ParameterField{6, "STO", "6. Stochastic Period     = ", 15, "Stochastic Period # of Days:", R::Period,
                   &S::StochasticPeriod, nullptr},
    ParameterField{7, "RSI", "7. RSI Period            = ", 4, "RSI Period # of Days:", R::Period, &S::RsiPeriod,
                   nullptr},
    ParameterField{8, "ROC", "8. Rate of Change        = ", 12, "ROC Period # of Days:", R::Period, &S::RocPeriod,
                   nullptr},
    ParameterField{9, "OCR", "9. Open/Close Range MA   = ", 4, "Open/Close Range # of Days:", R::Period,
                   &S::OpenCloseRangeMa, nullptr},
    ParameterField{10, "COMP", "10.Activate Comm Port    = ", 8, "Activate Comm Port #:", R::CommPort, &S::CommPort,
                   nullptr},
    ParameterField{11, "DFE", "11.Data File Extension   = ", 14, "3 Letter Data File Extension:", R::Extension, nullptr,
                   &S::DataExtension},
    ParameterField{12, "DFDF", "12.Data File Date Format = ", 9, "", R::DateFormat, nullptr, &S::DateFormat},
    ParameterField{13, "DFFO", "13.D/F Field Order = ", 9, "Data Record Field Order:", R::FieldOrder, nullptr,
                   &S::FieldOrder},
    ParameterField{14, "DPN", "14.Data Path = ", 12, "Input Data Path Name:", R::DataPath, nullptr, &S::DataPath},
    ParameterField{15, "BUP", "15.Bkup Drive/Path = ", 4, "Backup Drive & Path:", R::Path, nullptr, &S::BackupPath},
    ParameterField{17, "DAY", "17.Daily Drive/Path = ", 8, "Drive & Path for Daily Files:", R::Path, nullptr,
                   &S::DailyPath},
};

}  // namespace

// The span views a table with static storage, so references to its rows stay valid for the whole
// run; the menu actions keep such references.
std::span<const ParameterField> ParameterFields() { return kFields; }

// Searches by item number because numbers and positions part after 15: item 17 is the sixteenth
// row, and 16 yields null.
const ParameterField* ParameterFieldOfItem(int item) {
  for (const ParameterField& field : kFields) {
    if (field.item == item) return &field;
  }
  return nullptr;
}

// Every row sets exactly one of the two member pointers, and this relies on it: without a number,
// text is dereferenced unchecked.
std::string ParameterItemText(const ParameterField& field, const Settings& settings) {
  std::string text(field.menu_label);
  // A moving average of 9 gives the label followed by " 9", with a blank where a minus sign would
  // stand.
  if (field.number != nullptr) return text + NumberText(settings.*field.number);
  const std::string& value = settings.*field.text;
  // "C:\KESTREL\DATA\PRICES" is shown as "C:\KESTREL\DATA\PR"; substr returns a shorter or empty
  // path unchanged.
  return text + (field.rule == StoreRule::DataPath ? value.substr(0, kShownDataPath) : value);
}

}  // namespace kes::menu
