// The studies of every redraw and the opening-price returns over a year of a
// real stock. Set KES_STUDY_PNG_DIR to a folder to keep pictures of them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "chart/default_studies.h"
#include "chart/price_chart.h"
#include "platform/frame.h"
#include "studies/studies.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// Above the upper window's title row (row 29 at the start size) nothing is drawn.
constexpr int kFirstStudyPixelRow = 224;

void KeepPicture(StudyFixture& f, const char* name) {
  if (const char* dir = std::getenv("KES_STUDY_PNG_DIR")) {
    platform::WritePng(f.screen(), std::filesystem::path(dir) / name);
  }
}

struct LastWindow {
  double highest = 0, lowest = 1e9;
};

// Needs at least seven bars: with fewer, the unsigned size() - 7 wraps round, the loop is skipped
// and the start values 0 and 1e9 come back. SetUp asserts 253 bars, so the window here is bars 247
// to 253.
LastWindow LastSevenBars(const std::vector<test::Bar>& bars) {
  LastWindow w;
  for (std::size_t i = bars.size() - 7; i < bars.size(); ++i) {
    w.highest = std::max<double>(w.highest, bars[i].high);
    w.lowest = std::min<double>(w.lowest, bars[i].low);
  }
  return w;
}

class RealSeries : public testing::Test {
 protected:
  void SetUp() override {
    bars_ = StockBars();
    ASSERT_EQ(bars_.size(), 253u);
    f_.SetSeries(bars_);
    // Colour 5 covers the whole screen before the studies run, so a stray drawing in another
    // colour above the upper window shows up in TopUntouched. Filling after a drawing would wipe
    // out that trace.
    f_.screen().FillRect(0, 0, 639, 349, 5);
    chart::FillMovingAverage(f_.chart);
  }
  bool TopUntouched() {
    for (int y = 0; y < kFirstStudyPixelRow; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (f_.screen().pixel(x, y) != 5) return false;
      }
    }
    return true;
  }

  std::vector<test::Bar> bars_;
  StudyFixture f_;
};

TEST_F(RealSeries, DefaultStudiesStayInTheirWindowsAndMatchTheLastWeek) {
  chart::DrawDefaultStudies(f_.chart);
  KeepPicture(f_, "default_studies_stock2003.png");
  EXPECT_TRUE(TopUntouched());

  float level80 = 0, level20 = 0, last = 0;
  // A blank in the format matches any run of blanks, so this checks the wording and reads the
  // numbers but not the spacing.
  ASSERT_EQ(std::sscanf(f_.Row(37).c_str(), "Stochastic -   7 MA   80%% = %f 20%% = %f last St= %f", &level80,
                        &level20, &last),
            3)
      << f_.Row(37);
  const LastWindow w = LastSevenBars(bars_);
  // The levels lie 80% and 20% of the way from the lowest low to the highest high: 90 and 110
  // would give 106 and 94.
  EXPECT_NEAR(level80, w.highest * 0.8 + w.lowest * 0.2, 0.01);
  EXPECT_NEAR(level20, w.highest * 0.2 + w.lowest * 0.8, 0.01);
  EXPECT_NEAR(last, (bars_.back().close - w.lowest) / (w.highest - w.lowest) * 100, 0.01);

  EXPECT_EQ(f_.Row(29), "Midpoint Rule - checks profitability of past 31 days");
  int percent = -1;
  ASSERT_EQ(std::sscanf(f_.Row(31).c_str(), "   percentage with trend %d %%", &percent), 1) << f_.Row(31);
  EXPECT_GE(percent, 0);
  EXPECT_LE(percent, 100);
  EXPECT_EQ(f_.Row(34).find("   avg gain= "), 0u) << f_.Row(34);
}

TEST_F(RealSeries, OpeningReturnsStayInTheUpperWindow) {
  chart::DrawDefaultStudies(f_.chart);
  // Drawn over the default studies, this replaces the Midpoint Rule title on row 29, while the
  // stochastic title on row 37 must survive.
  DrawOpeningReturns(f_.study());
  KeepPicture(f_, "opening_returns_stock2003.png");
  EXPECT_TRUE(TopUntouched());
  EXPECT_EQ(f_.Row(29), "How many times did the opening price from 10 days ago return?");
  EXPECT_EQ(f_.Row(37).find("Stochastic -   7 MA"), 0u);
}

}  // namespace
}  // namespace kes::studies
