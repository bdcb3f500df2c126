#include "studies/study_table.h"

#include <array>

#include "platform/keys.h"

namespace kes::studies {

namespace {

using platform::ascii::Ctrl;
namespace mark = chart::window_mark;

constexpr std::array<StudyKey, 0> kStudies{};

}  // namespace

std::span<const StudyKey> StudyKeyTable() { return kStudies; }

const StudyKey* FindStudyKey(uint8_t key) {
  for (const StudyKey& row : kStudies) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace kes::studies
