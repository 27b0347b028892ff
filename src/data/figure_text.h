// A league leader category's figure as the lists, the cards and the honours file write it.
#pragma once

#include <cstdint>
#include <string>

#include "data/leader_categories.h"

namespace qv {

// The figure of exact value `numerator` / `denominator` (positive) as `style` writes it:
// "60"; ".367" and "1.000", rounded half up to three places; "2.45" to two; innings from
// outs, "300" and "300.1".
std::string figureText(FigureStyle style, std::int64_t numerator, std::int64_t denominator);

}  // namespace qv
