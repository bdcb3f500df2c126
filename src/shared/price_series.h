// The loaded symbol's daily history and the series derived from it. Every
// table has 401 slots indexed directly by bar number: bars occupy slots
// 1..Count, oldest first, and slot 0 stays 0 so that running sums read it as
// the value before the first bar.
#pragma once

#include <array>
#include <cstdint>

namespace kes {

inline constexpr int kSlots = 401;
inline constexpr int kMaxBars = 400;

using Series = std::array<float, kSlots>;

// Column numbers of the price table; the field letters of a price file's field
// order map onto them.
enum class Column : int {
  Scratch = 0,  // receives fields a reader skips
  Date = 1,     // yy * 10000 + mm * 100 + dd
  Close = 2,
  High = 3,
  Low = 4,
  Open = 5,
  Volume = 6,
  OpenInterest = 7,
};
inline constexpr int kColumns = 8;

struct PriceSeries {
  Series Scratch{};
  Series Date{};
  Series Close{};
  Series High{};
  Series Low{};
  Series Open{};
  Series Volume{};
  Series OpenInterest{};
  int16_t Count = 0;

  Series& operator[](Column column);
  const Series& operator[](Column column) const;
  Series& column(int number) { return (*this)[static_cast<Column>(number)]; }

  // Every cell of all eight columns to 0 (Count is left alone).
  void ClearCells();
  // The seven columns Date..OpenInterest of one slot copied to another.
  void CopyBar(int from, int to);
};

inline constexpr std::array<Series PriceSeries::*, kColumns> kColumnMember{
    &PriceSeries::Scratch, &PriceSeries::Date,   &PriceSeries::Close,  &PriceSeries::High,
    &PriceSeries::Low,     &PriceSeries::Open,   &PriceSeries::Volume, &PriceSeries::OpenInterest,
};

inline Series& PriceSeries::operator[](Column column) { return this->*kColumnMember[static_cast<int>(column)]; }

inline const Series& PriceSeries::operator[](Column column) const {
  return this->*kColumnMember[static_cast<int>(column)];
}

inline void PriceSeries::ClearCells() {
  for (Series PriceSeries::*member : kColumnMember) (this->*member).fill(0.0f);
}

inline void PriceSeries::CopyBar(int from, int to) {
  for (int c = 1; c < kColumns; ++c) column(c)[to] = column(c)[from];
}

// The series computed from PriceSeries by every preparation.
struct DerivedSeries {
  Series BarRange{};  // High - Low per bar
  Series MaLine{};    // moving average
  Series MaBand{};    // its standard deviation
  Series BarX{};      // Volume, then box widths of the equivolume chart

  void Clear() {
    BarRange.fill(0.0f);
    MaLine.fill(0.0f);
    MaBand.fill(0.0f);
    BarX.fill(0.0f);
  }
};

}  // namespace kes
