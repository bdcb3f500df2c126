/*
 * Turns failures into load faults that callers receive as values.
 */
#include "data/load_result.h"

#include <utility>

namespace kes::data {

SeriesLoad FailedLoad(LoadFaultKind kind, std::string file, std::string reason) {
  // A fresh load, so bars read before the failure are dropped.
  SeriesLoad load;
  load.fault.emplace(kind, std::move(file), std::move(reason));
  return load;
}

LoadFault UnreadableFile(const Error& error) {
  return LoadFault(LoadFaultKind::Unreadable, error.detail(), {}, error.code());
}

}  // namespace kes::data
