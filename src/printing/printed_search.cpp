// The search printed: the index scan's own matching and order, the result lines' fields,
// and names matched in full against the honours file's names of the players.
#include "printing/printed_search.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "data/award_file.h"
#include "data/award_kinds.h"
#include "data/data_files.h"
#include "data/file_bytes.h"
#include "data/fixed_text.h"
#include "data/letter_case.h"
#include "data/name_year_index.h"
#include "printing/closest_names.h"
#include "printing/file_naming.h"
#include "printing/name_forms.h"
#include "printing/official_notes.h"
#include "printing/printed_columns.h"
#include "printing/printed_list_table.h"
#include "printing/printed_rows.h"
#include "screen/cp437.h"
#include "screen/text_console.h"
#include "search/index_scan.h"
#include "search/query_kind.h"
#include "search/results_screen.h"

namespace qv {

namespace {
// The names a row's player goes by: as the record shows them and in full; and his id.
struct Names {
  std::string shownFirst, shownLast, fullFirst, fullLast;  // folded
  std::string id;
};

// A first name and a last name that a full-name query may mean.
using NameSplit = NameForm;

// What a query asks for, read once.
struct Matcher {
  QueryKind kind = QueryKind::Name;
  std::string capitals;           // as the index scan compares: code page 437, capitals
  bool prefixOfLast = false;      // the last-name prefix of the search screen
  std::string wholeLast;          // folded; a last name matched whole
  std::vector<NameSplit> splits;  // full names
  std::vector<std::string> ids;   // players matched by their ids alone
  bool all = false;

  // The last names, as the rows show them, of every row the full names can match: those it
  // names, and those shown for the players whose full last name it names (findShownLasts).
  std::vector<std::string> shownLasts;
  std::vector<std::string> shownLastsInRecords;  // the same in code page 437, as records hold them

  // Whether a row can match by the names of its player, beyond the index's prefix.
  bool matchesNames() const { return !wholeLast.empty() || !splits.empty() || !ids.empty(); }

  // Whether a row of that shown last name (UTF-8) can match by names at all: a quick test
  // before its player is looked up.
  bool mayMatchNames(std::string_view shownLast) const {
    return std::any_of(shownLasts.begin(), shownLasts.end(), [&](const std::string& last) {
      return sameLettersIgnoringCase(last, shownLast);
    });
  }
  // The same of a record's last name, without its blanks, in code page 437.
  bool recordMayMatchNames(std::string_view shownLast) const {
    return std::any_of(
        shownLastsInRecords.begin(), shownLastsInRecords.end(),
        [&](const std::string& last) { return sameLettersIgnoringCase(last, shownLast); });
  }

  bool namesMatch(const Names& n) const {
    if (!ids.empty())
      return std::find(ids.begin(), ids.end(), n.id) != ids.end();
    if (!wholeLast.empty() && (n.shownLast == wholeLast || n.fullLast == wholeLast))
      return true;
    return std::any_of(splits.begin(), splits.end(), [&n](const NameSplit& s) {
      return (n.fullLast == s.last || n.shownLast == s.last) &&
             (n.fullFirst.starts_with(s.first) || n.shownFirst.starts_with(s.first));
    });
  }
};

Matcher matcherOf(const SearchQuery& query) {
  Matcher m;
  m.all = query.all;
  if (!query.playerIds.empty()) {
    m.ids = query.playerIds;
    return m;
  }
  const std::string typed = utf8ToCp437(query.text);
  m.kind = classifyQuery(typed);
  m.capitals = upperCased(typed);
  if (m.all || m.kind == QueryKind::Year)
    return m;
  const std::string name = foldedCase(withoutBlanksAround(query.text));
  m.splits = fullNameForms(name);
  if (name.find(',') != std::string::npos)
    return m;
  m.prefixOfLast = !query.exact;
  if (query.exact)
    m.wholeLast = name;
  return m;
}

// A full name typed last name first without a comma ("mantle mickey") as the matcher of the
// name it may mean ("Mickey Mantle"); nothing for a query of one word, a year, a comma or
// every award.
std::optional<Matcher> lastNameFirst(const SearchQuery& query) {
  Matcher m = matcherOf(query);
  const std::string name = foldedCase(withoutBlanksAround(query.text));
  if (m.all || m.kind == QueryKind::Year || name.find(',') != std::string::npos ||
      name.find(' ') == std::string::npos)
    return std::nullopt;
  m.prefixOfLast = false;
  m.wholeLast.clear();
  m.splits = lastNameFirstForms(name);
  return m;
}

// The last names the rows of a full-name query can show: a full last name of a player is
// the shown last name of his own rows, or of the awards and leads of his id.
void findShownLasts(Matcher& m, const Honours& honours) {
  std::vector<std::string> lasts;
  if (!m.wholeLast.empty())
    lasts.push_back(m.wholeLast);
  for (const NameSplit& split : m.splits) lasts.push_back(split.last);
  std::vector<std::string_view> ids(m.ids.begin(), m.ids.end());
  for (const std::string_view id : ids) {
    if (const HonoursPlayer* player = playerOf(honours, id))
      lasts.emplace_back(player->lastName);
  }
  m.shownLasts = lasts;
  for (const HonoursPlayer& player : honours.players) {
    if (m.ids.empty() && std::any_of(lasts.begin(), lasts.end(), [&](const std::string& last) {
          return sameLettersIgnoringCase(player.lastName, last);
        }))
      ids.push_back(player.id);
  }
  const auto add = [&](std::string_view id, std::string_view shownLast) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end() && !m.mayMatchNames(shownLast))
      m.shownLasts.emplace_back(shownLast);
  };
  for (const AwardsOfLetter& ofLetter : honours.awards)
    for (const HonoursAward& award : ofLetter.awards) add(award.playerId, award.shownLast);
  for (const HonoursLeader& leader : honours.leaders) add(leader.playerId, leader.shownLast);
  for (const std::string& last : m.shownLasts) m.shownLastsInRecords.push_back(utf8ToCp437(last));
}

Names namesOf(const PlayerNames& player, std::string_view shownFirst, std::string_view shownLast) {
  return {foldedCase(shownFirst), foldedCase(shownLast), foldedCase(player.firstName),
          foldedCase(player.lastName), player.playerId};
}

// Every record of the master award file, read whole: record k is entry k of the index.
std::vector<AwardRecord> masterRecords(const DataDirectory& directory) {
  std::vector<AwardRecord> records;
  readNamingFile(directory, data_file::kMasterAwards.opened, [&] {
    AwardFile master =
        openAwardFile(directory, data_file::kMasterAwards.opened, AwardFileAccess::ReadOnly);
    checkRecordCount(master);
    const std::string bytes = readWholeFile(::fileno(master.handle()), kAwardFileSizeBound,
                                            data_file::kMasterAwards.opened);
    closeAwardFile(master);
    records.resize((bytes.size() + kAwardRecordLength - 1) / kAwardRecordLength);
    for (std::size_t k = 0; k < records.size(); ++k) {
      const std::size_t at = k * kAwardRecordLength;
      std::memcpy(&records[k], bytes.data() + at,
                  std::min<std::size_t>(kAwardRecordLength, bytes.size() - at));
    }
  });
  return records;
}

// Whether the names of the record's player match a full-name query.
bool recordMatchesNames(const Matcher& m, const AwardRecord& record, const Honours& honours) {
  if (m.kind != QueryKind::Name || !m.matchesNames())
    return false;
  if (!m.recordMayMatchNames(withoutBlanksAround(fixedView(record.lastName))))
    return false;
  const std::string shownLast = trimmedUtf8(fixedView(record.lastName));
  const PlayerNames player = awardPlayer(honours, fixedView(record.awardCode)[0],
                                         fixedView(record.year), fixedView(record.leagueCode),
                                         fixedView(record.lastName), fixedView(record.firstName));
  return m.namesMatch(namesOf(player, trimmedUtf8(fixedView(record.firstName)), shownLast));
}

// The records of the index's entries that the query finds, in index order.
std::vector<AwardRecord> foundRecords(const DataDirectory& directory, const Matcher& m,
                                      const Honours& honours) {
  const auto index = std::make_unique<NameYearIndex>();
  readNamingFile(directory, data_file::kNameYearIndex.opened,
                 [&] { loadNameYearIndex(directory, *index); });
  const std::vector<AwardRecord> records = masterRecords(directory);
  std::vector<AwardRecord> found;
  for (int entry = 1; entry <= index->entryCount; ++entry) {
    // An entry past the file's records reads as zero bytes, as on the screen.
    const AwardRecord record =
        static_cast<std::size_t>(entry) <= records.size() ? records[entry - 1] : AwardRecord{};
    const bool byIndex = m.all || ((m.kind == QueryKind::Year || m.prefixOfLast) &&
                                   entryMatches(index->entries[entry], m.capitals, m.kind));
    if (byIndex || recordMatchesNames(m, record, honours))
      found.push_back(record);
  }
  return found;
}

bool leaderMatches(const Matcher& m, const HonoursLeader& leader, const Honours& honours) {
  if (m.all)
    return true;
  if (m.kind == QueryKind::Year)
    return utf8ToCp437(leader.year).starts_with(m.capitals);
  if (m.prefixOfLast) {
    FixedText<kLastNameWidth> last{};
    assignFixed(last, upperCased(utf8ToCp437(leader.shownLast)));
    if (fixedView(last).substr(0, m.capitals.size()) == m.capitals)
      return true;
  }
  return m.matchesNames() && m.mayMatchNames(leader.shownLast) &&
         m.namesMatch(
             namesOf(playerNames(honours, leader.playerId, leader.shownFirst, leader.shownLast),
                     leader.shownFirst, leader.shownLast));
}

// The leaders the honours file keeps that the query finds, in year order.
std::vector<const HonoursLeader*> foundLeaders(const Matcher& m, const Honours& honours) {
  std::vector<const HonoursLeader*> found;
  for (const HonoursLeader& leader : honours.leaders) {
    if (leaderMatches(m, leader, honours))
      found.push_back(&leader);
  }
  std::stable_sort(found.begin(), found.end(), [](const HonoursLeader* a, const HonoursLeader* b) {
    return a->year < b->year;
  });
  return found;
}

// A found row: a record of the master award file, or a leader of the honours file.
struct Found {
  const AwardRecord* record;
  const HonoursLeader* leader;
};

RowFacts factsOf(const Found& found, const Honours& honours) {
  if (found.leader != nullptr) {
    const HonoursLeader& l = *found.leader;
    return honoursRowFacts(honours, l, l.kind->code);
  }
  const AwardRecord& r = *found.record;
  const char letter = fixedView(r.awardCode)[0];
  const AwardKind* kind = awardKindOfLetter(letter);
  return awardFacts(
      trimmedUtf8(fixedView(r.year)), trimmedUtf8(fixedView(r.leagueCode)),
      std::string(fullSpelling(honours.nicknames, trimmedUtf8(fixedView(r.team)))),
      kind == nullptr ? std::string_view() : kind->code,
      std::string(awardPlayerId(
          honours, letter, trimmedUtf8(fixedView(r.year)), trimmedUtf8(fixedView(r.leagueCode)),
          trimmedUtf8(fixedView(r.lastName)), trimmedUtf8(fixedView(r.firstName)))));
}

// Where the search's rows hold their figures: under "figure", but for the awards whose
// figures are texts (a rookie's position), each under its own column, so that each column
// holds one type.
struct FigurePlaces {
  std::size_t columns = 0;
  std::vector<std::pair<std::string_view, std::size_t>> textColumns;  // award code, column
  std::size_t note = 0;  // the column of a leader's note (unofficialNote)
};

FigurePlaces figurePlaces(const std::vector<std::string_view>& columns) {
  FigurePlaces places{columns.size(),
                      {},
                      static_cast<std::size_t>(std::find(columns.begin(), columns.end(), "note") -
                                               columns.begin())};
  for (const AwardKind& kind : awardKinds()) {
    const auto own = std::find(columns.begin(), columns.end(), kind.figure);
    if (!kind.figure.empty() && columnType(kind.figure) == ColumnType::Text && own != columns.end())
      places.textColumns.push_back({kind.code, static_cast<std::size_t>(own - columns.begin())});
  }
  return places;
}

void placeFigure(PrintedRow& row, const FigurePlaces& places) {
  if (row.values.empty())
    return;
  constexpr std::size_t kFigure = 7;  // after year ... award
  row.values.resize(places.columns);
  for (const auto& [award, column] : places.textColumns) {
    if (row.facts.award == award) {
      row.values[column] = std::move(row.values[kFigure]);
      row.values[kFigure].clear();
    }
  }
  if (places.note < row.values.size())
    row.values[places.note] =
        unofficialNoteOfAward(row.facts.award, row.facts.year, row.facts.leagues);
}

PrintedRow rowOf(const Found& found, RowFacts facts, RowParts parts, const Honours& honours) {
  if (found.leader != nullptr) {
    const HonoursLeader& l = *found.leader;
    const PlayerNames player =
        parts.values ? playerNames(honours, l.playerId, l.shownFirst, l.shownLast) : PlayerNames{};
    RowFields shown;
    if (parts.shown) {
      AwardRecord record;
      assignFixed(record.year, utf8ToCp437(l.year));
      assignFixed(record.lastName, utf8ToCp437(l.shownLast));
      assignFixed(record.firstName, utf8ToCp437(l.shownFirst));
      assignFixed(record.leagueCode, l.league);
      assignFixed(record.team, utf8ToCp437(l.shownTeam));
      assignFixed(record.statistic, utf8ToCp437(l.figure));
      shown = resultLineFields(record);
      for (RowField& field : shown) {
        if (field.name == "award")
          field.text = std::string(l.kind->shownAs);
      }
    }
    return awardRow(std::move(shown), player, std::move(facts), std::string(l.figure), parts);
  }
  const AwardRecord& r = *found.record;
  const PlayerNames player =
      parts.values ? playerNames(honours, facts.playerId, trimmedUtf8(fixedView(r.firstName)),
                                 trimmedUtf8(fixedView(r.lastName)))
                   : PlayerNames{};
  return awardRow(parts.shown ? resultLineFields(r) : RowFields{}, player, std::move(facts),
                  trimmedUtf8(fixedView(r.statistic)), parts);
}

// Who a row's player is, for grouping: his id, else the names shown.
std::string playerKeyOf(const PrintedRow& row) {
  if (!row.facts.playerId.empty())
    return row.facts.playerId;
  return row.values[3] + "\t" + row.values[4];
}
// The rows `m` finds.
PendingTable rowsMatching(const DataDirectory& directory, Matcher m, const Honours& honours) {
  if (m.matchesNames())
    findShownLasts(m, honours);
  const auto records =
      std::make_shared<const std::vector<AwardRecord>>(foundRecords(directory, m, honours));
  const std::vector<const HonoursLeader*> leaders = foundLeaders(m, honours);
  // Each leader after the index's rows of his year and the years before.
  auto found = std::make_shared<std::vector<Found>>();
  PendingTable pending;
  found->reserve(records->size() + leaders.size());
  pending.facts.reserve(records->size() + leaders.size());
  std::size_t r = 0;
  std::size_t l = 0;
  while (r < records->size() || l < leaders.size()) {
    const bool record = l == leaders.size() ||
                        (r < records->size() && !(std::string_view(leaders[l]->year) <
                                                  trimmedUtf8(fixedView((*records)[r].year))));
    found->push_back(record ? Found{&(*records)[r++], nullptr} : Found{nullptr, leaders[l++]});
    pending.facts.push_back(factsOf(found->back(), honours));
  }
  pending.table.heads.assign(kSearchColumnHeads.begin(), kSearchColumnHeads.end());
  pending.table.columns = searchColumns();
  pending.makeRow = [&honours, records, found, places = figurePlaces(pending.table.columns)](
                        std::size_t i, RowFacts facts, RowParts parts) {
    PrintedRow row = rowOf((*found)[i], std::move(facts), parts, honours);
    placeFigure(row, places);
    return row;
  };
  return pending;
}

}  // namespace

bool matchesFullNames(const SearchQuery& query) {
  return matcherOf(query).matchesNames();
}

bool isYearQuery(std::string_view query) {
  return classifyQuery(utf8ToCp437(query)) == QueryKind::Year;
}

PendingTable searchRows(const DataDirectory& directory, const SearchQuery& query,
                        const Honours& honours) {
  PendingTable pending = rowsMatching(directory, matcherOf(query), honours);
  if (pending.facts.empty()) {
    if (std::optional<Matcher> reversed = lastNameFirst(query))
      return rowsMatching(directory, std::move(*reversed), honours);
  }
  return pending;
}

std::vector<std::string> closestPlayerNames(const Honours& honours, const SearchQuery& query) {
  const Matcher m = matcherOf(query);
  if (m.all || m.kind == QueryKind::Year)
    return {};
  std::string typed(withoutBlanksAround(query.text));
  std::vector<NameCandidate> candidates;
  if (const std::size_t comma = typed.find(','); comma != std::string::npos) {
    typed = typed.substr(comma + 1) + " " + typed.substr(0, comma);
  } else if (typed.find(' ') == std::string::npos) {
    // A last name: each last name once, with the first names of its players.
    std::map<std::string, std::size_t> placeOf;
    std::vector<std::pair<std::string, std::string>> lasts;  // the last name, its first names
    for (const HonoursPlayer& player : honours.players) {
      const std::string key = comparedName(player.lastName);
      const auto [at, added] = placeOf.try_emplace(key, lasts.size());
      if (added)
        lasts.push_back({std::string(player.lastName), std::string(player.firstName)});
      else
        lasts[at->second].second += ", " + std::string(player.firstName);
    }
    for (const auto& [last, firsts] : lasts)
      candidates.push_back({comparedName(last), last + " (" + firsts + ")"});
    return closestNames(typed, candidates);
  }
  for (const HonoursPlayer& player : honours.players) {
    const std::string first(player.firstName), last(player.lastName);
    candidates.push_back({comparedName(first + last), first + " " + last});
    candidates.push_back({comparedName(last + first), first + " " + last});
  }
  return closestNames(typed, candidates);
}

void groupByPlayer(PrintedTable& table) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<PrintedRow>> groups;
  for (PrintedRow& row : table.rows) {
    const std::string key = playerKeyOf(row);
    if (!groups.contains(key))
      order.push_back(key);
    groups[key].push_back(std::move(row));
  }
  table.rows.clear();
  for (const std::string& key : order) {
    std::vector<PrintedRow>& group = groups[key];
    if (order.size() > 1) {
      const PrintedRow& first = group.front();
      group.front().heading =
          first.values[3] + " " + first.values[4] +
          (first.facts.playerId.empty() ? "" : " (" + first.facts.playerId + ")");
    }
    for (PrintedRow& row : group) table.rows.push_back(std::move(row));
  }
}

}  // namespace qv
