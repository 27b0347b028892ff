// Filling the installed notes' template from the README and the hand-kept tables.
#include "make_data_files/data_notes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/table_io.h"

namespace qv::tools {

namespace {

// The body of the README's section `heading`: the lines after it up to the next heading of
// its level or above.
std::string sectionOf(const std::filesystem::path& readme, const std::string& heading) {
  std::string body;
  bool inside = false;
  for (const std::string& line : readLines(readme)) {
    if (line == heading) {
      inside = true;
      continue;
    }
    if (inside && (line.starts_with("## ") || line.starts_with("# ")))
      break;
    if (inside)
      body += line + "\n";
  }
  if (!inside)
    throw std::runtime_error(readme.string() + " has no section \"" + heading + "\"");
  while (body.starts_with("\n")) body.erase(0, 1);
  while (body.ends_with("\n\n")) body.pop_back();
  return body;
}

// The hand-kept tables a reader is told of, with what each holds.
struct HandTable {
  std::string file;
  std::string title;
};

const HandTable kHandTables[] = {
    {"batting_title_corrections.tsv", "Batting titles"},
    {"era_title_corrections.tsv", "Earned-run-average titles"},
    {"counting_leader_corrections.tsv",
     "Home-run (H), runs-batted-in (I) and the other batters' counting leaders"},
    {"pitching_leader_corrections.tsv",
     "Wins (W), strikeout (K) and the other pitchers' counting leaders"},
    {"rate_leader_corrections.tsv", "Slugging-average and winning-percentage leaders"},
    {"career_figure_corrections.tsv", "Career figures"},
    {"season_line_corrections.tsv", "Season lines of the players' cards"},
    {"perfect_games.tsv", "The perfect games"},
    {"world_series_ties.tsv", "Tied World Series games"},
    {"hall_of_fame_dropped.tsv", "Hall of Fame lines left out"},
    {"player_names.tsv", "Names as commonly used"},
    {"team_nicknames.tsv", "Nicknames of two words, and the short forms of long ones"},
    {"city_short_forms.tsv", "Short forms of cities"},
};

// "official_average" -> "official average".
std::string readableColumn(std::string column) {
  std::replace(column.begin(), column.end(), '_', ' ');
  return column;
}

// "Ty Cobb (cobbty01)" where the players table names him, else the id.
std::string playerText(const std::map<std::string, std::string>& names, const std::string& id) {
  const auto found = names.find(id);
  return found != names.end() ? found->second + " (" + id + ")" : id;
}

std::string correctionsText(const std::filesystem::path& dataDirectory) {
  std::map<std::string, std::string> names;
  const Table players = readTsv(dataDirectory / "players.tsv");
  for (const auto& row : players.rows)
    names[row[players.column("player_id")]] =
        row[players.column("first_name")] + " " + row[players.column("last_name")];
  std::ostringstream out;
  for (const HandTable& hand : kHandTables) {
    const Table table = readTsv(dataDirectory / "hand" / hand.file);
    out << "### " << hand.title << "\n\n";
    if (table.rows.empty())
      out << "None.\n\n";
    for (const auto& row : table.rows) {
      std::string facts, reason, source;
      for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const std::string& column = table.columns[c];
        if (column == "reason")
          reason = row[c];
        else if (column == "source")
          source = row[c];
        else if (column == "player_id")
          facts += (facts.empty() ? "" : ", ") + ("player " + playerText(names, row[c]));
        else if (!row[c].empty())
          facts += (facts.empty() ? "" : ", ") + readableColumn(column) + " " + row[c];
      }
      out << "- " << facts << (reason.empty() ? "" : ": " + reason) << " (source: " << source
          << ").\n";
    }
    if (!table.rows.empty())
      out << "\n";
  }
  std::string text = out.str();
  while (text.ends_with("\n\n")) text.pop_back();
  return text;
}

}  // namespace

std::string dataNotes(const std::filesystem::path& dataDirectory) {
  std::string notes;
  for (const std::string& line : readLines(dataDirectory / "DATA.md.in")) {
    if (line == "@CONVENTION@")
      notes += sectionOf(dataDirectory / "README.md", "## The convention");
    else if (line == "@CORRECTIONS@")
      notes += correctionsText(dataDirectory);
    else
      notes += line + "\n";
  }
  return notes;
}

void writeDataNotes(const std::filesystem::path& dataDirectory,
                    const std::filesystem::path& outputFile) {
  std::ofstream out(outputFile, std::ios::binary);
  out << dataNotes(dataDirectory);
  if (!out)
    throw std::runtime_error("cannot write " + outputFile.string());
}

}  // namespace qv::tools
