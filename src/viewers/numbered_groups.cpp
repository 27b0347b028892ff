// The group loop of the viewers' text files, bounded by the size of their tables.
#include "viewers/numbered_groups.h"

#include <string>

#include "data/data_file_failure.h"

namespace qv {

int loadNumberedGroups(const DataDirectory& directory, std::string_view fileName, int capacity,
                       const std::function<void(TextFieldReader&, int number)>& readGroup) {
  TextFieldReader reader = openTextFile(directory, fileName);
  int next = 1;
  while (!atEnd(reader)) {
    if (next > capacity) {
      throw DataFileFailure(fileName, "more than " + std::to_string(capacity) + " entries");
    }
    readGroup(reader, next);
    ++next;
  }
  closeTextFile(reader);
  return next - 1;
}

}  // namespace qv
