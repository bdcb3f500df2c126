// The chart screen's costs: one whole preparation step (normalise, moving
// average, price chart, both default studies) on 400 bars and one bar cursor
// move, each set against the cost of clearing the 640 x 350 framebuffer once.
// After the table come the two ratios of the medians of the same run:
// "preparation 400 bars: N clears" and "cursor move: N clears".
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "chart/bar_cursor.h"
#include "chart/load_step.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace kes;

struct BenchChart {
  BenchChart() : console(backend, platform::Files(std::filesystem::temp_directory_path(), platform::DriveMap())),
                 chart(console) {
    console.graphics().SetMode(platform::ScreenMode::Graphics);
    chart.layout.Compute();
    PriceSeries& s = chart.series;
    s.Count = 400;
    for (int i = 1; i <= s.Count; ++i) {
      const float mid = 100.0f + static_cast<float>((i * 37) % 23) - 11.0f + 0.05f * static_cast<float>(i);
      s.Date[i] = static_cast<float>(900000 + (i / 20) * 100 + i % 20 + 1);
      s.Open[i] = mid - 0.3f;
      s.High[i] = mid + 1.2f;
      s.Low[i] = mid - 1.1f;
      s.Close[i] = mid + 0.4f * static_cast<float>(i % 3 - 1);
      s.Volume[i] = 1000.0f + static_cast<float>(i % 17) * 50.0f;
      s.OpenInterest[i] = 500.0f;
    }
    chart.FileName = "BENCH.DC";
    chart.MaPeriod = chart.settings.MovingAverage;
  }

  platform::HeadlessBackend backend{{}};
  platform::Console console;
  chart::Chart chart;
};

void ClearFramebuffer(benchmark::State& state) {
  BenchChart b;
  for (auto _ : state) {
    b.console.screen().FillRect(0, 0, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, 0);
    benchmark::DoNotOptimize(b.console.screen().pixels().data());
  }
}

void PrepareChart(benchmark::State& state) {
  BenchChart b;
  const PriceSeries original = b.chart.series;
  for (auto _ : state) {
    b.chart.series = original;
    chart::PrepareStep(b.chart);
  }
}

void MoveBarCursor(benchmark::State& state) {
  BenchChart b;
  chart::PrepareStep(b.chart);
  for (auto _ : state) chart::MoveBarCursor(b.chart, 1, 1);
}

// Enough repetitions for a median that one busy moment does not move.
constexpr int kRepetitions = 12;
constexpr double kSecondsPerRepetition = 0.2;

BENCHMARK(ClearFramebuffer)->Repetitions(kRepetitions)->MinTime(kSecondsPerRepetition)->ReportAggregatesOnly();
BENCHMARK(PrepareChart)->Repetitions(kRepetitions)->MinTime(kSecondsPerRepetition)->ReportAggregatesOnly();
BENCHMARK(MoveBarCursor)->Repetitions(kRepetitions)->MinTime(kSecondsPerRepetition)->ReportAggregatesOnly();

// The console table as usual, keeping the median real time of each benchmark.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  MedianKeeper() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // "<what>: N clears" when both medians were measured.
  void PrintRatio(const char* what, const std::string& name) const {
    const auto cost = medians_.find(name);
    const auto clear = medians_.find("ClearFramebuffer");
    if (cost == medians_.end() || clear == medians_.end()) return;
    std::printf("%s: %.2f clears\n", what, cost->second / clear->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // The repetitions of the three benchmarks run interleaved in random order,
  // so that a drift of the machine's speed during the run weighs on the
  // clear and on the costs set against it alike (a later argument overrides).
  char interleaved[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleaved);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  reporter.PrintRatio("preparation 400 bars", "PrepareChart");
  reporter.PrintRatio("cursor move", "MoveBarCursor");
  benchmark::Shutdown();
  return 0;
}
