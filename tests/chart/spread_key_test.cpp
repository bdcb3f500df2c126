// Ctrl+L on the chart screen: the spread over the saved chart screen, the
// kept NoVolumeData flag, and where each way out of the spread leads.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "chart/spread_key.h"
#include "platform/control.h"
#include "screen_snapshot.h"
#include "shared/errors.h"
#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::test {
namespace {

constexpr platform::Key kCtrlL = platform::Key::Char(platform::ascii::Ctrl('L'));

struct SpreadKeyFixture : ChartFixture {
  SpreadKeyFixture() {
    SetZigZag(60);
    chart.DataDir = data.path().string() + "/";
    chart.FullName = chart.DataDir + chart.FileName;
    Prepare();
    chart.quality.NoVolumeData = true;
  }

  // The key's action with `keys` typed; nothing while it still waits.
  std::optional<chart::Step> Spread(std::string_view keys) {
    run.Type(keys);
    try {
      return chart::SpreadKey(chart, kCtrlL);
    } catch (const platform::InputExhausted&) {
      return std::nullopt;
    }
  }

  TempDir data;
};

std::string SecondFile() {
  std::string text;
  for (int d = 1; d <= 28; ++d) text += std::to_string(920900 + d) + " 50 51 49 50 100 1\r\n";
  return text;
}

TEST(SpreadKey, AnAbortPutsTheChartBackAndStaysInTheLoop) {
  SpreadKeyFixture f;
  const ScreenSnapshot before = Snapshot(f.run.screen());
  f.Press("^L9{Enter}");
  EXPECT_TRUE(Snapshot(f.run.screen()) == before);
  EXPECT_TRUE(f.chart.quality.NoVolumeData);
  EXPECT_FALSE(f.run.console.patch().active());
  EXPECT_EQ(f.run.backend.remaining(), 0u);
}

TEST(SpreadKey, AFinishedSpreadDropsTheSavedScreenAndReloadsByThePathStep) {
  SpreadKeyFixture f;
  f.data.Write("SECOND.DC", SecondFile());
  EXPECT_EQ(f.Spread("SECOND{Enter}"), std::nullopt);  // the spread screen waits for a key
  EXPECT_NE(f.run.Row(2).find("SPREAD FUNCTION:  TEST  VERSUS  SECOND"), std::string::npos) << f.run.Row(2);

  SpreadKeyFixture g;
  g.data.Write("SECOND.DC", SecondFile());
  EXPECT_EQ(g.Spread("SECOND{Enter}x"), chart::Step::Path);
  EXPECT_TRUE(g.chart.quality.NoVolumeData);
  EXPECT_FALSE(g.run.console.patch().active());
  EXPECT_EQ(g.chart.FileName, "TEST.DC");  // the path step loads the chart's own symbol again
}

// A failure inside the spread reaches the error handler with the flag back
// and no saved screen left behind for a later restore to bring up.
TEST(SpreadKey, AFailureGoesToTheErrorHandlerWithoutTheSavedScreen) {
  SpreadKeyFixture f;
  f.chart.DataDir += "NOWHERE/";
  try {
    f.Spread("SECOND{Enter}");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.code(), ErrorCode::PathNotFound);
  }
  EXPECT_TRUE(f.chart.quality.NoVolumeData);
  EXPECT_FALSE(f.run.console.patch().active());
}

// A second file that is missing is named as it was typed (not the chart's
// own file), and the symbol prompt follows, with the flag back and no saved
// screen left behind.
TEST(SpreadKey, AMissingSecondFileIsNamedAndTheSymbolPromptFollows) {
  SpreadKeyFixture f;
  EXPECT_EQ(f.Spread("nosuch{Enter}x"), chart::Step::SymbolPrompt);
  bool named = false;
  for (int row = 1; row <= 43; ++row) {
    named = named || f.run.Row(row).find("Try a new disk-  No Such filename-  NOSUCH.DC Try Again") != std::string::npos;
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(f.chart.quality.NoVolumeData);
  EXPECT_FALSE(f.run.console.patch().active());
}

}  // namespace
}  // namespace kes::test
