// The fields of a blank-separated line, set against the splitting the readers
// did with a text per field: every field's value, over random lines read one
// after another (a short line keeps the later fields of the line before).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/text_reader_common.h"
#include "shared/text_items.h"

namespace kes::data {
namespace {

// The splitting with a text per field: characters other than blank are
// appended to the current field, and a blank starts the next field (emptied)
// only when the character after it is not a blank; only the first field is
// emptied beforehand.
void SplitIntoTexts(std::string_view line, std::vector<std::string>& fields) {
  fields[0].clear();
  std::size_t k = 0;
  for (std::size_t p = 0; p < line.size(); ++p) {
    if (line[p] != ' ') {
      if (k < fields.size()) fields[k] += line[p];
    } else if (p + 1 == line.size() || line[p + 1] != ' ') {
      if (++k < fields.size()) fields[k].clear();
    }
  }
}

TEST(BlankFields, AreTheFieldsOfSplittingIntoTexts) {
  std::mt19937 random(1224);
  const std::string alphabet = "  12.5\t-x/";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 30);
  for (const int count : {1, 3, 7}) {
    BlankFields fields(count);
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    for (int round = 0; round < 3000; ++round) {
      std::string line;
      for (int k = length(random); k > 0; --k) line += alphabet[pick(random)];
      fields.Split(line);
      SplitIntoTexts(line, texts);
      SCOPED_TRACE("\"" + line + "\"");
      ASSERT_EQ(fields.first(), texts[0]);
      for (int k = 0; k < count; ++k) {
        ASSERT_EQ(fields.Value(k), static_cast<float>(Val(texts[static_cast<std::size_t>(k)]))) << "field " << k;
      }
    }
  }
}

}  // namespace
}  // namespace kes::data
