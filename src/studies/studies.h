// The draw function of every study of the chart screen, one line each; the
// study key table (study_table.cpp) gives each its key and window marks, but
// for the parabolic stop, whose key acts in every chart type and is served by
// the chart's own key table.
#pragma once

#include "studies/study_context.h"

namespace kes::studies {

void DrawStochastic(const StudyContext& study);      // lower window
void DrawMidpointRule(const StudyContext& study);    // upper window
void DrawOpeningReturns(const StudyContext& study);  // upper window
void DrawMacd(const StudyContext& study);            // both windows
void DrawRsi(const StudyContext& study);             // lower window
void DrawRateOfChange(const StudyContext& study);         // lower window, the loop's ROC period
void DrawLongerRateOfChange(const StudyContext& study);   // lower window, the period + 1 first
void DrawShorterRateOfChange(const StudyContext& study);  // lower window, the period - 1 first
void DrawRangeHistogram(const StudyContext& study);    // lower window
void DrawRangeAroundClose(const StudyContext& study);  // lower window
void DrawCentredRange(const StudyContext& study);      // upper window
void DrawRangeAroundOpen(const StudyContext& study);   // upper window
void DrawOpenToClose(const StudyContext& study);       // upper window
void DrawPriceChange(const StudyContext& study);       // upper window
void DrawMidToMid(const StudyContext& study);          // upper window
void PrintStatistics(const StudyContext& study);       // the printer; one line of the screen
void DrawBuyingPressure(const StudyContext& study);             // lower window
void DrawHighLowLastBuyingPressure(const StudyContext& study);  // lower window
void DrawTwoDayBuyingPressure(const StudyContext& study);       // upper window
void DrawVolumeOpenInterest(const StudyContext& study);         // lower window
void DrawOnBalanceVolume(const StudyContext& study);            // lower window
void DrawVolatility(const StudyContext& study);                 // lower window
void DrawUpDownVolatility(const StudyContext& study);           // upper window
void DrawWeekdayCloseRanges(const StudyContext& study);  // lower window
void DrawWeekdayOpenRanges(const StudyContext& study);   // upper window
void DrawWilliamsR(const StudyContext& study);           // lower window
void DrawAdx(const StudyContext& study);                  // both windows
void DrawRandomWalkIndex(const StudyContext& study);      // both windows; waits for a key below 70 bars
void DrawOpeningVolatility(const StudyContext& study);    // both windows
void DrawChaikinOscillator(const StudyContext& study);    // upper window
void DrawParabolicStop(const StudyContext& study);        // over the price chart; tomorrow's stop beneath it

}  // namespace kes::studies
