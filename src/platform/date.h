#pragma once

namespace kes::platform {

struct Date {
  int year = 1980;  // four digits
  int month = 1;
  int day = 1;
  friend constexpr bool operator==(const Date&, const Date&) = default;
};

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace kes::platform
