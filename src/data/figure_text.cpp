// Writing figures: counts, averages rounded half up, innings as whole and thirds.
#include "data/figure_text.h"

namespace qv {

namespace {
// The value to `decimals` places, rounded half up; ".357" for a value below 1 where
// `dropLeadingZero`.
std::string decimalText(std::int64_t numerator, std::int64_t denominator, int decimals,
                        bool dropLeadingZero) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t scaled = (2 * numerator * scale + denominator) / (2 * denominator);
  const std::int64_t whole = scaled / scale;
  std::string fraction = std::to_string(scaled % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  const std::string wholeText = (whole == 0 && dropLeadingZero) ? "" : std::to_string(whole);
  return wholeText + "." + fraction;
}
}  // namespace

std::string figureText(FigureStyle style, std::int64_t numerator, std::int64_t denominator) {
  switch (style) {
    case FigureStyle::Average:
      return decimalText(numerator, denominator, 3, true);
    case FigureStyle::EarnedRunAverage:
      return decimalText(numerator, denominator, 2, false);
    case FigureStyle::Innings: {
      const std::int64_t outs = numerator / denominator;
      return std::to_string(outs / 3) + (outs % 3 == 0 ? "" : "." + std::to_string(outs % 3));
    }
    case FigureStyle::Count:
      break;
  }
  return std::to_string(numerator / denominator);
}

}  // namespace qv
