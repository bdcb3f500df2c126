// Loading a text price file of 1,000,000 number-date lines: every line is
// counted and read, the last 399 are kept. load_vs_wc.sh writes the same file
// and sets this against the time of `wc -l` on it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "chart/price_load.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"

namespace {

constexpr long kLines = 1000000;
constexpr const char* kFileName = "BENCH.PRN";

// Line k: date, close, high, low, open, volume, open interest, from integer
// arithmetic only, so that load_vs_wc.sh's awk writes the same bytes.
std::string PriceLine(long k) {
  const long close = 10000 + k * 37 % 5000;  // in cents
  const long high = close + 125;
  const long low = close - 125;
  const long open = close + (k % 5 - 2) * 25;
  char line[96];
  std::snprintf(line, sizeof line, "%ld %ld.%02ld %ld.%02ld %ld.%02ld %ld.%02ld %ld %ld\r\n", 800101 + k % 28,
                close / 100, close % 100, high / 100, high % 100, low / 100, low % 100, open / 100, open % 100,
                1000 + k % 9000, k % 300);
  return line;
}

// A fresh folder holding the price file, removed at the end of the run.
class PriceFolder {
 public:
  PriceFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrella-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
    std::ofstream out(path_ / kFileName, std::ios::binary);
    for (long k = 0; k < kLines; ++k) out << PriceLine(k);
    if (!out) throw std::runtime_error("cannot write the price file");
  }
  ~PriceFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PriceFolder(const PriceFolder&) = delete;
  PriceFolder& operator=(const PriceFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void LoadNumberDateFile(benchmark::State& state) {
  static const PriceFolder folder;
  kes::platform::HeadlessBackend backend({});
  kes::platform::Console console(backend, kes::platform::Files(folder.path(), kes::platform::DriveMap()));
  console.graphics().SetMode(kes::platform::ScreenMode::Graphics);
  kes::Settings settings;
  settings.DataExtension = "PRN";
  settings.DateFormat = "I";
  settings.FieldOrder = "DCHLOVI";
  kes::chart::PriceSeries series;
  const std::string full_name = kFileName;
  std::string data_dir;
  std::string issue_name;
  for (auto _ : state) {
    std::string file_name = kFileName;
    kes::chart::LoadState load{series, file_name, full_name, data_dir, issue_name};
    kes::chart::LoadPriceSeries(kes::chart::LoadEnvironment{console, settings, 27}, load);
    benchmark::DoNotOptimize(series.Count);
  }
  if (series.Count != 399) state.SkipWithError("the load did not keep 399 bars");
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(folder.path() / kFileName));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetLabel(std::to_string(bytes) + " bytes");
}

BENCHMARK(LoadNumberDateFile)->Unit(benchmark::kMillisecond);

}  // namespace
