// Code page 437 glyphs as Unicode, for terminals and readable screen dumps.
#pragma once

#include <string>
#include <string_view>

namespace qv {

char32_t cp437ToUnicode(unsigned char code);
std::string utf8Encoded(char32_t c);  // code points below 0x10000
std::string cp437ToUtf8(std::string_view text);

}  // namespace qv
