// The chart screen loop's key tables. Every key of the chart screen is one row
// of a table: the loop finds the row and runs its action.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "chart/chart_program.h"
#include "chart/chart_state.h"
#include "platform/keys.h"

namespace kes::chart {

// A key's action: it returns the step that leaves the loop, or nothing to stay
// in the loop.
using KeyAction = std::optional<Step> (*)(Chart& chart, platform::Key key);

// Extended keys, served by scan code ranges.
struct ExtendedKey {
  uint8_t first_scan;
  uint8_t last_scan;
  KeyAction action;
};

// Single-character keys.
struct CharacterKey {
  uint8_t key;
  KeyAction action;
};

std::span<const ExtendedKey> ExtendedKeyTable();
// Keys of normal charts only (the indicator size keys; the study keys come
// from the study table).
std::span<const CharacterKey> NormalChartKeyTable();
// Keys that act in every chart type, in the order they are checked.
std::span<const CharacterKey> EveryChartKeyTable();

}  // namespace kes::chart
