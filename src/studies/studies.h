// The draw function of every study of the chart screen, one line each; the
// study key table (study_table.cpp) gives each its key and window marks.
#pragma once

#include "chart/chart_state.h"

namespace kes::studies {

void DrawStochastic(chart::Chart& chart);      // lower window
void DrawMidpointRule(chart::Chart& chart);    // upper window
void DrawOpeningReturns(chart::Chart& chart);  // upper window
void DrawMacd(chart::Chart& chart);            // both windows
void DrawRsi(chart::Chart& chart);             // lower window
void DrawRateOfChange(chart::Chart& chart);         // lower window, the loop's ROC period
void DrawLongerRateOfChange(chart::Chart& chart);   // lower window, the period + 1 first
void DrawShorterRateOfChange(chart::Chart& chart);  // lower window, the period - 1 first
void DrawRangeHistogram(chart::Chart& chart);    // lower window
void DrawRangeAroundClose(chart::Chart& chart);  // lower window
void DrawCentredRange(chart::Chart& chart);      // upper window
void DrawRangeAroundOpen(chart::Chart& chart);   // upper window
void DrawOpenToClose(chart::Chart& chart);       // upper window
void DrawPriceChange(chart::Chart& chart);       // upper window
void DrawMidToMid(chart::Chart& chart);          // upper window
void PrintStatistics(chart::Chart& chart);       // the printer; one line of the screen
void DrawBuyingPressure(chart::Chart& chart);             // lower window
void DrawHighLowLastBuyingPressure(chart::Chart& chart);  // lower window
void DrawTwoDayBuyingPressure(chart::Chart& chart);       // upper window
void DrawVolumeOpenInterest(chart::Chart& chart);         // lower window
void DrawOnBalanceVolume(chart::Chart& chart);            // lower window
void DrawVolatility(chart::Chart& chart);                 // lower window
void DrawUpDownVolatility(chart::Chart& chart);           // upper window
void DrawWeekdayCloseRanges(chart::Chart& chart);  // lower window
void DrawWeekdayOpenRanges(chart::Chart& chart);   // upper window
void DrawWilliamsR(chart::Chart& chart);           // lower window
void DrawAdx(chart::Chart& chart);                  // both windows
void DrawRandomWalkIndex(chart::Chart& chart);      // both windows; waits for a key below 70 bars
void DrawOpeningVolatility(chart::Chart& chart);    // both windows
void DrawChaikinOscillator(chart::Chart& chart);    // upper window

}  // namespace kes::studies
