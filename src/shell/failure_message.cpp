// The failure screen names no file; this line, after the terminal is restored, does.
#include "shell/failure_message.h"

#include "data/data_files.h"
#include "shell/command_line.h"

namespace qv {

namespace {
std::string shown(const std::filesystem::path& path) {
  return escapedForMessage(path.string());
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::filesystem::path>& places) {
  std::string text;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0)
      text += i + 1 == places.size() ? " and " : ", ";
    text += shown(places[i]);
  }
  return text;
}
}  // namespace

std::string dataFailureMessage(const DataFileFailure& failure, const FoundDataDirectory& data) {
  std::string message = failure.fileName.empty() ? "" : "data file ";
  message += escapedForMessage(failure.what());
  if (data.found || data.searched.empty())
    message += "; the data files were read from " + shown(data.directory);
  else
    message += "; the data files were looked for in " + listed(data.searched);
  if (data.passedOver) {
    message += "; " + shown(data.passedOver->directory) + " holds " +
               std::string(data_file::kNameYearIndex.listed) + " but was passed over, as " +
               data.passedOver->reason;
  }
  return message + "; name their directory with --data-dir DIR";
}

}  // namespace qv
