// The headless console of a random run: keys are drawn (or replayed) only
// when a program asks for one, so each key is drawn for the program that
// reads it; every key goes at once into a record that outlives a crash of the
// run; and a run that keeps asking without end is stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "monkey/monkey_keys.h"
#include "platform/headless/headless_backend.h"

namespace kes::monkey {

// What a run leaves for the process that started it. It lives in memory
// shared with that process, so it holds plain characters and numbers only.
struct RunRecord {
  static constexpr std::size_t kScriptCapacity = 64 * 1024;
  static constexpr std::size_t kNoteCapacity = 1024;

  int keys = 0;
  int chart_keys = 0;
  int menu_keys = 0;
  // The menu program showed the warning with which every utility that
  // rewrites price files begins.
  bool utility_warned = false;
  std::size_t script_length = 0;
  char script[kScriptCapacity];  // the keys in the key notation, each ended by a line feed
  char note[kNoteCapacity];  // why the run failed, when it found that itself

  void Clear();
  void Append(std::string_view key);
  void Note(std::string_view text);
  std::vector<KeyText> Keys() const;
};

// Where the keys of a run come from: drawn at random until `counted` has
// read `keys` keys and the other program at most kOtherKeys, or a script
// replayed. The other program's series give it keys enough; here its keys
// are enough to change a setting and come back, which is how settings reach
// the chart program.
class KeySource {
 public:
  static constexpr int kOtherKeys = 200;

  KeySource(uint64_t seed, int keys, platform::ProgramId counted)
      : random_(seed), counted_(counted), left_(keys), other_left_(kOtherKeys) {}
  explicit KeySource(std::vector<KeyText> script) : random_(0), script_(std::move(script)) {}

  std::optional<KeyText> Next(platform::ProgramId running, const platform::Screen& screen);

 private:
  RandomKeys random_;
  std::optional<std::vector<KeyText>> script_;
  std::size_t next_ = 0;
  platform::ProgramId counted_ = platform::ProgramId::Chart;
  int left_ = 0;
  int other_left_ = 0;
};

// Raised when a run exceeds its bounds. It is no std::exception, so no error
// handler of the programs and not the program runner stops it.
struct Runaway {
  std::string what;
};

class MonkeyBackend : public platform::HeadlessBackend {
 public:
  // A run that keeps the programs busy past these bounds hangs: the virtual
  // clock passes kHours hours, or the programs call on the console
  // kCallsPerKey times without taking a key.
  static constexpr long long kHours = 24;
  static constexpr long long kCallsPerKey = 100000;

  MonkeyBackend(KeySource& keys, RunRecord& record, CalendarDate today);

  void SetRunning(platform::ProgramId program) { running_ = program; }

  std::optional<platform::InputEvent> PollEvent(const platform::Screen& screen) override;
  platform::InputEvent WaitEvent(const platform::Screen& screen) override;
  std::optional<platform::InputEvent> WaitEventFor(const platform::Screen& screen, int milliseconds) override;
  void ShowProgress(const platform::Screen& screen) override;
  bool WatchesDrawing() const override { return true; }
  platform::Time Now() override;

 private:
  void Feed(const platform::Screen& screen);
  void Count();

  KeySource& keys_;
  RunRecord& record_;
  platform::ProgramId running_ = platform::ProgramId::Chart;
  long long calls_since_key_ = 0;
};

}  // namespace kes::monkey
