// The players' cards printed from the bundled data: found by every form of a name, two
// players of one name each under his id, none for a name no one has; a season split between
// clubs with its total; a filter narrows the seasons, not the career; every format read back
// alike by Python's csv and json parsers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "printing/print_job.h"
#include "support/test_session.h"
#include "support/text_lines.h"

namespace qv {
namespace {

const DataDirectory kBundled{QUORVANDELLIST_BUNDLED_DATA_DIR};

PrintedJob printedCards(std::string_view name, OutputFormat format = OutputFormat::Text,
                        RowFilters filters = {}) {
  PrintJob job;
  job.player = std::string(name);
  job.format = format;
  job.filters = std::move(filters);
  return runPrintJob(kBundled, job);
}

using testing::linesBeginning;

TEST(PlayerCardsBundled, EveryFormOfANameFindsHisCard) {
  const std::string cobb = printedCards("Ty Cobb").output;
  ASSERT_TRUE(cobb.starts_with("Ty Cobb (cobbty01)\n")) << cobb.substr(0, 200);
  for (const std::string_view form : {"Cobb, Ty", "T Cobb", "ty cobb", "  TY  COBB ", "cobb ty"}) {
    SCOPED_TRACE(form);
    const PrintedJob found = printedCards(form);
    EXPECT_EQ(found.rows, 1u);
    EXPECT_EQ(found.output, cobb);
  }
  // A last name whole: the three Cobbs, Herb, Joe and Ty.
  const PrintedJob cobbs = printedCards("cobb", OutputFormat::Tsv);
  EXPECT_EQ(cobbs.rows, 3u);
  for (const std::string_view id : {"cobbhe01\t", "cobbjo01\t", "cobbty01\t"})
    EXPECT_FALSE(linesBeginning(cobbs.output, id).empty()) << id;
}

TEST(PlayerCardsBundled, TwoPlayersOfOneNameEachUnderHisId) {
  const PrintedJob smiths = printedCards("Bob Smith");
  EXPECT_GE(smiths.rows, 4u);
  for (const std::string_view id : {"smithbo01", "smithbo02", "smithbo03", "smithbo05"})
    EXPECT_EQ(linesBeginning(smiths.output, "Bob Smith (" + std::string(id) + ")").size(), 1u)
        << id;
}

// The format's empty answer: nothing in text, the header line in TSV, [] in JSON.
TEST(PlayerCardsBundled, ANameNoOneHasFindsNoCard) {
  const std::string header =
      printedCards("Ty Cobb", OutputFormat::Tsv)
          .output.substr(0, printedCards("Ty Cobb", OutputFormat::Tsv).output.find('\n') + 1);
  ASSERT_TRUE(header.starts_with("player_id\tfirst_name\tlast_name\tline\t")) << header;
  for (const auto& [format, empty] :
       {std::pair{OutputFormat::Text, std::string()}, std::pair{OutputFormat::Tsv, header},
        std::pair{OutputFormat::Json, std::string("[]\n")}}) {
    const PrintedJob none = printedCards("Nobody Atall", format);
    EXPECT_EQ(none.rows, 0u);
    EXPECT_EQ(none.found, 0u);
    EXPECT_EQ(none.output, empty);
  }
}

// Hack Wilson's 1934, with Brooklyn and then Philadelphia: both lines, then their total.
TEST(PlayerCardsBundled, ASeasonSplitBetweenClubsHasItsTotal) {
  const std::string wilson = printedCards("Hack Wilson", OutputFormat::Tsv).output;
  const std::vector<std::string> rows = linesBeginning(wilson, "wilsoha01\tHack\tWilson\t");
  std::vector<std::string> of1934;  // line and club of each row of 1934
  for (const std::string& row : rows) {
    std::vector<std::string> fields;
    std::istringstream values(row + "\t");
    for (std::string value; std::getline(values, value, '\t');) fields.push_back(value);
    if (fields.at(4) == "1934")
      of1934.push_back(fields.at(3) + " " + fields.at(6));
  }
  EXPECT_EQ(of1934, (std::vector<std::string>{"club BRO", "club PHI", "season "}));
  EXPECT_TRUE(rows.back().starts_with("wilsoha01\tHack\tWilson\tcareer\t")) << rows.back();
}

// Cap Anson's seasons before 1886 have no stolen bases in the databank: none is shown there,
// not 0, and his career's are those of the seasons that give them.
TEST(PlayerCardsBundled, AFigureTheDatabankHasNoneOfIsNone) {
  const std::string tsv = printedCards("Cap Anson", OutputFormat::Tsv).output;
  const std::vector<std::string> rows = linesBeginning(tsv, "ansonca01\t");
  ASSERT_GT(rows.size(), 20u) << tsv;
  std::int64_t given = 0;
  std::string career, of1876;
  for (const std::string& row : rows) {
    std::vector<std::string> fields;
    std::istringstream values(row + "\t");
    for (std::string value; std::getline(values, value, '\t');) fields.push_back(value);
    const std::string& stolenBases = fields.at(17);  // after the names, the line and the club
    if (fields.at(3) == "career")
      career = stolenBases;
    else if (fields.at(3) == "club" && !stolenBases.empty())
      given += std::stoll(stolenBases);
    if (fields.at(4) == "1876") {
      of1876 = stolenBases;
      EXPECT_EQ(fields.at(16), "59") << "his runs batted in of 1876 are given";
    }
  }
  EXPECT_EQ(of1876, "");
  EXPECT_EQ(career, std::to_string(given));
  EXPECT_GT(given, 0);
  EXPECT_NE(printedCards("Cap Anson", OutputFormat::Json).output.find("\"stolen_bases\":null"),
            std::string::npos);
}

TEST(PlayerCardsBundled, AFilterNarrowsTheSeasonsNotTheCareer) {
  RowFilters of1911;
  of1911.years = {{1911, 1911}};
  of1911.yearOption = "--year";
  const std::string whole = printedCards("Ty Cobb", OutputFormat::Tsv).output;
  const std::string narrowed = printedCards("Ty Cobb", OutputFormat::Tsv, of1911).output;
  const std::vector<std::string> rows = linesBeginning(narrowed, "cobbty01\t");
  ASSERT_EQ(rows.size(), 2u) << narrowed;
  EXPECT_TRUE(rows[0].starts_with("cobbty01\tTy\tCobb\tclub\t1911\tAL\tDET\t"));
  EXPECT_EQ(rows[1], linesBeginning(whole, "cobbty01\tTy\tCobb\tcareer\t").at(0));
  // His honours of 1911 alone, and a text with no table of his pitching (none in 1911).
  const std::string text = printedCards("Ty Cobb", OutputFormat::Text, of1911).output;
  EXPECT_EQ(text.find("PITCHING"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n1907 "), std::string::npos) << text;
  EXPECT_NE(text.find("1911   Ty        Cobb         A     Tigers   HITS LEADER"),
            std::string::npos);
  RowFilters of1950 = of1911;
  of1950.years = {{1950, 1950}};
  EXPECT_EQ(printedCards("Ty Cobb", OutputFormat::Text, of1950).rows, 0u);
}

// A season's lead in a category the record books of 1960 did not yet keep says so in the
// line's note, beside the official figures' notes; an official season's lead says nothing.
TEST(PlayerCardsBundled, ALeadBeforeItsCategoryWasOfficialSaysSo) {
  const auto noteOf = [](std::string_view name, std::string_view linePrefix) {
    const std::string tsv = printedCards(name, OutputFormat::Tsv).output;
    const std::vector<std::string> rows = linesBeginning(tsv, std::string(linePrefix));
    return rows.empty() ? std::string("no line") : rows[0].substr(rows[0].rfind('\t') + 1);
  };
  EXPECT_EQ(noteOf("Ty Cobb", "cobbty01\tTy\tCobb\tclub\t1911\t"),
            "runs batted in led: not an official statistic before 1920");
  EXPECT_EQ(noteOf("Walter Johnson", "johnswa01\tWalter\tJohnson\tclub\t1912\t"),
            "earned run average led: not an official statistic before 1913");
  EXPECT_EQ(noteOf("Walter Johnson", "johnswa01\tWalter\tJohnson\tclub\t1913\t"), "");
  EXPECT_EQ(noteOf("Babe Ruth", "ruthba01\tBabe\tRuth\tclub\t1921\t"), "");
}

// Batters, pitchers, two of one name, a player of the 19th century and one whose career
// a hand-kept figure corrects.
TEST(PlayerCardsBundled, EveryFormatReadsBackAlike) {
  if (std::system("python3 -c '' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3 is missing";
  const testing::TempDirectory out;
  for (const std::string_view name :
       {"Ty Cobb", "Walter Johnson", "Bob Smith", "Hack Wilson", "Cap Anson", "Lou Gehrig"}) {
    std::string file(name);
    std::replace(file.begin(), file.end(), ' ', '_');
    for (const auto& [format, extension] :
         {std::pair{OutputFormat::Tsv, ".tsv"}, std::pair{OutputFormat::Csv, ".csv"},
          std::pair{OutputFormat::Json, ".json"}})
      out.write(file + extension, printedCards(name, format).output);
  }
  const std::string command = "python3 '" + std::string(QUORVANDELLIST_GOLDEN_DIR) +
                              "/../printing/check_cards.py' '" + out.path().string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace qv
