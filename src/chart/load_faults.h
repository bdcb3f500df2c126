#pragma once

#include "chart/price_load.h"
#include "data/load_result.h"

namespace kes::chart {

// What the load shows of a fault and where the program goes on after it.
// Files that cannot be used as price files (too few fields for the field
// order, a comma-layout file that ends inside a record, a file that cannot be
// opened for reading) are named and the program goes on at the symbol
// prompt; in the spread, so does a second file that is missing, named as
// typed (state.FileName).
LoadOutcome ShowLoadFault(const LoadEnvironment& env, const LoadState& state, const data::LoadFault& fault,
                          LoadRole role);

}  // namespace kes::chart
