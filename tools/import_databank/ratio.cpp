// Rounded decimal text of exact fractions.
#include "import_databank/ratio.h"

namespace qv::tools {

std::string decimalText(const Ratio& value, int decimals, bool dropLeadingZero) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t scaled =
      (2 * value.numerator * scale + value.denominator) / (2 * value.denominator);
  const std::int64_t whole = scaled / scale;
  std::string fraction = std::to_string(scaled % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  const std::string wholeText = (whole == 0 && dropLeadingZero) ? "" : std::to_string(whole);
  return wholeText + "." + fraction;
}

Ratio ratioOfDecimal(std::string_view text) {
  Ratio value{0, 1};
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    value.numerator = 10 * value.numerator + (c - '0');
    if (afterPoint)
      value.denominator *= 10;
  }
  return value;
}

std::string groupedNumber(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-')
      grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

}  // namespace qv::tools
