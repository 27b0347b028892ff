// Exact fractions for averages and earned-run averages, and their rounded display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::tools {

// numerator / denominator with a positive denominator, compared exactly.
struct Ratio {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
};

inline bool operator<(const Ratio& a, const Ratio& b) {
  return a.numerator * b.denominator < b.numerator * a.denominator;
}
inline bool operator==(const Ratio& a, const Ratio& b) {
  return a.numerator * b.denominator == b.numerator * a.denominator;
}

// The ratio rounded half up to `decimals` places, as "3.45"; with `dropLeadingZero` a value
// below 1 shows as ".357".
std::string decimalText(const Ratio& value, int decimals, bool dropLeadingZero);

// The exact value of decimal text as a correction writes it: ".385" -> 385/1000.
Ratio ratioOfDecimal(std::string_view text);

// 4191 -> "4,191".
std::string groupedNumber(std::int64_t value);

}  // namespace qv::tools
