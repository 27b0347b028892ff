// The catalogue of the twenty award lists: file, filter, texts and columns of each.
#pragma once

#include <array>
#include <string_view>

#include "data/award_file.h"
#include "session/award_list_view.h"
#include "viewers/viewers.h"

namespace qv {

struct CatalogueEntry {
  std::string_view fileName;
  std::string_view title;
  std::string_view header;
  FilterField filterField;
  char filterLetter;
  ListLayout layout;  // WorldSeriesMvp also keeps the records of the second letter "N"
  std::array<int, 5> columns;
};

const CatalogueEntry& catalogueEntry(CatalogueList list);

}  // namespace qv
