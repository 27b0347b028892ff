// How the lists and the search print, under the names the command line gives the formats.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Aligned plain text as the screens show it; or the rows as data, for programs to read:
// tab-separated values, comma-separated values (RFC 4180) or one JSON array of objects.
enum class OutputFormat { Text, Tsv, Csv, Json };

struct OutputFormatName {
  std::string_view name;  // as --format takes it
  OutputFormat format;
};

inline constexpr std::array<OutputFormatName, 4> kOutputFormats{{
    {"text", OutputFormat::Text},
    {"tsv", OutputFormat::Tsv},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
}};

std::optional<OutputFormat> outputFormatNamed(std::string_view name);

// "text, tsv, csv or json".
std::string outputFormatChoices();

// "text|tsv|csv|json", for the usage lines.
std::string outputFormatAlternatives();

}  // namespace qv
