// The studies of the chart screen by their keys: adding a study is one file
// under src/studies and one row in this table.
#pragma once

#include <cstdint>
#include <span>

#include "chart/chart_state.h"

namespace kes::studies {

using StudyFunction = void (*)(chart::Chart& chart);

struct StudyKey {
  uint8_t key;      // the character of the key (Ctrl+S is 19)
  StudyFunction draw;
  int16_t marks;    // the study window marks it sets (chart::window_mark)
};

std::span<const StudyKey> StudyKeyTable();
// The row of a key, or nullptr when no study has that key.
const StudyKey* FindStudyKey(uint8_t key);

}  // namespace kes::studies
