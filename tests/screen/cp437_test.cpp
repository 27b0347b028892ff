// The code page 437 codec: code to glyph and back, and UTF-8 both ways.
#include "screen/cp437.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

TEST(Cp437, EveryCodeButZeroComesBackFromItsGlyph) {
  for (int code = 1; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    EXPECT_EQ(cp437CodeOf(cp437ToUnicode(c)), c) << code;
  }
  EXPECT_EQ(cp437CodeOf(U' '), 32) << "code 0 shows as a blank too";
  EXPECT_EQ(cp437CodeOf(U'\u20AC'), 0) << "the euro sign is no glyph of the code page";
}

TEST(Cp437, TextsAsUtf8) {
  EXPECT_EQ(cp437ToUtf8("A\x82\xC9\x01"), "A\u00E9\u2554\u263A");
  EXPECT_EQ(utf8Encoded(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

TEST(Cp437, Utf8Decoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::u32string> points;
  };
  const Case cases[] = {
      {"every length", "A\xC3\xA9\xE2\x95\x94\xF0\x9F\x98\x80", U"A\u00E9\u2554\U0001F600"},
      {"empty", "", U""},
      {"a continuation byte as lead",
       "\x80"
       "A",
       std::nullopt},
      {"an overlong lead", "\xC0\x81", std::nullopt},
      {"cut short", "A\xE2\x95", std::nullopt},
      {"no continuation",
       "\xC3"
       "A",
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8Decoded(c.bytes), c.points) << c.name;
}

}  // namespace
}  // namespace qv
