// The players the tables name, under their full names as commonly used.
#include <set>

#include "import_databank/text_tables.h"

namespace qv::tools {

Table playersTable(const ImportSources& sources, const std::vector<const Table*>& tables) {
  std::set<std::string> named;
  for (const Table* table : tables) {
    const std::size_t column = table->column("player_id");
    for (const auto& row : table->rows) named.insert(row[column]);
  }
  Table players{{"player_id", "first_name", "last_name"}, {}};
  for (const std::string& id : named) {
    // A readable form that only fits the fields is no name of the player's own.
    const bool common = sources.facts.commonlyUsedNames.count(id) > 0;
    const Person& name = common ? sources.facts.playerNames.at(id) : sources.databank.person(id);
    players.rows.push_back({id, name.firstName, name.lastName});
  }
  return players;
}

}  // namespace qv::tools
