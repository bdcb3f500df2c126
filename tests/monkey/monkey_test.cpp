// Random use of both programs under the sanitizers, from fixed seeds; and the
// checks of random use shown to catch the faults they are there for, on small
// programs made to have them.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "platform/headless/key_script.h"
#include "shared/files/shared_files.h"
#include "support/temp_dir.h"

namespace kes::platform {
// The names of the test cases.
void PrintTo(ProgramId id, std::ostream* out) { *out << ProgramName(id); }
}  // namespace kes::platform

namespace kes::monkey {
namespace {

using platform::ProgramId;

// --- The series ------------------------------------------------------------------

// Ten series from each program, each from a seed of its own, so that ctest
// runs them side by side: together 50,000 keys read by each program (and the
// keys the other program reads on the way).
constexpr uint64_t kFirstSeed = 20070102;
constexpr int kSeries = 10;
constexpr long long kKeysPerSeries = 5000;

// The parameters are the program a series starts with and the number of the series, 0 to 9.
class RandomUse : public testing::TestWithParam<std::tuple<ProgramId, int>> {};

TEST_P(RandomUse, LeavesNoSanitizerReportNoHangAndEveryFileWhole) {
  const auto [first, index] = GetParam();
  // The 1000 keeps the seeds of the two programs apart: the chart series use 20070102 to 20070111,
  // the menu series 20071102 to 20071111. That holds while kSeries is at most 1000.
  const uint64_t seed = kFirstSeed + static_cast<uint64_t>(index) + (first == ProgramId::Menu ? 1000 : 0);
  std::cout << "random use: seed " << seed << ", " << kKeysPerSeries << " keys read by "
            << platform::ProgramName(first) << " from its start on\n";
  // A folder for each test, so series running side by side do not touch each other's files.
  const test::TempDir dir;
  Monkey monkey(dir.path());
  if (!monkey.confined()) std::cout << "note: this kernel cannot confine the runs' writes to the workspace\n";
  const Tally tally = monkey.Run(first, seed, kKeysPerSeries);
  std::cout << tally.runs << " runs; keys read by kgraph " << tally.chart_keys << ", by kmenu " << tally.menu_keys
            << "\n";
  // ADD_FAILURE does not end the test, so one run shows every fault of the series, each with the
  // seed needed to repeat it.
  for (const Fault& fault : tally.faults) ADD_FAILURE() << "seed " << seed << "\n" << Describe(fault);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse,
                         testing::Combine(testing::Values(ProgramId::Chart, ProgramId::Menu),
                                          testing::Range(0, kSeries)),
                         [](const auto& info) {
                           // Googletest wants unique names of letters, digits and underscores,
                           // hence the program's name, an underscore and the number.
                           return std::string(platform::ProgramName(std::get<0>(info.param))) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

// --- The keys ----------------------------------------------------------------------

TEST(MonkeyKeys, EveryKeyOfTheChartTablesIsWrittenSoThatItReadsBackAsThatKey) {
  for (const KeyText& text : ChartTableKeys()) {
    SCOPED_TRACE(text);
    const std::vector<platform::InputEvent> events = platform::ParseKeyScript(text);
    // An assertion, not an expectation, because front() below needs an event to be there.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(KeyNotation(events.front().key), text);
  }
}

TEST(MonkeyKeys, TheCtrlVariantsOfTheCursorKeysCarryTheCtrlState) {
  for (const std::string_view text : {"{^Left}", "{^Right}", "{^Up}", "{^Down}"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(platform::ParseKeyScript(text).front().ctrl);
  }
  // The plain key shows that the state comes from the caret and is not set for every cursor key.
  EXPECT_FALSE(platform::ParseKeyScript("{Left}").front().ctrl);
}

TEST(MonkeyKeys, DrawnKeysAreKeysOfTheNotationAndTheSameFromTheSameSeed) {
  platform::Screen screen;
  RandomKeys one(7);
  RandomKeys two(7);
  for (int i = 0; i < 2000; ++i) {
    // Even passes draw for the chart program and odd ones for the menu program, 1000 each, so the
    // key groups of both are used.
    const ProgramId running = i % 2 == 0 ? ProgramId::Chart : ProgramId::Menu;
    const KeyText key = one.Next(running, screen);
    SCOPED_TRACE(key);
    // Each draw moves a generator on, so both must be asked exactly once a pass, with the same
    // arguments, to stay in step.
    EXPECT_EQ(two.Next(running, screen), key);
    EXPECT_NO_THROW(platform::ParseKeyScript(key));
    EXPECT_GE(KeyCount(key), 1);
  }
}

TEST(MonkeyKeys, AScriptIsCutIntoTheKeysItHolds) {
  // The awkward keys of the notation: a brace and a caret standing for themselves, a click with
  // blanks inside, a letter of two UTF-8 bytes that must not be cut in half, and a closing brace
  // on its own.
  const std::vector<KeyText> keys{"a", "^T", "{Enter}", "{{", "{^}", "{Click 3 12}", "\xC3\xA9", "}", "{Alt+D}"};
  EXPECT_EQ(SplitScript(ScriptText(keys)), keys);
  EXPECT_THROW(SplitScript("{Nokey}"), platform::KeyScriptError);
}

TEST(MonkeyKeys, AClickCountsAsOneKeyAndANameAsItsLetters) {
  EXPECT_EQ(KeyCount("{Click 3 12}"), 1);
  // Five letters and Enter make six.
  EXPECT_EQ(KeyCount("STOCK{Enter}"), 6);
}

// --- The checks, on programs made to fail -------------------------------------------

// A stand-in for both programs: it reads keys until they run out and does what
// each key asks.
void FaultyProgram(platform::Console& console) {
  // Set by 'a' and kept for the rest of this call, whatever keys come between: "axxb" throws, "ba"
  // does not. A program started anew begins unarmed.
  bool armed = false;
  for (;;) {
    const platform::Key key = console.input().WaitKey();
    platform::Files& files = console.files();
    switch (key.ch) {
      case 'a': armed = true; break;
      case 'b':
        if (armed) throw std::logic_error("b after a");
        break;
      // Calls the console forever without asking for a key, which must be reported as a hang.
      case 'h':
        for (;;) console.Now();
      case 'c': files.WriteAll("CSV\\STOCK.CSV", "changed"); break;
      case 'd': files.Delete("CSV\\STOCK.CSV"); break;
      case 'n': files.WriteAll("DATA\\NEW.DC", "new"); break;
      case 's': files.WriteAll("DCVALU", " 14,M\r\n"); break;
      // The leading dot is what the workspace check goes by when it looks for temporary files.
      case 'l': files.WriteAll(".DCVALU.ABC123", ""); break;
      // Once this text has been shown, a changed price file is no fault any more, only a lost one;
      // the cases "wc" and "wd" below rest on it.
      case 'w': console.graphics().Print("WARNING! ***  WARNING! *** WARNING!"); break;
      // No break follows here or after EndProgram: neither call is expected to return.
      case 'm': platform::SwitchProgram(ProgramId::Menu);
      case 'e': platform::EndProgram();
      // The elements are 0 to 3, so index 4 reads just past the heap block. The volatile index
      // keeps the compiler from working this out beforehand, and the comparison makes use of the
      // value read.
      case 'o': {
        std::vector<int> four(4);
        volatile int index = 4;
        if (four[static_cast<std::size_t>(index)] == 7) files.Delete("DCVALU");
        break;
      }
      // The pointer is dropped at once, so the block can only be found as a leak.
      case 'k': static_cast<void>(new int[16]); break;
      default: break;
    }
  }
}

// The kind is compared whole, the signature only by its beginning, as its end may hold details of
// the run.
struct CheckCase {
  std::string_view name;
  std::string_view keys;
  ProgramId first;
  std::string_view kind;       // of the fault, or empty for none
  std::string_view signature;  // its beginning
};

class MonkeyChecks : public testing::Test {
 protected:
  // Both programs are the same function, so after 'm' the keys do the same things and only the
  // name in the report differs.
  MonkeyChecks() : monkey(dir.path(), platform::ProgramTable{FaultyProgram, FaultyProgram}) {}

  std::optional<Fault> Replay(std::string_view keys, ProgramId first = ProgramId::Chart) {
    RunPlan plan;
    plan.first = first;
    // Makes the optional script present, even when there are no keys to put in it.
    plan.script.emplace();
    for (const char c : keys) plan.script->push_back(KeyText(1, c));
    RunRecord record;
    return monkey.RunOnce(plan, record);
  }

  // Must stay above monkey, which is built from its path and destroyed before it.
  test::TempDir dir;
  Monkey monkey;
};

// In "mab" the switch comes first, so the second program reads both 'a' and 'b' and the failure
// names kmenu. In "eab" the run is over before 'a' is read, so no fault may come.
TEST_F(MonkeyChecks, FindWhatARunDoesWrong) {
  const CheckCase cases[] = {
      {"a run that does nothing wrong", "xyz", ProgramId::Chart, "", ""},
      {"a failure outside the error handling", "ab", ProgramId::Chart, "failed outside its error handling",
       "failed outside its error handling: kshot: kgraph failed outside its error handling: b after a"},
      {"a loop that never asks for a key", "h", ProgramId::Chart, "hang", "hang: the programs called on the console"},
      {"a price file changed", "c", ProgramId::Chart, "workspace", "a file changed: CSV/STOCK.CSV"},
      {"a price file gone", "d", ProgramId::Chart, "workspace", "a file is gone: CSV/STOCK.CSV"},
      {"a file that appears", "n", ProgramId::Chart, "workspace", "a file appeared: DATA/NEW.DC"},
      {"a settings record that does not read back", "s", ProgramId::Chart, "workspace",
       "DCVALU does not read back as written"},
      {"a temporary file left behind", "l", ProgramId::Chart, "workspace",
       "a temporary file is left behind: .DCVALU.ABC123"},
      {"a price file changed after a utility's warning", "wc", ProgramId::Menu, "", ""},
      {"a price file lost after a utility's warning", "wd", ProgramId::Menu, "workspace",
       "a price file is lost: CSV/STOCK.CSV"},
      {"a failure after the programs changed places", "mab", ProgramId::Chart, "failed outside its error handling",
       "failed outside its error handling: kshot: kmenu failed"},
      {"the programs ended before the fault", "eab", ProgramId::Chart, "", ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Fault> fault = Replay(c.keys, c.first);
    if (c.kind.empty()) {
      // The message is put together only when the expectation fails, that is, when there is a
      // fault to describe.
      EXPECT_FALSE(fault) << Describe(*fault);
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_TRUE(fault->signature.starts_with(c.signature)) << fault->signature;
  }
}

TEST_F(MonkeyChecks, ASanitizerReportIsAFaultWithTheReport) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "only the sanitize build reports reads outside a vector and leaks";
#endif
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"o", "ERROR: AddressSanitizer: heap-buffer-overflow"},
      {"k", "ERROR: LeakSanitizer: detected memory leaks"},
  };
  for (const auto& [keys, signature] : cases) {
    SCOPED_TRACE(keys);
    const std::optional<Fault> fault = Replay(keys);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, "sanitizer report");
    EXPECT_TRUE(fault->signature.starts_with(signature)) << fault->signature;
    // The report must lead back to the source, so it has to name this file, where the faulty
    // program stands.
    EXPECT_NE(fault->detail.find("monkey_test.cpp"), std::string::npos) << fault->detail;
  }
}

TEST_F(MonkeyChecks, AFaultIsCutDownToTheKeysThatMakeIt) {
  std::optional<Fault> fault = Replay("xxaxyxxbxx");
  ASSERT_TRUE(fault);
  // Of the ten keys only the 'a' and the later 'b' matter. Neither can go and their order must
  // stay, since 'b' throws only once armed.
  EXPECT_EQ(ScriptText(*monkey.Shorten(*fault).plan.script), "ab");
}

TEST_F(MonkeyChecks, ASeriesReportsEachFaultOnceWithHowOftenItCameAndItsSeed) {
  // The stand-in reads letters as keys; random keys hit 'a' then 'b' now and then.
  const Tally tally = monkey.Run(ProgramId::Chart, 5, 1000);
  // At least, not exactly: the last run may read beyond the number asked for.
  EXPECT_GE(tally.keys, 1000);
  EXPECT_EQ(tally.seed, 5u);
  std::set<std::string> signatures;
  for (const Fault& fault : tally.faults) {
    // The insertion fails for a signature seen before, which would mean one fault listed twice
    // instead of counted in repeats.
    EXPECT_TRUE(signatures.insert(fault.signature).second) << fault.signature;
    EXPECT_GE(fault.repeats, 1);
    EXPECT_LE(KeysOf(*fault.plan.script), fault.keys_before_shortening);
  }
  // Without this the loop above would pass on an empty list and prove nothing.
  EXPECT_FALSE(tally.faults.empty());
}

// The workspace as the runs find it: its shared files read back, and A: and
// C: lie inside it.
TEST(MonkeyWorkspace, IsWholeAsItStartsAndKeepsTheDrivesInside) {
  const test::TempDir dir;
  // A folder that does not exist yet; Reset creates it and fills it.
  const Workspace workspace(dir.path() / "workspace");
  workspace.Reset();
  // With false the strict comparison applies: apart from the shared files, each file must hold
  // exactly what Reset wrote.
  EXPECT_EQ(workspace.Problems(false), std::vector<std::string>{});
  const platform::Files files(workspace.folder(), platform::DriveMap::Load(workspace.folder()));
  // The DRIVES file of the workspace puts A: on FLOPPY and C: on the workspace itself, so a path
  // without a drive, as in the next check, starts at the workspace folder.
  EXPECT_EQ(files.Resolve("A:\\OLD"), workspace.folder() / "FLOPPY" / "OLD");
  EXPECT_EQ(files.Resolve("\\DCVALU"), workspace.folder() / "DCVALU");
  EXPECT_EQ(LoadSettings(files).BackupPath, "A:\\OLD");
}

}  // namespace
}  // namespace kes::monkey
