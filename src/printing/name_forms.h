// The names a typed full name may mean, as the search and the cards read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A first name (or its beginning) and a last name, folded to small letters.
struct NameForm {
  std::string first, last;
};

// The names that `name` (folded, without blanks around it) may mean: "cobb, ty" one, "ty
// cobb" and "t cobb" one for each blank it may be split at ("george van haltren": "george"
// and "van haltren", "george van" and "haltren"); none for a name of one word.
std::vector<NameForm> fullNameForms(std::string_view name);

// The same name typed last name first without a comma ("mantle mickey"): each split of it with
// its two parts the other way round; none for a name of one word or with a comma.
std::vector<NameForm> lastNameFirstForms(std::string_view name);

}  // namespace qv
