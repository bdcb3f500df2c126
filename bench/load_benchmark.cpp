// The text readers over price files held in memory, so that the time is the
// readers' own (the whole-process comparison with `wc -l` is load_vs_wc.sh):
// 1,000,000 lines in the number-date layout ("DC") and in the standard-date
// comma layout ("PRN"), every line counted, the last 399 kept.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/price_loader.h"
#include "shared/byte_source.h"

namespace {

constexpr long kLines = 1000000;

// Line k: close, high and low in cents from integer arithmetic, so that the
// file is the same wherever it is made.
std::string Lines(bool number_date) {
  std::string text;
  char line[96];
  for (long k = 0; k < kLines; ++k) {
    const long close = 10000 + k * 37 % 5000;
    const long yy = 50 + k / 5000 % 50, mm = 1 + k / 28 % 12, dd = 1 + k % 28;
    if (number_date) {
      std::snprintf(line, sizeof line, "%02ld%02ld%02ld %ld.%02ld %ld.%02ld %ld.%02ld %ld 0 0\r\n", yy, mm, dd,
                    close / 100, close % 100, (close + 125) / 100, (close + 125) % 100, (close - 125) / 100,
                    (close - 125) % 100, 1000 + k % 9000);
    } else {
      std::snprintf(line, sizeof line, "%02ld/%02ld/%02ld,%ld.%02ld,%ld.%02ld,%ld.%02ld,%ld.%02ld,%ld,0\r\n", mm, dd,
                    yy, close / 100, close % 100, (close + 125) / 100, (close + 125) % 100, (close - 125) / 100,
                    (close - 125) % 100, close / 100, close % 100, 1000 + k % 9000);
    }
    text += line;
  }
  return text;
}

void Load(benchmark::State& state, const std::string& text, const kes::Settings& settings, const char* name) {
  kes::MemoryBytes bytes(text);
  const kes::data::TextPriceRequest request{name, name, settings};
  for (auto _ : state) {
    const kes::data::SeriesLoad load = kes::data::ReadTextPriceFile(bytes, request);
    if (load.failed() || load.series.Count != 399) state.SkipWithError("the load did not keep 399 bars");
    benchmark::DoNotOptimize(load.series.Close[399]);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

kes::Settings SettingsOf(const char* extension, const char* date_format, const char* field_order) {
  kes::Settings settings;
  settings.DataExtension = extension;
  settings.DateFormat = date_format;
  settings.FieldOrder = field_order;
  return settings;
}

void NumberDateFile(benchmark::State& state) {
  static const std::string text = Lines(true);
  Load(state, text, SettingsOf("DC", "I", "DCHLOVI"), "BENCH.DC");
}

void StandardDateCommaFile(benchmark::State& state) {
  static const std::string text = Lines(false);
  Load(state, text, SettingsOf("PRN", "S", "DOHLCVI"), "BENCH.PRN");
}

BENCHMARK(NumberDateFile)->Unit(benchmark::kMillisecond);
BENCHMARK(StandardDateCommaFile)->Unit(benchmark::kMillisecond);

}  // namespace
