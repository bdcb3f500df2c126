// Dates written as text, in every layout that reads them and by both readers
// of each, the loader's and the spread's: the forms files are written in
// today, each to its date number; the texts that are no such form, and the
// days that are not on the calendar, by the fixed places of mm/dd/yy as they
// always read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/price_loader.h"
#include "data/spread_series.h"
#include "text_price_load.h"

namespace kes::data {
namespace {

struct DateLayout {
  const char* name;
  const char* extension;
  const char* date_format;
  std::vector<std::string> head;  // the lines before the records
  char separator;
};

const DateLayout kDateLayouts[] = {
    {"header lines", "CSV", "I", {"Prices of one stock", "from a service"}, ','},
    {"standard dates, blanks", "TXT", "S", {}, ' '},
    {"standard dates, commas", "TXT", "S", {}, ','},
};

struct DateCase {
  const char* text;
  float number;
};

const DateCase kForms[] = {
    {"2001-09-26", 10926},  {"2001/09/26", 10926},  {"2001.09.26", 10926}, {"2001-9-6", 10906},
    {"9/26/01", 10926},     {"9/26/2001", 10926},   {"9-26-01", 10926},    {"9.26.2001", 10926},
    {"09-26-2001", 10926},  {"09.26.01", 10926},    {"1/5/93", 930105},    {"12/31/1999", 991231},
    {"1/1/2000", 101},      {"2/29/00", 229},       {"2000-02-29", 229},   {"1999-12-31", 991231},
};

// The forms of mm/dd/yy, and texts that are no day in any form: the month
// is the first two characters, the day the fourth and fifth, the year the
// last two, each read as far as it is a number.
const DateCase kFixedPlaces[] = {
    {"10/30/92", 921030},   {"09/26/2001", 10926},  {"01/05/93", 930105},   {"12/31/99", 991231},
    {"02/30/03", 30230},    {"13/01/03", 31301},    {"00/00/00", 0},        {"2/30/03", 30200},
    {"2003-02-30", 302003}, {"2001-13-01", 12001},  {"2/29/01", 10209},     {"1/5/101", 10100},
    {"10/30", 301030},      {"14/35/30", 301435},   {"921030", 309203},     {"20010926", 262010},
    {"9/26/1", 906},        {"2001-09/26", 262001}, {"12345-1-1", -8755},   {"abc", 0},
};

std::string Record(const DateLayout& layout, std::string_view date) {
  std::string record(date);
  for (const char* field : {"410.5", "412", "408", "409", "12345", "7"}) {
    record.append(1, layout.separator).append(field);
  }
  return record;
}

std::string DateFile(const DateLayout& layout, std::string_view date, const LineEnd& line_end) {
  std::vector<std::string> lines = layout.head;
  lines.push_back(Record(layout, date));
  lines.push_back(Record(layout, "11/02/92"));
  return JoinLines(lines, line_end.text);
}

// The loader's reader and the spread's, over the same file.
struct Reader {
  const char* name;
  SeriesLoad (*read)(ByteSource&, const TextPriceRequest&);
};
const Reader kReaders[] = {{"loader", ReadTextPriceFile}, {"spread", ReadSecondTextFile}};

template <std::size_t N>
void ExpectDateNumbers(const DateCase (&cases)[N]) {
  for (const DateLayout& layout : kDateLayouts) {
    const Settings settings = TextSettings(layout.extension, layout.date_format, "DOHLCVI");
    const std::string file_name = std::string("IBM.") + layout.extension;
    for (const LineEnd& line_end : kLineEnds) {
      for (const Reader& reader : kReaders) {
        for (const DateCase& c : cases) {
          SCOPED_TRACE(std::string(c.text) + ", " + layout.name + ", " + line_end.name + ", " + reader.name);
          const std::string text = DateFile(layout, c.text, line_end);
          MemoryBytes bytes(text);
          const SeriesLoad load = reader.read(bytes, TextPriceRequest{file_name, file_name, settings});
          ASSERT_FALSE(load.fault);
          ASSERT_EQ(load.series.Count, 2);
          EXPECT_EQ(load.series.Date[1], c.number);
          EXPECT_EQ(load.series.Date[2], 921102);
          // The prices after the date are where they belong.
          EXPECT_EQ(load.series.Open[1], 410.5f);
          EXPECT_EQ(load.series.Close[1], 409);
        }
      }
    }
  }
}

TEST(DateTexts, EachFormReadsAsTheDayItWrites) { ExpectDateNumbers(kForms); }

TEST(DateTexts, OtherTextsReadByTheFixedPlacesOfMonthDayAndYear) { ExpectDateNumbers(kFixedPlaces); }

// With the time second in the field order, a time hh:mm makes the date text
// hh/mm and the day of the date, in whatever form the date is written.
TEST(DateTexts, TheTimeRuleTakesTheDayOfEveryForm) {
  const struct {
    const char* date;
    const char* time;
    float number;
  } cases[] = {
      {"10/30/92", "14:35", 301435}, {"9/26/01", "14:35", 261435},   {"2001-09-26", "09:05", 260905},
      {"1.5.93", "10:00", 51000},    {"02/30/03", "14:35", 301435},  {"2/30/03", "14:35", 1435},
  };
  const Settings settings = TextSettings("TXT", "S", "DTOHLCVI");
  for (const Reader& reader : kReaders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.date) + " " + c.time + ", " + reader.name);
      const std::string text = JoinLines({std::string(c.date) + "," + c.time + ",410.5,412,408,409,12345,7",
                                          std::string(c.date) + ",15:00,410.5,412,408,409,12345,7"},
                                         "\r\n");
      MemoryBytes bytes(text);
      const SeriesLoad load = reader.read(bytes, TextPriceRequest{"IBM.TXT", "IBM.TXT", settings});
      ASSERT_FALSE(load.fault);
      EXPECT_EQ(load.series.Date[1], c.number);
    }
  }
}

}  // namespace
}  // namespace kes::data
