/*
 * Turns the fuzzer's raw bytes into a typed name, keys and in-memory files, and joins them back
 * for the seeds. The CSI target splits its input, gives the reader a file source made from it and
 * has the load checked at the end, where a broken promise aborts the process. That source keeps a
 * reference to the input, not a copy, so the input must outlive it.
 */
#include "fuzz_input.h"

#include <cctype>
#include <cstdlib>

#include "shared/errors.h"
#include "shared/price_series.h"

namespace kes::fuzz {

namespace {

std::string LastPart(std::string_view name) {
  const std::size_t slash = name.rfind('\\');
  std::string part(slash == std::string_view::npos ? name : name.substr(slash + 1));
  for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return part;
}

}  // namespace

FuzzInput SplitInput(std::string_view data) {
  std::vector<std::string> parts;
  // Even empty input yields one part, so front() below is valid. "A\nY|KES|B" gives the name "A",
  // the keys "Y" and one file, "B".
  for (;;) {
    const std::size_t at = data.find(kSeparator);
    parts.emplace_back(data.substr(0, at));
    if (at == std::string_view::npos) break;
    data.remove_prefix(at + kSeparator.size());
  }
  FuzzInput input;
  const std::string& control = parts.front();
  const std::size_t line_end = control.find('\n');
  input.file_name = control.substr(0, line_end);
  if (line_end != std::string::npos) input.keys = control.substr(line_end + 1);
  input.files.assign(parts.begin() + 1, parts.end());
  return input;
}

std::string JoinInput(const FuzzInput& input) {
  std::string data = input.file_name + "\n" + input.keys;
  for (const std::string& file : input.files) data.append(kSeparator).append(file);
  return data;
}

data::FileSource InputFiles(const FuzzInput& input, const FileChooser& choose) {
  return [&input, choose](std::string_view name) {
    const std::optional<std::size_t> part = choose(LastPart(name));
    if (!part || *part >= input.files.size()) Raise(ErrorCode::FileNotFound, std::string(name));
    return input.files[*part];
  };
}

void CheckLoad(const data::SeriesLoad& load) {
  const int16_t count = load.series.Count;
  if (count < (load.failed() ? 0 : 1) || count > kMaxBars) std::abort();
}

}  // namespace kes::fuzz
