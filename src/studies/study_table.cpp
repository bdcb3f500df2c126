/*
 * Ties key codes to study functions and to the window marks that go with them, in one constant
 * array built at compile time. Lookup only hands back a row: calling its draw function with a
 * StudyContext and applying its marks is left to the caller. Nothing here changes at run time, so
 * no call order matters.
 */
#include "studies/study_table.h"

#include <array>

#include "platform/keys.h"
#include "studies/studies.h"

namespace kes::studies {

namespace {

using platform::ascii::Ctrl;
namespace mark = window_mark;

// In the order of the chart screen's key table: the lower window's studies, then the upper's.
constexpr std::array kStudies{
    StudyKey{Ctrl('W'), DrawOnBalanceVolume, mark::kLower},
    StudyKey{Ctrl('X'), DrawVolatility, mark::kLower},
    StudyKey{Ctrl('V'), DrawVolumeOpenInterest, mark::kLower},
    StudyKey{Ctrl('F'), DrawRangeAroundClose, mark::kLower},
    StudyKey{Ctrl('I'), DrawRsi, mark::kLower},
    StudyKey{Ctrl('S'), DrawStochastic, mark::kLower},
    StudyKey{Ctrl('O'), DrawRateOfChange, mark::kLower},
    StudyKey{'[', DrawLongerRateOfChange, mark::kLower},
    StudyKey{']', DrawShorterRateOfChange, mark::kLower},
    StudyKey{Ctrl('G'), DrawRangeHistogram, mark::kLower},
    StudyKey{Ctrl('J'), DrawHighLowLastBuyingPressure, mark::kLower},
    StudyKey{'f', DrawWeekdayCloseRanges, mark::kLower},
    StudyKey{'%', DrawWilliamsR, mark::kLower},
    StudyKey{Ctrl('B'), DrawBuyingPressure, mark::kLower},
    StudyKey{Ctrl('U'), DrawUpDownVolatility, mark::kUpper},
    StudyKey{Ctrl('D'), DrawPriceChange, mark::kUpper},
    StudyKey{Ctrl('Z'), DrawTwoDayBuyingPressure, mark::kUpper},
    StudyKey{Ctrl('E'), DrawCentredRange, mark::kUpper},
    StudyKey{Ctrl('R'), DrawRangeAroundOpen, mark::kUpper},
    StudyKey{Ctrl('Q'), DrawOpenToClose, mark::kUpper},
    StudyKey{Ctrl('P'), PrintStatistics, mark::kUpper},
    StudyKey{Ctrl('C'), DrawMidpointRule, mark::kUpper},
    StudyKey{Ctrl('K'), DrawMidToMid, mark::kUpper},
    StudyKey{Ctrl('N'), DrawOpeningReturns, mark::kUpper},
    StudyKey{'r', DrawWeekdayOpenRanges, mark::kUpper},
    StudyKey{'C', DrawChaikinOscillator, mark::kUpper},
    StudyKey{Ctrl('T'), DrawMacd, mark::kBoth},
    StudyKey{'o', DrawOpeningVolatility, mark::kBoth},
    StudyKey{'a', DrawAdx, mark::kBoth},
    StudyKey{'i', DrawRandomWalkIndex, mark::kBoth},
};

}  // namespace

// The span views the array itself, which lives as long as the program; callers see the rows in the
// order written above.
std::span<const StudyKey> StudyKeyTable() { return kStudies; }

// Scans from the top and the first match wins, so a second row with the same key would never be
// found. Key 19, Ctrl+S, stops at the sixth row, DrawStochastic with kLower.
const StudyKey* FindStudyKey(uint8_t key) {
  for (const StudyKey& row : kStudies) {
    if (row.key == key) return &row;
  }
  // Case counts: 'f' has a row, 'F' ends here.
  return nullptr;
}

}  // namespace kes::studies
