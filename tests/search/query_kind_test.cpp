// The query classification: digits 0 to 8 first, or "9" alone, make a year.
#include "search/query_kind.h"

#include <gtest/gtest.h>

namespace qv::testing {
namespace {

struct KindCase {
  const char* name;
  std::string query;
  QueryKind kind;
};

class ClassifyQuery : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClassifyQuery, ComparesWithZeroAndNineByUnsignedBytes) {
  EXPECT_EQ(classifyQuery(GetParam().query), GetParam().kind) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Queries, ClassifyQuery,
                         ::testing::Values(KindCase{"Empty", "", QueryKind::Name},
                                           KindCase{"Zero", "0", QueryKind::Year},
                                           KindCase{"NineAlone", "9", QueryKind::Year},
                                           KindCase{"NineThenDigit", "95", QueryKind::Name},
                                           KindCase{"NineThenLetter", "9A", QueryKind::Name},
                                           KindCase{"FullYear", "1960", QueryKind::Year},
                                           KindCase{"YearPrefix", "19", QueryKind::Year},
                                           KindCase{"OneDigit", "1", QueryKind::Year},
                                           KindCase{"EightThenLetters", "8zz", QueryKind::Year},
                                           KindCase{"LeadingBlank", " 1960", QueryKind::Name},
                                           KindCase{"CapitalLetters", "RUTH", QueryKind::Name},
                                           KindCase{"SmallLetters", "ruth", QueryKind::Name},
                                           KindCase{"SlashBelowZero", "/", QueryKind::Name},
                                           KindCase{"ColonAboveNine", ":", QueryKind::Name},
                                           KindCase{"ZeroThenHighByte", "0\xE9", QueryKind::Year},
                                           KindCase{"HighByte", "\xE9", QueryKind::Name},
                                           KindCase{"NineThenHighByte", "9\xE9", QueryKind::Name}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace qv::testing
