// Loading the name/year index.
#include "data/name_year_index.h"

#include <string>

#include "data/data_file_failure.h"

namespace qv {

void readNameYearIndex(TextFieldReader& reader, NameYearIndex& index) {
  int entryNumber = 1;
  while (!atEnd(reader)) {
    // A silently shortened index would make the search miss awards: the file is damaged.
    if (entryNumber > kIndexCapacity)
      throw DataFileFailure(data_file::kNameYearIndex.opened,
                            "more than " + std::to_string(kIndexCapacity) + " entries");
    IndexEntry& entry = index.entries[entryNumber];
    assignFixed(entry.year, readFieldView(reader));
    assignFixed(entry.lastName, readFieldView(reader));
    ++entryNumber;
  }
  index.entryCount = entryNumber - 1;
}

void loadNameYearIndex(const DataDirectory& directory, NameYearIndex& index) {
  TextFieldReader reader = openTextFile(directory, data_file::kNameYearIndex.opened);
  readNameYearIndex(reader, index);
  closeTextFile(reader);
}

}  // namespace qv
