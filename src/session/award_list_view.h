// What the award list viewer shows: the file, filter, texts and columns of one list.
#pragma once

#include <array>
#include <string>

#include "data/award_file.h"

namespace qv {

enum class ListLayout { Standard, WorldSeriesMvp };

struct AwardListView {
  std::string fileName;
  std::string title;
  std::string header;
  FilterField filterField = FilterField::League;
  char filterLetter = ' ';
  std::string secondFilterLetter;  // 0 or 1 character
  ListLayout layout = ListLayout::Standard;
  std::array<int, 5> columns{};  // c1 to c5
};

}  // namespace qv
