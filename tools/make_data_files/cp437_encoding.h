// UTF-8 table text to code page 437, and the capitals of the name/year index.
#pragma once

#include <string>
#include <string_view>

namespace qv::tools {

// Each character as its code page 437 byte; a letter that code page lacks ("Á") as its
// plain letter ("A"). Control characters, and characters that are neither, are errors
// (std::runtime_error).
std::string cp437Encoded(std::string_view utf8);

// A code page 437 text with its letters as plain capitals ("O'Doul" -> "O'DOUL",
// "Peña" -> "PENA"), so a search typed in plain letters finds it.
std::string plainCapitals(std::string_view cp437);

}  // namespace qv::tools
