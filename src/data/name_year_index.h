// The name/year index: year and last name of every record of the master award file.
#pragma once

#include <array>

#include "data/data_directory.h"
#include "data/fixed_text.h"
#include "data/text_field_reader.h"

namespace qv {

constexpr int kIndexCapacity = 2000;

struct IndexEntry {
  FixedText<4> year{};
  FixedText<12> lastName{};
};

// Entries 1 to entryCount; entry k describes record k of "X009.dat".
struct NameYearIndex {
  std::array<IndexEntry, kIndexCapacity + 1> entries{};
  int entryCount = 0;
};

// Reads the entries of an index file from `reader` until its end.
void readNameYearIndex(TextFieldReader& reader, NameYearIndex& index);

// Reads "ball.IDX". More than 2000 entries is a DataFileFailure (a damaged file).
void loadNameYearIndex(const DataDirectory& directory, NameYearIndex& index);

}  // namespace qv
