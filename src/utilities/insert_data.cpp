// "Insert Data": a blank record for a missing day goes into every price file
// of the data directory, before the first record of a later day.
#include <algorithm>
#include <optional>

#include "platform/toolkit/window.h"
#include "shared/header_line.h"
#include "shared/rounding.h"
#include "shared/text_items.h"
#include "utilities/entry_window.h"
#include "utilities/line_utility.h"
#include "utilities/price_lines.h"
#include "utilities/utilities.h"

namespace kes::utilities {

namespace {

using toolkit::PrintMode;

constexpr StatusLayout kStatus{.title = "Insert Status", .name_col = 28, .please_wait = false};

struct InsertedDay {
  std::string text;  // as typed, mm/dd/yy
  CalendarDate date;
};

std::string TwoDigits(int value) { return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10); }

std::string DateAsTyped(const CalendarDate& date) {
  return TwoDigits(date.month()) + "/" + TwoDigits(date.day()) + "/" + TwoDigits(date.year() % 100);
}

int Rounded(std::string_view text) { return static_cast<int>(RoundEven(Val(text))); }

// An entry of exactly 8 characters with two "/": month 1 to 12, day 1 to 31
// and a two-digit year that is not in the future. The year is read by the
// sliding window (YearRule::SlidingWindow), so that 93 is 1993 and a year
// still to come is refused.
std::optional<InsertedDay> EnteredDay(const std::string& text, int32_t this_year) {
  const std::size_t first = text.find('/');
  const std::size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  if (text.size() != 8 || second == std::string::npos || text.find('/', second + 1) != std::string::npos) {
    return std::nullopt;
  }
  const std::string_view day_text = std::string_view(text).substr(first + 1, second - first - 1);
  const int yy = Rounded(text.substr(second + 1));
  if (day_text.empty() || yy < 0 || yy > 99) return std::nullopt;
  const std::optional<CalendarDate> date = CalendarDate::WithMonthAndDay(
      YearRule::SlidingWindow(this_year).YearOf(yy), Rounded(text.substr(0, first)), Rounded(day_text));
  if (!date || date->year() > this_year) return std::nullopt;
  return InsertedDay{text, *date};
}

std::optional<InsertedDay> AskForDay(MenuState& state) {
  toolkit::Window window(state.console,
                         toolkit::WindowSpec{.top = 8,
                                             .left = 20,
                                             .bottom = 12,
                                             .right = 60,
                                             .text = {platform::ega::kBlack, platform::ega::kLightGrey},
                                             .border = {platform::ega::kBlack, platform::ega::kLightGrey}});
  window.Locate(2, 2);
  window.Print("Enter Date to be inserted:", PrintMode::Line);
  window.DrawBox(1, 29, 3, 39);
  window.OpenEditField(kEntryField, DateAsTyped(state.console.Today()), 2, 30,
                       {platform::ega::kBlack, platform::ega::kLightGrey}, 9, 9);
  window.HorizontalLine(4);
  window.OpenButton(kEntryOk, toolkit::ButtonState::Normal, "OK", 5, 17);
  const int32_t this_year = state.console.Today().year();
  while (const std::optional<std::string> text = RunEntryWindow(window)) {
    if (auto entered = EnteredDay(*text, this_year)) return entered;
    state.console.Bell();
  }
  return std::nullopt;
}

class Insertion {
 public:
  Insertion(MenuState& state, InsertedDay entered)
      : state_(state),
        standard_(state.settings.DateFormat == "S"),
        this_year_(state.console.Today().year()),
        key_(standard_ ? entered.text : SignedText(entered.date.DateNumber())),
        day_(entered.date) {}

  FileResult InsertInto(toolkit::Window& status, const std::string& name) {
    std::vector<std::string> lines = ReadLines(state_, name);
    // An empty file has no record to place the blank one by.
    Placement placement = Placement::NotInserted;
    if (!lines.empty()) {
      if (DateTextLength(lines.front()) <= 0) return DateNotFound();
      placement = Place(lines, HeaderFieldOrder(lines.front()));
    }
    if (placement == Placement::Inserted) WriteLines(state_, name, lines);
    status.Locate(4, 28);
    status.Print(placement == Placement::NotInserted ? std::string("No Data Inserted") : std::string(22, ' '),
                 PrintMode::Inline);
    return FileResult::Done;
  }

 private:
  enum class Placement { Present, Inserted, NotInserted };

  // The blank record goes before the first record of a later day, unless the
  // day is there already; records whose first field names no day (a heading)
  // are passed over. Days compare as days, not as texts, so that neither a
  // year's end nor a date written without its leading blank misplaces it.
  Placement Place(std::vector<std::string>& lines, const std::optional<std::string>& header_order) const {
    const bool comma = IsCommaSeparated(lines.front());
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      const auto day = DayOfDateField(FirstField(*line, comma), standard_, this_year_);
      if (!day || *day < day_) continue;
      if (*day == day_) return Placement::Present;
      lines.insert(line, BlankRecord(comma, header_order));
      return Placement::Inserted;
    }
    return Placement::NotInserted;
  }

  // The key and one zero field for each letter of the field order after the
  // first; a field order of three letters or fewer gives one zero field. In
  // a file whose header line names the columns, which the chart program
  // reads by those names, one zero field for each column after the first.
  std::string BlankRecord(bool comma, const std::optional<std::string>& header_order) const {
    const std::size_t letters = state_.settings.FieldOrder.size();
    const std::size_t zeros = header_order ? std::max<std::size_t>(header_order->size(), 2) - 1
                              : letters <= 3 ? 1
                                             : letters - 1;
    std::string record = key_;
    for (std::size_t i = 0; i < zeros; ++i) record += comma ? ", 0" : "  0";
    return record;
  }

  FileResult DateNotFound() {
    Ask(state_,
        {"***** ERROR! *****", "", "PROBLEM - The Date can not be found in these data", "",
         "Select OK to return to the Main Menu."},
        5, 9, 14, 75);
    return FileResult::Stop;
  }

  MenuState& state_;
  const bool standard_;
  const int32_t this_year_;
  const std::string key_;
  const CalendarDate day_;
};

}  // namespace

void InsertData(MenuState& state) {
  const std::string pattern =
      InDirectory(DataDirectory(state), "*." + DataExtension(state), BareDrive::CurrentDirectory);
  if (Ask(state,
          {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO MODIFY ALL THE DATA FILES IN",
           "PATH = " + pattern, "BY INSERTING A BLANK DATA LINE FOR A MISSING DATE.", "",
           "Select Yes to continue, or No to stop & return to main menu"},
          5, 9, 14, 75, {"Yes", "No"}) != 1) {
    return;
  }
  const std::optional<InsertedDay> entered = AskForDay(state);
  if (!entered) return;
  Insertion insertion(state, *entered);
  StepThroughPriceFiles(state, kStatus, [&](toolkit::Window& status, const std::string& name) {
    return insertion.InsertInto(status, name);
  });
}

}  // namespace kes::utilities
