// Splitting a typed full name into its first and last names.
#include "printing/name_forms.h"

#include <utility>

#include "data/fixed_text.h"

namespace qv {

std::vector<NameForm> fullNameForms(std::string_view name) {
  if (const std::size_t comma = name.find(','); comma != std::string_view::npos)
    return {{std::string(withoutBlanksAround(name.substr(comma + 1))),
             std::string(withoutBlanksAround(name.substr(0, comma)))}};
  std::vector<NameForm> forms;
  for (std::size_t blank = name.find(' '); blank != std::string_view::npos;
       blank = name.find(' ', blank + 1))
    forms.push_back({std::string(withoutBlanksAround(name.substr(0, blank))),
                     std::string(withoutBlanksAround(name.substr(blank + 1)))});
  return forms;
}

std::vector<NameForm> lastNameFirstForms(std::string_view name) {
  if (name.find(',') != std::string_view::npos)
    return {};
  std::vector<NameForm> forms = fullNameForms(name);
  for (NameForm& form : forms) std::swap(form.first, form.last);
  return forms;
}

}  // namespace qv
