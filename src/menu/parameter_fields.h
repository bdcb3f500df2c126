// The settings the "Parameters" menu shows and edits: for each its menu item,
// its field key, the texts of the item and of its editor, and how a typed
// value is stored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/settings.h"

namespace kes::menu {

enum class StoreRule {
  Period,             // a number; an empty box keeps the value
  CommPort,           // a number; an empty box stores 0
  Extension,          // at most 3 characters, upper case
  FieldOrder,         // at least 7 letters, upper case
  DataPath,           // upper case, one trailing "\" removed
  Path,               // upper case
  MovingAverageType,  // its choice window
  DateFormat,         // its choice window
};

struct ParameterField {
  int item;                       // in the "Parameters" menu
  std::string_view key;           // the current field key while it is edited
  std::string_view menu_label;    // the item's text before the value
  int access;                     // the access letter's position in the item
  std::string_view editor_label;  // above the edit field; empty for a choice window
  StoreRule rule;
  int16_t Settings::*number;    // the numeric setting, or null
  std::string Settings::*text;  // the text setting, or null
};

std::span<const ParameterField> ParameterFields();
// The field of a "Parameters" item, or null for the items that edit nothing.
const ParameterField* ParameterFieldOfItem(int item);

// The item's text: its label and the current value (a number in signed
// decimal with a leading blank when not negative, a text as stored, the data
// path cut to 18 characters).
std::string ParameterItemText(const ParameterField& field, const Settings& settings);

}  // namespace kes::menu
