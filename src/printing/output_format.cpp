// The names of the output formats, as the command line reads them and the help text lists them.
#include "printing/output_format.h"

namespace qv {

std::optional<OutputFormat> outputFormatNamed(std::string_view name) {
  for (const OutputFormatName& named : kOutputFormats) {
    if (named.name == name)
      return named.format;
  }
  return std::nullopt;
}

std::string outputFormatChoices() {
  std::string text;
  for (std::size_t i = 0; i < kOutputFormats.size(); ++i) {
    if (i > 0)
      text += i + 1 == kOutputFormats.size() ? " or " : ", ";
    text += kOutputFormats[i].name;
  }
  return text;
}

std::string outputFormatAlternatives() {
  std::string text;
  for (const OutputFormatName& named : kOutputFormats)
    text += (text.empty() ? "" : "|") + std::string(named.name);
  return text;
}

}  // namespace qv
