/*
 * Checks the reading of numbers and items out of text. Val is held against values written out by
 * hand and against strtod, the reference for edge and random texts. The readers then run over
 * texts in memory, where a read begins where the one before stopped, so the order of the calls is
 * part of what is tested.
 */
#include "shared/text_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "shared/errors.h"

namespace kes {
namespace {

// Reading stops at the first character that cannot continue the number, and a text without digits
// gives 0. An exponent letter needs digits after it: "7E+" gives 7, while "2D3" gives 2 * 1000 =
// 2000.
TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"5/", 5},      {"", 0},          {"abc", 0},      {"  42", 42},    {"-.5x", -0.5},
               {"+3", 3},      {"1.5E2", 150},   {"1.5e-1", 0.15}, {"2D3", 2000},  {"7E", 7},
               {"7E+", 7},     {"10/30/92", 10}, {"92", 92},      {".", 0},        {"-", 0},
               {"12,5", 12},   {"3.25.1", 3.25}, {"\t8", 8}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << "text \"" << c.text << "\"";
}

// The conversion of the readers before from_chars: the text with "D" made
// "E", through strtod. Over texts of digits, points, signs, exponent letters
// and blanks it reads the same leading number as Val.
double StrtodOfText(std::string text) {
  for (char& c : text) {
    // strtod stops at a D, so without the swap "2D3" would give 2 instead of 2000.
    if (c == 'D' || c == 'd') c = 'E';
  }
  return std::strtod(text.c_str(), nullptr);
}

void ExpectValAsStrtod(const std::string& text) {
  const double expected = StrtodOfText(text);
  const double value = Val(text);
  // The comparison is exact. Since -0.0 == 0.0 holds, the sign bits are compared too, or "-0" read
  // as plain 0 would pass.
  EXPECT_TRUE(value == expected && std::signbit(value) == std::signbit(expected))
      << "\"" << text << "\": " << value << " where strtod gives " << expected;
}

TEST(Val, ConvertsAsStrtodDoesAtTheEdgesOfTheRange) {
  // 1.7976931348623159e308 lies just above the largest double and overflows to infinity;
  // 2.4703282292062328e-324 lies just above half the smallest positive one and rounds up to it,
  // not down to 0.
  for (const char* text : {"1e-400", "-1e400", "1e400", "1.7976931348623159e308", "4.9e-324", "2.4703282292062328e-324",
                           "-0", "0.1", "+0.5D-3", "123456789012345678901234567890", "00000012.500000", "7.e3", ".5e1",
                           "1D400", "-.0", "1d-400", "  -0.000"}) {
    ExpectValAsStrtod(text);
  }
}

TEST(Val, ConvertsRandomNumberTextsAsStrtodDoes) {
  // 40 of the 50 characters are digits. The letters of "inf", "nan" and hexadecimal "0x" are left
  // out, since strtod reads those as numbers too.
  const std::string alphabet = "0123456789012345678901234567890123456789..+-eEDd \t";
  std::mt19937 random(1224);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int k = length(random); k > 0; --k) text += alphabet[pick(random)];
    ExpectValAsStrtod(text);
  }
}

TEST(ItemReader, TextItemsEndAtCommasAndLineEnds) {
  // CR LF has to count as one line end: taken as two, it would put an empty item between "X" and
  // "next".
  for (const char* text : {" 14,M, 7,DC,,X\r\nnext\r\n", " 14,M, 7,DC,,X\nnext\n", " 14,M, 7,DC,,X\rnext\r"}) {
    ItemReader reader(text);
    EXPECT_EQ(reader.ReadNumber(), 14);
    EXPECT_EQ(reader.ReadText(), "M");
    EXPECT_EQ(reader.ReadNumber(), 7);
    EXPECT_EQ(reader.ReadText(), "DC");
    EXPECT_EQ(reader.ReadText(), "");
    EXPECT_EQ(reader.ReadText(), "X");
    EXPECT_EQ(reader.ReadText(), "next");
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ItemReader, BlankOnlyLineIsAnEmptyItem) {
  ItemReader reader("SP_U\r\n           \r\n\r\nIBM\r\n");
  EXPECT_EQ(reader.ReadText(), "SP_U");
  EXPECT_EQ(reader.ReadText(), "");
  EXPECT_EQ(reader.ReadText(), "");
  EXPECT_EQ(reader.ReadText(), "IBM");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, QuotedTextKeepsCommas) {
  ItemReader reader("\"10/30/92\", 410.5\n\"A, B\" ,x\n");
  EXPECT_EQ(reader.ReadText(), "10/30/92");
  EXPECT_FLOAT_EQ(reader.ReadSingle(), 410.5f);
  EXPECT_EQ(reader.ReadText(), "A, B");
  EXPECT_EQ(reader.ReadText(), "x");
}

TEST(ItemReader, TextsWithQuotesKeptEndAtTheComma) {
  // The leading blank is dropped, but the one between the second quote and the comma stays in the
  // item.
  ItemReader reader(" \"A,B\" ,x\n");
  EXPECT_EQ(reader.ReadText(Quotes::Kept), "\"A");
  EXPECT_EQ(reader.ReadText(Quotes::Kept), "B\" ");
  EXPECT_EQ(reader.ReadText(Quotes::Kept), "x");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, NumbersAreSeparatedByBlanksCommasAndLineEnds) {
  // The empty line after 412 yields no 0 here, whereas ReadText gives an empty item for such a
  // line.
  ItemReader reader("921030 410.5 412\r\n\r\n408,12345 , 0\n0");
  const double expected[] = {921030, 410.5, 412, 408, 12345, 0, 0};
  for (double value : expected) EXPECT_DOUBLE_EQ(reader.ReadNumber(), value);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, ReadingPastTheEndRaisesSixtyTwo) {
  ItemReader reader("1\r\n");
  reader.ReadNumber();
  try {
    reader.ReadNumber();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), ErrorCode::InputPastEndOfFile);
  }
  EXPECT_THROW(reader.ReadLine(), Error);
  EXPECT_THROW(reader.ReadText(), Error);
}

TEST(ItemReader, LinesWithEveryLineEnd) {
  ItemReader reader("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(reader.ReadLine(), "one");
  EXPECT_EQ(reader.ReadLine(), "two");
  EXPECT_EQ(reader.ReadLine(), "three");
  EXPECT_EQ(reader.ReadLine(), "four");
  EXPECT_TRUE(reader.AtEnd());
  reader.Rewind();
  EXPECT_EQ(reader.ReadLine(), "one");
}

TEST(ItemReader, CtrlZEndsTheText) {
  ItemReader reader("1\r\n\x1a");
  reader.ReadNumber();
  EXPECT_TRUE(reader.AtEnd());
}

// The cursor holds a window of the source at a time; items that run across
// the edge of one come whole.
TEST(TextCursor, ItemsAcrossTheEdgesOfItsWindowsComeWhole) {
  std::string text;
  std::vector<std::string> items;
  for (int k = 0; text.size() < 300 * 1024; ++k) {
    // Lengths vary, up to 96 x's before the number, so that separators fall at shifting offsets.
    // Item 98 is "x98" and ends in a comma, as 98 % 3 is 2.
    items.push_back(std::string(static_cast<std::size_t>(k % 97), 'x') + std::to_string(k));
    text += items.back() + (k % 3 == 0 ? "\r\n" : ",");
  }
  MemoryBytes bytes(text);
  TextCursor as_text(bytes);
  TextCursor as_numbers(bytes);
  for (const std::string& item : items) {
    ASSERT_EQ(as_text.ReadText(), item);
    ASSERT_EQ(as_numbers.ReadNumberItem(), item);
  }
  EXPECT_TRUE(as_text.AtEnd());
  EXPECT_FALSE(as_numbers.ReadNumberItem());
}

}  // namespace
}  // namespace kes
