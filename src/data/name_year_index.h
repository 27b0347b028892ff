// The name/year index: year and last name of every record of the master award file.
#pragma once

#include <array>

#include "data/data_directory.h"
#include "data/data_files.h"
#include "data/fixed_text.h"
#include "data/text_field_reader.h"

namespace qv {

struct IndexEntry {
  FixedText<kYearWidth> year{};
  FixedText<kLastNameWidth> lastName{};
};

// Entries 1 to entryCount; entry k describes record k of the master award file.
struct NameYearIndex {
  std::array<IndexEntry, kIndexCapacity + 1> entries{};
  int entryCount = 0;
};

// Reads the entries of an index file from `reader` until its end.
void readNameYearIndex(TextFieldReader& reader, NameYearIndex& index);

// Reads the index file. More entries than the index holds is a DataFileFailure (a damaged
// file).
void loadNameYearIndex(const DataDirectory& directory, NameYearIndex& index);

}  // namespace qv
