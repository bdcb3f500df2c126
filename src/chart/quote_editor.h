#pragma once

#include "platform/console.h"

namespace kes::chart {

enum class QuoteAnswer { Accepted, Cancelled };

// The form of the four prices on a screen that shows the entry heading;
// `added_bar` says that they are the added bar's, typed before. Accepted
// prices are set into the four; a cancelled form leaves them untouched.
QuoteAnswer QuoteEditor(platform::Console& console, float& close, float& high, float& low, float& open,
                        bool added_bar);

}  // namespace kes::chart
