// The MetaStock reader as results, over directories held in memory: the
// entry an entry number selects, the repair of missing opens, the columns the
// field file names and the letters of a field file.
#include "data/metastock_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "binary_fixtures.h"
#include "fixture_writers.h"

namespace kes::data {
namespace {

TEST(MetaStockReader, EntryNumberOfTheNameSelectsTheIndexRecord) {
  const MetaStockLoad read = ReadMetaStock("F2.DOP", "DATA", MemoryFiles(ThreeSecurities()));
  ASSERT_FALSE(read.load.fault);
  EXPECT_EQ(read.IssueName, test::Padded("ISSUE 3", 16));
  EXPECT_EQ(read.load.series.Count, 19);
}

TEST(MetaStockReader, MissingOpenIsThePreviousCloseEvenOutsideTheBarsRange) {
  //                                           date  open  high  low    close  vol
  const test::FileSet files = test::MetaStockDirectory({Security(1, "IBM", {{1, 0, 12.5f, 12, 12.25f, 100},
                                                                             {2, 0, 13, 12.4f, 12.5f, 100},
                                                                             {3, 11, 13, 10, 12, 100},
                                                                             {4, 0, 12, 11, 11.5f, 0}})});
  const MetaStockLoad read = ReadMetaStock("F1.DOP", "DATA", MemoryFiles(files));
  ASSERT_FALSE(read.load.fault);
  const PriceSeries& series = read.load.series;
  ASSERT_EQ(series.Count, 4);
  EXPECT_EQ(series.Open[1], 12.25f);  // the first bar's own close
  EXPECT_EQ(series.Open[2], 12.25f);  // below the low of 12.4: not limited
  EXPECT_EQ(series.Open[3], 11.0f);
  EXPECT_EQ(series.Open[4], 12.0f);
  EXPECT_EQ(series.Volume[4], 1.0f);
  EXPECT_EQ(series.OpenInterest[4], 1.0f);
}

TEST(MetaStockReader, FieldFileNamesTheColumnOfEachField) {
  test::MetaStockSecurity security = Security(1, "IBM", {});
  // Volume before the prices and a field of no known name last: it is skipped
  // and leaves the volume that was read.
  security.fields = {"DATE", "ALL VOL", "CLOSE", "HIGH", "LOW", "ITEM OI", "RATIO"};
  for (int j = 2; j <= 6; ++j) security.records.push_back({float(j), 500, 20, 21, 19, 7, 99});
  const MetaStockLoad read = ReadMetaStock("F1.DOP", "DATA", MemoryFiles(test::MetaStockDirectory({security})));
  ASSERT_FALSE(read.load.fault);
  const PriceSeries& series = read.load.series;
  ASSERT_EQ(series.Count, 5);
  EXPECT_EQ(BarAt(series, 5), (Bar{6, 20, 21, 19, 20, 500, 7}));
  EXPECT_EQ(series.Scratch[5], 0.0f);
}

TEST(DataLayout, OneLetterPerFieldLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\"DATE\",1\r\n\"OPEN\",2\r\n\"HIGH\",3\r\n\"LOW\",4\r\n\"CLOSE\",5\r\n\"VOL\",6\r\n\"OI\",7\r\n", "DOHLCVI"},
      {"\"ALL VOL\",1\n\"ITEM VOL\",2\n\"ALL OI\",3\n\"ITEM OI\",4\n", "VVII"},
      {"\"DATE\",1\r\nno comma here\r\n\r\n\"CLOSE\",2", "DC"},
      {"\"date\",1\r\n\"TIME\",2\r\n\"VOLUME\",3\r\n,4\r\n", "ZZZZ"},
      {"", ""},
      {"no field\r\n", ""},
  };
  for (const auto& [file, letters] : cases) EXPECT_EQ(DataLayout(file), letters) << file;
}

}  // namespace
}  // namespace kes::data
