// "Data" / "Bonneville": a Market Center daily file (one record per symbol:
// the symbol and seven whole numbers) is split into the price files of its
// symbols, one line appended to each.
#include "utilities/market_center.h"

#include <optional>

#include "platform/dos_names.h"
#include "platform/palette.h"
#include "platform/toolkit/list_box.h"
#include "shared/files/shared_files.h"
#include "shared/rounding.h"
#include "shared/text_items.h"
#include "shared/text_lines.h"
#include "utilities/entry_window.h"
#include "utilities/utilities.h"
#include "utilities/utility_support.h"

namespace kes::utilities {

namespace ega = platform::ega;

namespace {

using toolkit::PrintMode;

constexpr std::size_t kNumbersWritten = 6;  // the seventh is read and not used
constexpr int kListWidth = 14;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || IsLineEnd(c); }

// The items of a daily file, as ReadDailyRecords takes them.
std::vector<std::string> DailyItems(std::string_view bytes) {
  const std::string_view text = TextOfLines(bytes);
  std::vector<std::string> items;
  std::size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < text.size() && IsSeparator(text[i])) ++i;
  };
  skip_blanks();
  while (i < text.size()) {
    std::string item;
    if (text[i] == '"') {
      const std::size_t close = std::min(text.find('"', i + 1), text.size());
      item = text.substr(i + 1, close - i - 1);
      i = std::min(close + 1, text.size());
    }
    while (i < text.size() && text[i] != ',' && !IsSeparator(text[i])) item += text[i++];
    items.push_back(std::move(item));
    skip_blanks();
    if (i < text.size() && text[i] == ',') {
      ++i;
      skip_blanks();
    }
  }
  return items;
}

constexpr std::size_t kLongestSymbolShown = 20;

// Whether the price file of a symbol is a file of the data directory, nothing
// outside it, with a name the file system takes; the platform would refuse a
// name only when its record's turn came, after the records before it.
bool NamesAFile(std::string_view symbol, std::string_view extension) {
  constexpr std::string_view kNotInNames("\\/:*?\0", 6);
  return !symbol.empty() && symbol != "." && symbol != ".." && symbol.find_first_of(kNotInNames) == std::string::npos &&
         symbol.size() + 1 + extension.size() <= platform::Files::kLongestRewrittenName;
}

std::string ShownSymbol(const std::string& symbol) {
  return symbol.size() <= kLongestSymbolShown ? symbol : symbol.substr(0, kLongestSymbolShown) + "...";
}

// The day of a daily file's records: the number in its name from the third
// character on, as in MC930104.MC; nothing when that is no yymmdd date.
std::optional<int32_t> DayOfFileName(std::string_view name) {
  if (name.size() < 3) return std::nullopt;
  const double value = RoundEven(Val(name.substr(2)));
  if (value <= 0 || value > 9991231) return std::nullopt;
  const auto date = static_cast<int32_t>(value);
  const int month = date / 100 % 100;
  const int day = date % 100;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return date;
}

// The directory part of a file specification: up to its last separator, or
// its drive.
std::string SpecificationDirectory(std::string_view spec) {
  const std::size_t separator = spec.find_last_of("\\/");
  if (separator != std::string_view::npos) return std::string(spec.substr(0, separator + 1));
  if (spec.size() >= 2 && spec[1] == ':') return std::string(spec.substr(0, 2));
  return {};
}

std::string ToUpper(std::string text) {
  for (char& c : text) c = platform::UpperAscii(c);
  return text;
}

// Each value in signed decimal followed by a blank.
std::string PriceLine(int32_t date, const DailyRecord& record) {
  std::string line = SignedText(date) + " ";
  for (std::size_t k = 0; k < kNumbersWritten; ++k) line += SignedText(record.numbers[k]) + " ";
  return line + "\r\n";
}

// The record's line on the screen: the counter, the symbol at column 7 and
// the six numbers at columns 17, 27, ..., 67.
std::string ListingLine(int counter, const DailyRecord& record) {
  std::string line = SignedText(counter);
  const auto at_column = [&line](int col, const std::string& text) {
    line.resize(std::max(line.size() + 1, static_cast<std::size_t>(col - 1)), ' ');
    line += text;
  };
  at_column(7, ToUpper(record.symbol));
  for (std::size_t k = 0; k < kNumbersWritten; ++k)
    at_column(17 + 10 * static_cast<int>(k), SignedText(record.numbers[k]));
  return line;
}

// The old lines as they were, with a line end after the last one, so that the
// new line starts a line of its own that every reader sees.
std::string Appended(std::string_view old, std::string_view line) {
  std::string text(TextOfLines(old));
  if (!text.empty() && !IsLineEnd(text.back())) text += "\r\n";
  return text + std::string(line);
}

class Separation {
 public:
  explicit Separation(MenuState& state) : state_(state), files_(state.console.files()) {}

  void Run() {
    if (!Warned()) return;
    toolkit::Window window(state_.console, toolkit::WindowSpec{.top = 8,
                                                               .left = 20,
                                                               .bottom = 15,
                                                               .right = 60,
                                                               .text = {ega::kBlack, ega::kLightGrey},
                                                               .border = {ega::kBlack, ega::kLightGrey}});
    const std::optional<std::string> spec = AskForSpecification(window);
    if (!spec) return;
    const std::vector<std::string> names = MatchingNames(*spec);
    if (names.empty()) {
      window.Close();
      Ask(state_, {"No match to your file specification could be found."}, 10, 10, 12, 70);
      return;
    }
    const std::optional<std::string> chosen = ChosenName(names);
    if (!chosen || !Confirmed(*chosen)) return;
    window.Close();
    Transfer(*chosen, InDirectory(SpecificationDirectory(*spec), *chosen, BareDrive::CurrentDirectory));
  }

 private:
  bool Warned() {
    return Ask(state_,
               {"WARNING! ***  WARNING! *** WARNING!", "You are about to separate Market Center's daily data         ",
                "Do you want to proceed?                                      "},
               5, 5, 12, 75, {"Yes", "No"}) == 1;
  }

  std::optional<std::string> AskForSpecification(toolkit::Window& window) {
    window.Locate(2, 1);
    window.Print("Bon'ville Input file spec.:", PrintMode::Centred);
    window.DrawBox(3, 4, 5, 38);
    window.OpenEditField(
        kEntryField, InDirectory(WithoutLeadingBlanks(state_.settings.DailyPath), "*.MC", BareDrive::CurrentDirectory),
        4, 5, {ega::kBlack, ega::kLightGrey}, 23, 22);
    window.HorizontalLine(7);
    window.OpenButton(kEntryOk, toolkit::ButtonState::Normal, "OK", 8, 17);
    const std::optional<std::string> spec = RunEntryWindow(window);
    if (!spec) return std::nullopt;
    return WithoutSurroundingBlanks(*spec);
  }

  // A specification the system cannot take as a name matches nothing.
  std::vector<std::string> MatchingNames(const std::string& spec) {
    std::vector<std::string> names;
    if (spec.empty()) return names;
    UnderUtilityHandler(state_, [&] {
      try {
        for (const platform::DirEntry& entry : files_.Search(spec)) names.push_back(entry.name);
      } catch (const Error& error) {
        if (error.code() != ErrorCode::BadFileName) throw;
      }
    });
    return names;
  }

  std::optional<std::string> ChosenName(const std::vector<std::string>& names) {
    Ask(state_,
        {"Make a Selection from the following list of data files that       ",
         "you want seperated into the format required by KESTRELLA! "},
        10, 10, 16, 70);
    std::vector<std::string> list{"(BLANK)"};
    list.insert(list.end(), names.begin(), names.end());
    const int chosen = toolkit::ListBox(state_.console, list, kListWidth);
    if (chosen <= 1) return std::nullopt;
    return list[static_cast<std::size_t>(chosen - 1)];
  }

  bool Confirmed(const std::string& name) {
    const std::string blanks(38, ' ');
    return Ask(state_, {"  ", name + " is the file to be seperated", blanks, blanks, ""}, 10, 10, 16, 70,
               {"OK", "Cancel"}) == 1;
  }

  void Transfer(const std::string& name, const std::string& path) {
    const std::optional<int32_t> day = DayOfFileName(name);
    if (!day) {
      Ask(state_,
          {"The name " + name + " does not give the day of its data.",
           "Market Center daily files are named MCyymmdd, as MC930104.MC.", "Nothing was transferred."},
          10, 10, 14, 70);
      return;
    }
    // Read whole before any price file is touched, so that a file refused
    // changes nothing.
    std::vector<DailyRecord> records;
    UnderUtilityHandler(state_, [&] { records = ReadDailyRecords(files_.ReadAll(path)); });
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (NamesAFile(records[i].symbol, Extension())) continue;
      Ask(state_,
          {"Record" + SignedText(static_cast<int64_t>(i + 1)) + " has the symbol '" + ShownSymbol(records[i].symbol) +
               "',",
           "which cannot name a price file.", "Nothing was transferred."},
          10, 10, 14, 70);
      return;
    }
    int counter = 0;
    for (const DailyRecord& record : records) {
      ++counter;
      state_.console.graphics().Print(ListingLine(counter, record));
      state_.console.graphics().NewLine();
      AppendToPriceFile(record.symbol, PriceLine(*day, record));
    }
    Ask(state_,
        {"The transfer process is now complete.", "You have just transferred " + SignedText(counter) + " symbols.", "",
         ""},
        10, 10, 16, 70, {"OK", "Cancel"});
  }

  std::string Extension() const { return WithoutLeadingBlanks(state_.settings.DataExtension); }

  void AppendToPriceFile(const std::string& symbol, const std::string& line) {
    const std::string name = InDirectory(WithoutLeadingBlanks(state_.settings.DataPath), symbol + "." + Extension(),
                                         BareDrive::CurrentDirectory);
    UnderUtilityHandler(state_,
                        [&] { files_.WriteAll(name, Appended(ReadIfPresent(files_, name).value_or(""), line)); });
  }

  MenuState& state_;
  platform::Files& files_;
};

}  // namespace

std::vector<DailyRecord> ReadDailyRecords(std::string_view text) {
  const std::vector<std::string> items = DailyItems(text);
  constexpr std::size_t kItemsPerRecord = 1 + kDailyNumbers;
  if (items.size() % kItemsPerRecord != 0) Raise(ErrorCode::InputPastEndOfFile, "daily file");
  std::vector<DailyRecord> records;
  for (std::size_t first = 0; first < items.size(); first += kItemsPerRecord) {
    DailyRecord record{items[first], {}};
    for (std::size_t k = 0; k < kDailyNumbers; ++k) record.numbers[k] = ToInt16(Val(items[first + 1 + k]));
    records.push_back(std::move(record));
  }
  return records;
}

void SeparateMarketCenterFile(MenuState& state) {
  platform::Graphics& graphics = state.console.graphics();
  graphics.SetMode(platform::ScreenMode::Text25);
  graphics.SetColour(ega::kWhite);
  graphics.SetBackground(ega::kBlack);
  Separation(state).Run();
}

}  // namespace kes::utilities
