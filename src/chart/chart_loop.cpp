// The chart screen loop: reads keys without waiting and serves each by its
// table row.

#include "chart/chart_loop.h"

#include <algorithm>

#include "chart/chart_studies.h"
#include "chart/cursor_readout.h"
#include "chart/key_table.h"
#include "platform/palette.h"
#include "studies/study_table.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::Key;

// The loop holds the upper window's geometry before each key, so a study that
// frames the held area frames the upper window.
void HoldUpperWindow(Chart& chart) {
  chart.area.TopY = (chart.layout.UpperTopRow + 0.5f) * 8.0f;
  chart.area.BottomY = chart.area.TopY + chart.layout.AreaHeight;
}

std::optional<Step> ServeExtended(Chart& chart, Key key) {
  for (const ExtendedKey& row : ExtendedKeyTable()) {
    if (key.scan >= row.first_scan && key.scan <= row.last_scan) return row.action(chart, key);
  }
  return std::nullopt;
}

std::optional<Step> ServeStudy(Chart& chart, const studies::StudyKey& study) {
  study.draw(StudyContextOf(chart));
  chart.loop.window_marks |= study.marks;
  return std::nullopt;
}

std::optional<Step> ServeCharacter(Chart& chart, Key key, std::span<const CharacterKey> table, bool& served) {
  for (const CharacterKey& row : table) {
    if (row.key == key.ch) {
      served = true;
      return row.action(chart, key);
    }
  }
  return std::nullopt;
}

std::optional<Step> Serve(Chart& chart, Key key) {
  if (key.extended()) return ServeExtended(chart, key);
  bool served = false;
  if (!chart_type::IsFullScreen(chart.ChartType)) {
    if (auto step = ServeCharacter(chart, key, NormalChartKeyTable(), served); served) return step;
    if (const studies::StudyKey* study = studies::FindStudyKey(key.ch)) return ServeStudy(chart, *study);
  }
  return ServeCharacter(chart, key, EveryChartKeyTable(), served);
}

}  // namespace

Step ChartLoop(Chart& chart) {
  platform::Console& console = chart.console;
  for (;;) {
    const std::optional<Key> key = console.input().Inkey();
    chart.layout.ComputeWindowRanges();
    if (!key) continue;
    // The drawing limit a study set lasts until the next key arrives.
    console.graphics().ResetViewport();
    HoldUpperWindow(chart);
    if (const std::optional<Step> next = Serve(chart, *key)) return *next;
    if (chart.loop.readout_request) ShowCursorReadout(chart);
    console.graphics().SetColour(ega::kWhite);
    chart.loop.readout_request = false;
  }
}

}  // namespace kes::chart
