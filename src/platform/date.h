// The days and times the machine gives: today, now and a file's last change.
#pragma once

#include "shared/calendar.h"

namespace kes::platform {

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace kes::platform
