// Making a card whole: its lines grouped into seasons and a career, each row's figures as the
// card shows them, its leads marked from the player's honours, the record books' figures put
// in place, the filters applied to the seasons.
#include "printing/player_card.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "data/award_kinds.h"
#include "data/figure_text.h"
#include "data/fixed_text.h"
#include "data/letter_case.h"
#include "printing/name_forms.h"
#include "printing/printed_search.h"
#include "screen/text_console.h"
#include "search/results_screen.h"

namespace qv {

namespace {
// The place among a line's figures of the one named `name`, or of the databank's column
// `databank` of `table`.
std::size_t lineFigureNamed(std::string_view name) {
  for (std::size_t i = 0; i < kLineFigures; ++i) {
    if (kLineFigureColumns[i].name == name)
      return i;
  }
  throw std::logic_error("a card's line has no figure " + std::string(name));
}

std::size_t lineFigureSumming(StatisticsTable table, std::string_view databank) {
  for (std::size_t i = 0; i < kLineFigures; ++i) {
    if (kLineFigureColumns[i].table == table && kLineFigureColumns[i].databank == databank)
      return i;
  }
  throw std::logic_error("a card's line sums no column " + std::string(databank));
}

// The leader category that figures the column, or nullptr for a column of the lines' own.
const LeaderCategory* categoryFiguring(const CardColumn& column) {
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.column == column.name && category.table == column.table)
      return &category;
  }
  return nullptr;
}

// "AL" as the league letter the filters test; a league of no letter (the Federal League)
// none.
std::string leagueLetterOf(std::string_view league) {
  return league == "AL" ? "A" : league == "NL" ? "N" : "";
}

void addFigures(CardRow& sum, const CardRow& row) {
  for (std::size_t i = 0; i < kLineFigures; ++i) {
    sum.figures[i] += row.figures[i];
    sum.given[i] = sum.given[i] || row.given[i];
  }
  sum.batted = sum.batted || row.batted;
  sum.pitched = sum.pitched || row.pitched;
}

using ClubSeason = std::pair<std::string_view, std::string_view>;  // year, team id

// The rows of a card's lines: each club's line, after the lines of a season in one league split
// between clubs their total, and last the career's.
std::vector<CardRow> rowsOf(const PlayerCard& card,
                            const std::map<ClubSeason, const HonoursStanding*>& clubs) {
  std::vector<CardRow> rows;
  CardRow career;
  career.kind = CardRowKind::Career;
  const std::vector<CardLine>& lines = card.lines;
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first;
    while (end < lines.size() && lines[end].year == lines[first].year &&
           lines[end].league == lines[first].league)
      ++end;
    CardRow season;
    season.kind = CardRowKind::Season;
    season.year = lines[first].year;
    season.league = lines[first].league;
    season.facts.year = season.year;
    season.facts.leagues = leagueLetterOf(season.league);
    season.facts.playerId = std::string(card.player[0]);
    for (std::size_t l = first; l < end; ++l) {
      const CardLine& line = lines[l];
      CardRow& row = rows.emplace_back();
      row.year = line.year;
      row.league = line.league;
      row.teamId = line.teamId;
      if (const auto club = clubs.find({line.year, line.teamId}); club != clubs.end()) {
        row.teamCity = club->second->city;
        row.team = club->second->nickname;
      }
      row.figures = line.figures;
      row.given = line.given;
      row.batted = line.batted;
      row.pitched = line.pitched;
      row.facts.year = row.year;
      row.facts.leagues = leagueLetterOf(row.league);
      row.facts.teams = {row.team};
      row.facts.playerId = season.facts.playerId;
      row.facts.cities = {row.teamCity};
      season.facts.teams.push_back(row.team);
      season.facts.cities.push_back(row.teamCity);
      addFigures(season, row);
      addFigures(career, row);
    }
    if (end - first > 1)
      rows.push_back(std::move(season));
    first = end;
  }
  rows.push_back(std::move(career));
  return rows;
}

// The row that stands for a league season: its total where it was split, else its one line.
CardRow* seasonRow(std::vector<CardRow>& rows, std::string_view year, std::string_view league) {
  CardRow* found = nullptr;
  for (CardRow& row : rows) {
    if (row.kind != CardRowKind::Career && row.year == year && row.league == league)
      found = &row;  // a season's total comes after its lines
  }
  return found;
}

// "A" as the league the card's lines name.
std::string_view lineLeagueOf(std::string_view letter) {
  return letter == "A" ? "AL" : letter == "N" ? "NL" : letter;
}

// Marks the figures of the categories he led, from the facts of his honours.
void markLeads(std::vector<CardRow>& rows, const std::vector<RowFacts>& honours) {
  for (const RowFacts& facts : honours) {
    const LeaderCategory* category = leaderCategoryCoded(facts.award);
    CardRow* row =
        category == nullptr ? nullptr : seasonRow(rows, facts.year, lineLeagueOf(facts.leagues));
    if (row != nullptr &&
        std::find(row->led.begin(), row->led.end(), category->column) == row->led.end())
      row->led.push_back(category->column);
  }
}

void putOfficialFigures(std::vector<CardRow>& rows, const PlayerCard& card) {
  for (const CardOfficial& official : card.officials) {
    CardRow* row =
        official.year.empty() ? &rows.back() : seasonRow(rows, official.year, official.league);
    if (row != nullptr)
      row->officials.push_back({official.category, std::string(official.officialFigure),
                                std::string(official.linesFigure)});
  }
}

// The clubs of the lines, each with its seasons.
std::vector<CardClub> clubsOf(const std::vector<CardRow>& rows) {
  std::vector<CardClub> clubs;
  for (const CardRow& row : rows) {
    if (row.kind != CardRowKind::Club)
      continue;
    const std::string name = row.team.empty()
                                 ? row.teamId
                                 : std::string(withoutBlanksAround(row.teamCity + " " + row.team));
    auto club = std::find_if(clubs.begin(), clubs.end(), [&](const CardClub& c) {
      return c.teamId == row.teamId && c.name == name;
    });
    if (club == clubs.end())
      club = clubs.insert(clubs.end(), {row.teamId, name, {}});
    const int year = std::stoi(row.year);
    if (club->years.empty() || club->years.back() != year)
      club->years.push_back(year);
  }
  return clubs;
}

// The honours of the cards' players as the search prints them, by player id.
std::map<std::string, PrintedTable> honoursOf(const DataDirectory& directory,
                                              const std::vector<PlayerCard>& cards,
                                              const RowFilters& filters,
                                              const std::vector<const HonoursClub*>& teams,
                                              const Honours& honours, bool asData,
                                              std::map<std::string, std::vector<RowFacts>>& facts) {
  SearchQuery query;
  for (const PlayerCard& card : cards) query.playerIds.emplace_back(card.player[0]);
  PendingTable pending = searchRows(directory, query, honours);
  for (const RowFacts& f : pending.facts) facts[f.playerId].push_back(f);
  std::map<std::string, PrintedTable> tables;
  for (const PlayerCard& card : cards) {
    PrintedTable& table = tables[std::string(card.player[0])];
    table.heads.assign(kSearchColumnHeads.begin(), kSearchColumnHeads.end());
    table.columns = pending.table.columns;
  }
  const RowParts parts{.shown = !asData, .values = asData};
  for (const std::size_t i : rowsPassing(pending.facts, filters, teams)) {
    PrintedRow row = pending.makeRow(i, pending.facts[i], parts);
    tables[row.facts.playerId].rows.push_back(std::move(row));
  }
  return tables;
}
}  // namespace

std::string cardFigure(const CardRow& row, const CardColumn& column) {
  for (const OfficialFigure& official : row.officials) {
    if (official.column == column.name)
      return official.official;
  }
  if (!(column.table == StatisticsTable::Batting ? row.batted : row.pitched))
    return "";
  const LeaderCategory* category = categoryFiguring(column);
  if (category == nullptr) {
    const std::size_t at = lineFigureNamed(column.name);
    return row.given[at] ? std::to_string(row.figures[at]) : "";
  }
  // A figure of none of its terms given (the early seasons' stolen bases) is none.
  bool given = true;
  const auto total = [&](const auto& terms) {
    std::int64_t sum = 0;
    for (const ColumnTerm& term : terms) {
      if (term.column.empty())
        continue;
      const std::size_t at = lineFigureSumming(category->table, term.column);
      sum += term.times * row.figures[at];
      given = given && row.given[at];
    }
    return sum;
  };
  const bool rate = !category->per.front().column.empty();
  const std::int64_t divisor = rate ? total(category->per) : 1;
  const std::int64_t dividend = total(category->columns);
  if (divisor == 0 || !given)
    return "";
  return figureText(category->style, category->scale * dividend, divisor);
}

std::vector<PlayerCard> cardsNamed(const DataDirectory& directory, std::string_view name) {
  const std::string folded = foldedCase(withoutBlanksAround(name));
  std::vector<NameForm> forms = fullNameForms(folded);
  if (folded.find(',') == std::string::npos)
    forms.push_back({"", folded});  // a last name whole, of one word or more
  const CardsFile file = CardsFile::open(directory);
  std::vector<PlayerCard> cards;
  std::set<std::string> found;
  const auto add = [&](const std::vector<NameForm>& of) {
    for (const NameForm& form : of) {
      for (const CardPlace& place : file.named(form.last, form.first)) {
        if (found.insert(place.playerId).second)
          cards.push_back(file.card(place));
      }
    }
  };
  add(forms);
  // As the search does: a name that names no one may be typed last name first.
  if (cards.empty())
    add(lastNameFirstForms(folded));
  return cards;
}

HonoursParts cardHonoursParts(const RowFilters& filters) {
  HonoursParts parts;
  parts.players = parts.allAwards = parts.allLeaders = parts.standings = parts.nicknames = true;
  parts.clubs = parts.cities = !filters.teams.empty();
  return parts;
}

std::vector<PrintedCard> printedCards(const DataDirectory& directory, std::vector<PlayerCard> cards,
                                      const RowFilters& filters,
                                      const std::vector<const HonoursClub*>& teams,
                                      const Honours& honours, bool asData) {
  std::map<ClubSeason, const HonoursStanding*> clubs;
  for (const HonoursStanding& club : honours.standings) clubs[{club.year, club.teamId}] = &club;
  std::map<std::string, std::vector<RowFacts>> honoursFacts;
  std::map<std::string, PrintedTable> honoursTables =
      honoursOf(directory, cards, filters, teams, honours, asData, honoursFacts);
  std::vector<PrintedCard> printed;
  for (PlayerCard& card : cards) {
    const std::string id(card.player[0]);
    std::vector<CardRow> rows = rowsOf(card, clubs);
    markLeads(rows, honoursFacts[id]);
    putOfficialFigures(rows, card);
    std::vector<CardClub> cardClubs = clubsOf(rows);
    if (anyFilter(filters)) {
      std::vector<RowFacts> facts;
      for (const CardRow& row : rows) facts.push_back(row.facts);
      const std::vector<std::size_t> kept = rowsPassing(facts, filters, teams);
      std::vector<CardRow> narrowed;
      for (const std::size_t i : kept) {
        if (rows[i].kind != CardRowKind::Career)
          narrowed.push_back(std::move(rows[i]));
      }
      if (narrowed.empty())
        continue;
      narrowed.push_back(std::move(rows.back()));
      rows = std::move(narrowed);
    }
    printed.push_back(
        {std::move(card), std::move(rows), std::move(cardClubs), std::move(honoursTables[id])});
  }
  return printed;
}

}  // namespace qv
