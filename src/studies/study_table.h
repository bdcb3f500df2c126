// The studies of the chart screen by their keys: adding a study is one file
// under src/studies and one row in this table.
#pragma once

#include <cstdint>
#include <span>

#include "studies/study_context.h"

namespace kes::studies {

using StudyFunction = void (*)(const StudyContext& study);

// Bits of the study window marks: the windows a study drew in, which the bar
// cursor's lines leave out until the cursor moves.
namespace window_mark {
inline constexpr int16_t kLower = 1;
inline constexpr int16_t kUpper = 2;
inline constexpr int16_t kBoth = 3;
}  // namespace window_mark

struct StudyKey {
  uint8_t key;      // the character of the key (Ctrl+S is 19)
  StudyFunction draw;
  int16_t marks;    // the study window marks it sets (window_mark)
};

std::span<const StudyKey> StudyKeyTable();
// The row of a key, or nullptr when no study has that key.
const StudyKey* FindStudyKey(uint8_t key);

}  // namespace kes::studies
