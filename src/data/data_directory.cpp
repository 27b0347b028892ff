// Finding a data file in the data directory without regard to letter case.
#include "data/data_directory.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace qv {

namespace {
bool sameLettersIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::filesystem::path resolveDataFile(const DataDirectory& directory, std::string_view name) {
  const std::filesystem::path spelled = directory.path / std::string(name);
  // A file under the exact spelling wins over one that differs only in case.
  std::error_code error;
  if (std::filesystem::exists(spelled, error))
    return spelled;
  for (std::filesystem::directory_iterator entry(directory.path, error), end;
       !error && entry != end; entry.increment(error)) {
    if (sameLettersIgnoringCase(entry->path().filename().string(), name))
      return entry->path();
  }
  return spelled;
}

}  // namespace qv
