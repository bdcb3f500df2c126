#include "shared/text_items.h"

#include <gtest/gtest.h>

#include "shared/errors.h"

namespace kes {
namespace {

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

TEST(CountLineEnds, CountsEveryLineEndStyleOnce) {
  EXPECT_EQ(CountLineEnds(""), 0);
  EXPECT_EQ(CountLineEnds("a\r\nb\r\n"), 2);
  EXPECT_EQ(CountLineEnds("a\nb\n"), 2);
  EXPECT_EQ(CountLineEnds("a\rb\r"), 2);
  EXPECT_EQ(CountLineEnds("a\r\n\r\nb"), 2);
  EXPECT_EQ(CountLineEnds("a\n\rb"), 2);
  EXPECT_EQ(CountLineEnds("no end"), 0);
  EXPECT_EQ(CountLineEnds("a\r\n\x1a" "b\r\n"), 1);
}

TEST(ItemReader, TextItemsEndAtCommasAndLineEnds) {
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

TEST(ItemReader, NumbersAreSeparatedByBlanksCommasAndLineEnds) {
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

}  // namespace
}  // namespace kes
