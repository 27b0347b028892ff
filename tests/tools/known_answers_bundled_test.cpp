// Known answers of the bundled data, each checked with a public source: the leaders of every
// group of categories, the standings of 1908, the triple crowns, the Gold Gloves and the
// career totals of two cards, as the record books of 1960 give them.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "support/text_lines.h"

namespace qv {
namespace {

const DataDirectory kBundled{QUORVANDELLIST_BUNDLED_DATA_DIR};

std::string printedList(std::string_view name) {
  PrintJob job;
  job.list = findPrintedList(name);
  EXPECT_NE(job.list, nullptr) << name;
  job.format = OutputFormat::Tsv;
  return job.list == nullptr ? "" : runPrintJob(kBundled, job).output;
}

std::string printedCard(std::string_view name, OutputFormat format) {
  PrintJob job;
  job.player = std::string(name);
  job.format = format;
  return runPrintJob(kBundled, job).output;
}

using testing::linesBeginning;

// One season's leaders of a list: year, league, id, names, club, award code, figure and,
// where some seasons of the category were not official, the note (empty for an official one).
TEST(KnownAnswers, LeadersOfEveryGroupOfCategories) {
  struct Known {
    std::string_view list, row;
  };
  const Known known[] = {
      // Batting: counts.
      {"al-stolen-bases", "1915\tAL\tcobbty01\tTy\tCobb\tTigers\tstolen-bases\t96"},
      {"nl-stolen-bases", "1911\tNL\tbeschbo01\tBob\tBescher\tReds\tstolen-bases\t81"},
      {"al-runs", "1921\tAL\truthba01\tBabe\tRuth\tYankees\truns\t177"},
      {"al-hits", "1911\tAL\tcobbty01\tTy\tCobb\tTigers\thits\t248"},
      {"nl-hits", "1930\tNL\tterrybi01\tBill\tTerry\tGiants\thits\t254"},
      {"nl-doubles", "1932\tNL\twanerpa01\tPaul\tWaner\tPirates\tdoubles\t62"},
      {"al-triples", "1912\tAL\tjacksjo01\tJoe\tJackson\tNaps\ttriples\t26"},
      {"al-walks", "1923\tAL\truthba01\tBabe\tRuth\tYankees\twalks\t170\t"},
      {"al-walks",
       "1912\tAL\tbushdo01\tDonie\tBush\tTigers\twalks\t117\t"
       "not an official statistic before 1913"},
      {"al-total-bases", "1921\tAL\truthba01\tBabe\tRuth\tYankees\ttotal-bases\t457"},
      // Batting: a rate.
      {"nl-slugging", "1925\tNL\thornsro01\tRogers\tHornsby\tCardinals\tslugging\t.756"},
      // The American League's 400 at-bats of 1936-1950: not Heath's .508 in 370.
      {"al-slugging", "1945\tAL\tstirnsn01\tSnuffy\tStirnweiss\tYankees\tslugging\t.476"},
      // Pitching.
      {"nl-shutouts", "1908\tNL\tmathech01\tChristy\tMathewson\tGiants\tshutouts\t11"},
      {"al-innings", "1904\tAL\tchesbja01\tJack\tChesbro\tHighlanders\tinnings\t454.2"},
      {"al-complete-games", "1904\tAL\tchesbja01\tJack\tChesbro\tHighlanders\tcomplete-games\t48"},
      {"nl-winning-percentage", "1959\tNL\tfacero01\tRoy\tFace\tPirates\twinning-percentage\t.947"},
  };
  for (const Known& k : known) {
    const std::string row(k.row);
    const std::string season = row.substr(0, row.find('\t', 5) + 1);  // "1915\tAL\t"
    EXPECT_EQ(linesBeginning(printedList(k.list), season), std::vector<std::string>{row}) << k.list;
  }
}

TEST(KnownAnswers, TheNationalLeagueStandingsOf1908) {
  const std::vector<std::string> rows = linesBeginning(printedList("standings"), "1908\tNL\t");
  ASSERT_GE(rows.size(), 3u);
  // The Cubs a game ahead of the Giants and the Pirates, tied for second.
  EXPECT_EQ(rows[0], "1908\tNL\t1\tChicago\tCubs\t99\t55\t4\t.643\t0\ttrue");
  EXPECT_EQ(rows[1], "1908\tNL\t2\tNew York\tGiants\t98\t56\t3\t.636\t1\tfalse");
  EXPECT_EQ(rows[2], "1908\tNL\t2\tPittsburgh\tPirates\t98\t56\t1\t.636\t1\tfalse");
  EXPECT_EQ(rows.size(), 8u);
}

// The batting triple crowns of 1901-1960 as the record books of 1960 count them: Zimmerman's
// 1912 with Lanigan's 98 runs batted in, Medwick's 1937 with his share of the home-run lead.
TEST(KnownAnswers, TheBattingTripleCrowns) {
  std::vector<std::string> crowns;
  for (const std::string& line : linesBeginning(printedList("triple-crowns"), "19")) {
    std::istringstream fields(line);
    std::string year, league, id;
    fields >> year >> league >> id;
    if (line.find("\tbatting\t") != std::string::npos)
      crowns.push_back(year + " " + league + " " + id);
  }
  const std::vector<std::string> expected = {
      "1901 AL lajoina01", "1909 AL cobbty01",  "1912 NL zimmehe01", "1922 NL hornsro01",
      "1925 NL hornsro01", "1933 AL foxxji01",  "1933 NL kleinch01", "1934 AL gehrilo01",
      "1937 NL medwijo01", "1942 AL willite01", "1947 AL willite01", "1956 AL mantlmi01"};
  EXPECT_EQ(crowns, expected);
}

// One award for both leagues in 1957; by league from 1958.
TEST(KnownAnswers, TheGoldGloves) {
  const std::string list = printedList("gold-gloves");
  EXPECT_EQ(linesBeginning(list, "1957\t").size(), 9u);
  EXPECT_EQ(linesBeginning(list, "1958\t").size(), 18u);
  EXPECT_EQ(linesBeginning(list, "1957\tNL\tmayswi01\tWillie\tMays\tGiants\tgold-glove\tCF"),
            std::vector<std::string>{"1957\tNL\tmayswi01\tWillie\tMays\tGiants\tgold-glove\tCF"});
  EXPECT_EQ(linesBeginning(list, "1960\t").size(), 18u);
}

// The career rows of the cards: Cobb's 4,191 hits and .367 of the record books (his 1910
// line corrected to the official 196 in 509), Walter Johnson's 417 wins and 110 shutouts.
TEST(KnownAnswers, CareerTotalsOfTheCards) {
  const std::string cobb = printedCard("Ty Cobb", OutputFormat::Tsv);
  const std::vector<std::string> cobbCareer = linesBeginning(cobb, "cobbty01\tTy\tCobb\tcareer");
  ASSERT_EQ(cobbCareer.size(), 1u) << cobb;
  EXPECT_NE(cobbCareer[0].find("\t4191\t724\t295\t117\t"), std::string::npos) << cobbCareer[0];
  EXPECT_NE(cobbCareer[0].find("\t.367\t.512\t"), std::string::npos) << cobbCareer[0];
  EXPECT_EQ(linesBeginning(cobb,
                           "cobbty01\tTy\tCobb\tclub\t1910\tAL\tDET\tDetroit\tTigers\t140\t509"
                           "\t106\t196\t")
                .size(),
            1u);

  const std::string johnson = printedCard("Walter Johnson", OutputFormat::Text);
  const std::vector<std::string> career = linesBeginning(johnson, "CAREER");
  ASSERT_EQ(career.size(), 2u) << johnson;  // batting, then pitching
  std::istringstream pitching(career[1]);
  std::vector<std::string> figures{std::istream_iterator<std::string>(pitching), {}};
  // CAREER G GS CG W L PCT IP SO BB ShO ERA
  ASSERT_EQ(figures.size(), 12u) << career[1];
  EXPECT_EQ(figures[4], "417");
  EXPECT_EQ(figures[5], "279");
  EXPECT_EQ(figures[10], "110");
}

}  // namespace
}  // namespace qv
