// Laying out the cards: the text of each card's tables in columns as wide as its figures, the
// rows as data, and the objects of JSON.
#include "printing/card_layouts.h"

#include <algorithm>

#include "printing/data_layouts.h"
#include "printing/official_notes.h"
#include "printing/text_layout.h"

namespace qv {

namespace {
constexpr std::size_t kTextWidth = 80;  // of the lines of words

std::string_view lineName(CardRowKind kind) {
  switch (kind) {
    case CardRowKind::Club:
      break;
    case CardRowKind::Season:
      return "season";
    case CardRowKind::Career:
      return "career";
  }
  return "club";
}

// "batting_average" as "batting average".
std::string words(std::string_view column) {
  std::string text(column);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// What an official figure of the row says: "batting average: the record books of 1960 give
// .422; his lines, .426".
std::string officialNote(const OfficialFigure& official) {
  return words(official.column) + ": the record books of 1960 give " + official.official +
         "; his lines, " + (official.lines.empty() ? "none" : official.lines);
}

std::string notesOf(const CardRow& row) {
  std::string notes;
  for (const OfficialFigure& official : row.officials)
    notes += (notes.empty() ? "" : "; ") + officialNote(official);
  // A lead of a season before its category was official: "runs batted in led: not an
  // official statistic before 1920".
  const std::string league = row.league == "AL" ? "A" : row.league == "NL" ? "N" : "";
  for (const std::string_view column : row.led) {
    const std::string note = unofficialNoteOfColumn(column, row.year, league);
    if (!note.empty())
      notes += (notes.empty() ? "" : "; ") + words(column) + " led: " + note;
  }
  return notes;
}

bool ledIn(const CardRow& row, std::string_view column) {
  return std::find(row.led.begin(), row.led.end(), column) != row.led.end();
}

bool officialIn(const CardRow& row, std::string_view column) {
  return std::any_of(row.officials.begin(), row.officials.end(),
                     [&](const OfficialFigure& official) { return official.column == column; });
}

// The marks of a figure: "*" led the league, "+" the record books' figure.
std::string marksOf(const CardRow& row, std::string_view column) {
  return std::string(ledIn(row, column) ? "*" : "") + (officialIn(row, column) ? "+" : "");
}

bool shownIn(const CardRow& row, StatisticsTable table) {
  return table == StatisticsTable::Batting ? row.batted : row.pitched;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

std::string leftAligned(std::string_view text, std::size_t width) {
  return std::string(text) + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// "1905-1926, 1928".
std::string yearsText(const std::vector<int>& years) {
  std::string text;
  for (std::size_t i = 0; i < years.size();) {
    std::size_t end = i;
    while (end + 1 < years.size() && years[end + 1] == years[end] + 1) ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(years[i]) +
            (end > i ? "-" + std::to_string(years[end]) : "");
    i = end + 1;
  }
  return text;
}

std::string handText(std::string_view hand) {
  return hand == "R" ? "right" : hand == "L" ? "left" : hand == "B" ? "both" : std::string(hand);
}

// "Born 1886 in Narrows, GA; died 1961 in Atlanta, GA. Bats left, throws right."
std::string lifeText(const PlayerCard& card) {
  const auto when = [&](std::string_view year, std::string_view place) {
    std::string text(year.empty() ? "in a year not known" : year);
    if (!place.empty())
      text += " in " + std::string(place);
    return text;
  };
  std::string text = "Born " + when(card.field("birth_year"), card.field("birth_place"));
  if (!card.field("death_year").empty() || !card.field("death_place").empty())
    text += "; died " + when(card.field("death_year"), card.field("death_place"));
  text += ".";
  if (!card.field("bats").empty())
    text += " Bats " + handText(card.field("bats")) + ",";
  if (!card.field("throws").empty())
    text += " throws " + handText(card.field("throws")) + ",";
  if (text.back() == ',')
    text.back() = '.';
  return text;
}

// One table of the card, batting or pitching, in columns as wide as their figures; whether
// it marked a lead, and the official figures it shows.
struct CardText {
  std::string text;
  bool led = false;
  std::vector<std::string> notes;
};

void appendTable(CardText& out, const PrintedCard& card, StatisticsTable table) {
  std::vector<const CardRow*> rows;
  for (const CardRow& row : card.rows) {
    if (shownIn(row, table))
      rows.push_back(&row);
  }
  // A filter that kept no season of this kind leaves no table, not a career row alone.
  if (rows.empty() || rows.front()->kind == CardRowKind::Career)
    return;
  struct Column {
    const CardColumn* column;
    std::size_t width, marks;
  };
  std::vector<Column> columns;
  for (const CardColumn& column : kCardColumnsShown) {
    if (column.table != table)
      continue;
    Column c{&column, column.head.size(), 0};
    for (const CardRow* row : rows) {
      c.width = std::max(c.width, cardFigure(*row, column).size());
      c.marks = std::max(c.marks, marksOf(*row, column.name).size());
    }
    columns.push_back(c);
  }
  std::size_t teamWidth = 4;
  for (const CardRow* row : rows) teamWidth = std::max(teamWidth, row->teamId.size());
  const auto line = [&](std::string prefix, const auto& cell) {
    std::string text = prefix;
    for (const Column& c : columns) text += " " + cell(c);
    while (text.ends_with(' ')) text.pop_back();
    out.text += text + "\n";
  };
  out.text += table == StatisticsTable::Batting ? "\nBATTING\n" : "\nPITCHING\n";
  line("YEAR LG " + leftAligned("TEAM", teamWidth), [](const Column& c) {
    return rightAligned(c.column->head, c.width) + std::string(c.marks, ' ');
  });
  for (const CardRow* row : rows) {
    std::string prefix;
    if (row->kind == CardRowKind::Career)
      prefix = leftAligned("CAREER", 8 + teamWidth);
    else
      prefix = leftAligned(row->year, 4) + " " + leftAligned(row->league, 2) + " " +
               leftAligned(row->kind == CardRowKind::Season ? "TOT" : row->teamId, teamWidth);
    line(prefix, [&](const Column& c) {
      const std::string marks = marksOf(*row, c.column->name);
      out.led = out.led || marks.find('*') != std::string::npos;
      return rightAligned(cardFigure(*row, *c.column), c.width) + leftAligned(marks, c.marks);
    });
    for (const OfficialFigure& official : row->officials) {
      const bool ofTable = std::any_of(columns.begin(), columns.end(), [&](const Column& c) {
        return c.column->name == official.column;
      });
      if (ofTable)
        out.notes.push_back(
            "+ " + (row->kind == CardRowKind::Career ? "career" : row->year + " " + row->league) +
            " " + officialNote(official));
    }
  }
}

std::string cardText(const PrintedCard& card) {
  const PlayerCard& c = card.card;
  CardText out;
  out.text = std::string(c.field("first_name")) + " " + std::string(c.field("last_name")) + " (" +
             std::string(c.field("player_id")) + ")\n";
  std::string clubs;
  for (const CardClub& club : card.clubs)
    clubs += (clubs.empty() ? "" : "; ") + club.name +
             (club.name == club.teamId ? "" : " (" + club.teamId + ")") + " " +
             yearsText(club.years);
  for (const std::string& text : {lifeText(c), clubs})
    for (const std::string& line : wrappedWords(text, kTextWidth)) out.text += line + "\n";
  appendTable(out, card, StatisticsTable::Batting);
  appendTable(out, card, StatisticsTable::Pitching);
  if (!card.honours.rows.empty())
    out.text += "\nHONOURS\n" + textLayout(card.honours);
  if (out.led || !out.notes.empty())
    out.text += "\n";
  if (out.led)
    out.text += "* led the league\n";
  for (const std::string& note : out.notes) out.text += note + "\n";
  return out.text;
}

// The row's values under cardTableColumns, its player's first.
std::vector<std::string> rowValues(const PrintedCard& card, const CardRow& row) {
  const PlayerCard& c = card.card;
  std::vector<std::string> values{std::string(c.field("player_id")),
                                  std::string(c.field("first_name")),
                                  std::string(c.field("last_name")),
                                  std::string(lineName(row.kind)),
                                  row.year,
                                  row.league,
                                  row.teamId,
                                  row.teamCity,
                                  row.team};
  for (const CardColumn& column : kCardColumnsShown) values.push_back(cardFigure(row, column));
  std::string led;
  for (const std::string_view column : row.led)
    led += (led.empty() ? "" : ",") + std::string(column);
  values.push_back(led);
  values.push_back(notesOf(row));
  return values;
}

constexpr std::size_t kPlayerColumns = 3;  // player_id, first_name, last_name
constexpr std::size_t kSeasonColumns = 6;  // line, year, league, team_id, team_city, team

// The row's object: its values from `from` on, "led" as an array.
void appendRowObject(std::string& out, const std::vector<std::string_view>& columns,
                     const std::vector<std::string>& values, std::size_t from, const CardRow& row) {
  out += "{";
  for (std::size_t c = from; c < columns.size(); ++c) {
    out += c == from ? "" : ",";
    appendJsonString(out, columns[c]);
    out += ":";
    if (columns[c] != "led") {
      appendJsonValue(out, columns[c], values[c]);
      continue;
    }
    out += "[";
    for (std::size_t l = 0; l < row.led.size(); ++l) {
      out += l == 0 ? "" : ",";
      appendJsonString(out, row.led[l]);
    }
    out += "]";
  }
  out += "}";
}

void appendField(std::string& out, std::string_view column, std::string_view value) {
  appendJsonString(out, column);
  out += ":";
  appendJsonValue(out, column, value);
  out += ",";
}

std::string cardsJson(const std::vector<PrintedCard>& cards) {
  const std::vector<std::string_view> columns = cardTableColumns();
  std::string out = "[";
  for (std::size_t k = 0; k < cards.size(); ++k) {
    const PrintedCard& card = cards[k];
    out += k == 0 ? "\n{" : ",\n{";
    for (const std::string_view column : kCardColumns)
      appendField(out, column, card.card.field(column));
    out += "\"seasons\":[";
    bool first = true;
    for (const CardRow& row : card.rows) {
      if (row.kind == CardRowKind::Career)
        continue;
      out += first ? "\n" : ",\n";
      first = false;
      appendRowObject(out, columns, rowValues(card, row), kPlayerColumns, row);
    }
    out += "],\n\"totals\":";
    appendRowObject(out, columns, rowValues(card, card.rows.back()),
                    kPlayerColumns + kSeasonColumns, card.rows.back());
    out += ",\n\"honours\":[";
    const std::vector<std::string_view>& honourColumns = card.honours.columns;
    for (std::size_t r = 0; r < card.honours.rows.size(); ++r) {
      const std::vector<std::string>& values = card.honours.rows[r].values;
      out += r == 0 ? "\n{" : ",\n{";
      bool firstField = true;
      for (std::size_t c = 0; c < honourColumns.size() && c < values.size(); ++c) {
        const std::string_view column = honourColumns[c];
        if (column == "player_id" || column == "first_name" || column == "last_name")
          continue;
        out += firstField ? "" : ",";
        firstField = false;
        appendJsonString(out, column);
        out += ":";
        appendJsonValue(out, column, values[c]);
      }
      out += "}";
    }
    out += "]}";
  }
  return out + (cards.empty() ? "]\n" : "\n]\n");
}
}  // namespace

std::vector<std::string_view> cardTableColumns() {
  std::vector<std::string_view> columns{"player_id", "first_name", "last_name", "line", "year",
                                        "league",    "team_id",    "team_city", "team"};
  for (const CardColumn& column : kCardColumnsShown) columns.push_back(column.name);
  columns.push_back("led");
  columns.push_back("note");
  return columns;
}

PrintedTable cardsTable(const std::vector<PrintedCard>& cards) {
  PrintedTable table;
  table.columns = cardTableColumns();
  for (const PrintedCard& card : cards)
    for (const CardRow& row : card.rows) table.rows.push_back({{}, rowValues(card, row), {}, {}});
  return table;
}

std::string cardsLayout(const std::vector<PrintedCard>& cards, OutputFormat format) {
  if (format == OutputFormat::Json)
    return cardsJson(cards);
  if (format != OutputFormat::Text)
    return outputFormatEntry(format).layOut(cardsTable(cards));
  std::string text;
  for (const PrintedCard& card : cards) text += (text.empty() ? "" : "\n") + cardText(card);
  return text;
}

}  // namespace qv
