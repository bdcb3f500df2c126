/*
 * Recognizes a line of column names and translates it into field letters. The line is split into
 * raw columns, rejected if one of them begins with a number, and its names are then normalized and
 * mapped one by one. "Date,Open,High,Low,Close,Adj Close,Volume" becomes "DOHLCZV". The letters
 * must stay in step with the columns, so unknown and empty names between commas still yield a
 * letter.
 */
#include "shared/header_line.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kes {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes blanks only; a tab or a line end stays part of the text and would keep a name from
// matching.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A name as it is compared: without the blanks around it and the double
// quotes it may stand in, its runs of blanks one blank, in lower case.
std::string NameOf(std::string_view column) {
  column = Trimmed(column);
  // The size test keeps a lone quote from being taken as both the opening and the closing one.
  if (column.size() >= 2 && column.front() == '"' && column.back() == '"') {
    column = Trimmed(column.substr(1, column.size() - 2));
  }
  std::string name;
  for (char c : column) {
    if (c == ' ' && !name.empty() && name.back() == ' ') continue;
    name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

// The columns of a line as written, split at commas or at runs of blanks.
std::vector<std::string_view> ColumnTexts(std::string_view line) {
  // A single comma anywhere makes commas the separator, and blanks then belong to the names.
  const char separator = line.find(',') != std::string_view::npos ? ',' : ' ';
  std::vector<std::string_view> columns;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(line.find(separator, start), line.size());
    const std::string_view column = line.substr(start, end - start);
    // Between commas an empty column counts, so "Date,,Close" gives "DZC". Between blanks an empty
    // piece is just part of a longer run and is dropped.
    if (separator == ',' || !column.empty()) columns.push_back(column);
    if (end == line.size()) break;
    // The start can reach the line's length but not pass it, so a trailing comma yields one last
    // empty column.
    start = end + 1;
  }
  return columns;
}

// Between blanks, the two words of "Adj Close" and "Open Interest" make one name.
std::vector<std::string> Names(const std::vector<std::string_view>& columns, bool blank_separated) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kTwoWords{
      {{"adj", "close"}, {"open", "interest"}}};
  std::vector<std::string> names;
  for (std::string_view column : columns) {
    std::string name = NameOf(column);
    // "Date Open Interest" arrives as three names; "interest" finds "open" before it and joins it,
    // leaving two. An "open" followed by another word stays the opening price.
    if (blank_separated && !names.empty()) {
      const bool second_word = std::any_of(kTwoWords.begin(), kTwoWords.end(), [&](const auto& words) {
        return names.back() == words.first && name == words.second;
      });
      if (second_word) {
        names.back().append(1, ' ').append(name);
        continue;
      }
    }
    names.push_back(std::move(name));
  }
  return names;
}

// Expects a name already normalized by NameOf, since the comparison is exact.
char LetterOf(std::string_view name, bool close_named) {
  static constexpr std::array<std::pair<std::string_view, char>, 8> kLetters{{{"date", 'D'},
                                                                              {"open", 'O'},
                                                                              {"high", 'H'},
                                                                              {"low", 'L'},
                                                                              {"close", 'C'},
                                                                              {"volume", 'V'},
                                                                              {"open interest", 'I'},
                                                                              {"oi", 'I'}}};
  if (name == "adj close") return close_named ? 'Z' : 'C';
  for (const auto& [known, letter] : kLetters) {
    if (name == known) return letter;
  }
  return 'Z';
}

}  // namespace

bool BeginsWithNumber(std::string_view text) {
  // For an all-blank text the search gives npos, which the minimum turns into the text's length,
  // leaving an empty view.
  text = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  std::size_t i = 0;
  // Sign and point are each optional, so "-.5" reaches its digit at index 2, while "-" alone runs
  // out of text and is no number.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && IsDigit(text[i]);
}

std::optional<std::string> HeaderFieldOrder(std::string_view line) {
  // The mark has to go before the split, or it would stick to the first name and "date" would not
  // match.
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> columns = ColumnTexts(line);
  if (std::any_of(columns.begin(), columns.end(), BeginsWithNumber)) return std::nullopt;
  const std::vector<std::string> names = Names(columns, line.find(',') == std::string_view::npos);
  // A blank line has no columns at all, so emptiness is tested before the first name is looked at.
  if (names.empty() || names.front() != "date") return std::nullopt;
  // Settled before any letter is chosen, because Adj Close may stand ahead of Close.
  const bool close_named = std::find(names.begin(), names.end(), "close") != names.end();
  std::string order;
  for (const std::string& name : names) order += LetterOf(name, close_named);
  return order;
}

}  // namespace kes
