// Home, End, PgUp and PgDn on the chart screen: the symbol of the data
// directory's list each loads, and the bell where a move lands on no symbol.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_loop.h"
#include "platform/control.h"
#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::test {
namespace {

// The file the chart screen loop loads for a key, or nothing when it stays on
// the chart.
using Outcome = std::optional<std::string>;

struct Listed {
  explicit Listed(const std::vector<std::string>& symbols) {
    for (const std::string& symbol : symbols) dir.Write(symbol + ".DC", "");
    f.chart.console.files() = platform::Files(dir.path(), platform::DriveMap());
    f.SetZigZag(60);
    f.Prepare();
    f.chart.symbols.Build(f.chart.console.files(), "*." + f.chart.settings.DataExtension);
  }

  Outcome Serve(const std::string& key) {
    const std::string shown = f.chart.FileName;
    f.run.Type(key);
    try {
      EXPECT_EQ(chart::ChartLoop(f.chart), chart::Step::Load);
      return f.chart.FileName;
    } catch (const platform::InputExhausted&) {
      EXPECT_EQ(f.chart.FileName, shown);
      return std::nullopt;
    }
  }

  TempDir dir;
  ChartFixture f;
};

TEST(SymbolListKeys, LoadTheSymbolTheyLandOnAndRingTheBellWhereThereIsNone) {
  const std::vector<std::string> three{"AAA", "BBB", "CCC"};
  const struct {
    const char* what;
    std::vector<std::string> symbols;
    std::vector<std::string> keys;
    std::vector<Outcome> outcomes;
    int bells;
  } cases[] = {
      {"PgUp before any step of the list", three, {"{PgUp}", "{PgUp}"}, {std::nullopt, std::nullopt}, 2},
      {"PgDn before any step takes the first", three, {"{PgDn}", "{PgDn}"}, {"AAA.DC", "BBB.DC"}, 0},
      {"Home and End", three, {"{End}", "{Home}"}, {"CCC.DC", "AAA.DC"}, 0},
      {"PgUp at the first record loads it again", three, {"{Home}", "{PgUp}"}, {"AAA.DC", "AAA.DC"}, 0},
      {"PgDn at the last record loads it again", three, {"{End}", "{PgDn}"}, {"CCC.DC", "CCC.DC"}, 0},
      {"PgUp after a step of the list", three, {"{End}", "{PgUp}", "{PgUp}"}, {"CCC.DC", "BBB.DC", "AAA.DC"}, 0},
      {"an empty list",
       {},
       {"{Home}", "{End}", "{PgUp}", "{PgDn}"},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listed listed(c.symbols);
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      EXPECT_EQ(listed.Serve(c.keys[k]), c.outcomes[k]) << c.keys[k];
    }
    EXPECT_EQ(listed.f.run.backend.bells(), c.bells);
  }
}

// Alt+1..Alt+7 build the list afresh, from record 0: the name read from the
// list before is no symbol of the new one.
TEST(SymbolListKeys, ListBuiltAfreshStartsBeforeItsFirstSymbol) {
  Listed listed({"AAA", "BBB"});
  EXPECT_EQ(listed.Serve("{End}"), "BBB.DC");
  listed.f.chart.symbols.Build(listed.f.chart.console.files(), "*.DC");
  EXPECT_EQ(listed.Serve("{PgUp}"), std::nullopt);
  EXPECT_EQ(listed.f.run.backend.bells(), 1);
  EXPECT_EQ(listed.Serve("{PgDn}"), "AAA.DC");
}

}  // namespace
}  // namespace kes::test
