#include "chart/spread_key.h"

#include "data/spread.h"

namespace kes::chart {

// A failure inside the spread goes on to the error handler without the
// saved screen, which nothing would restore any more.
std::optional<Step> SpreadKey(Chart& chart, platform::Key) {
  platform::ScreenPatch& patch = chart.console.patch();
  const int16_t kept = chart.quality.NoVolumeData;
  chart.quality.NoVolumeData = 0;
  patch.Save(1, 0, 80, 349);
  data::SpreadOutcome outcome;
  try {
    outcome = data::ShowSpread(chart);
  } catch (...) {
    chart.quality.NoVolumeData = kept;
    patch.Forget();
    throw;
  }
  chart.quality.NoVolumeData = kept;
  if (outcome == data::SpreadOutcome::Aborted) {
    patch.Restore();
    return std::nullopt;
  }
  patch.Forget();
  return Step::Path;
}

}  // namespace kes::chart
