// The printed lists and search: every list under one name, the nearest names to a wrong
// one, data faults that name their file and change none, and bytes that are no text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "data_writing/honours_writer.h"
#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "printing/printing_fixture.h"
#include "support/award_records.h"
#include "support/sample_data.h"
#include "viewers/list_catalogue.h"

namespace qv {
namespace {

using testing::awardRecord;
using testing::SampleData;

// The screens' twenty lists, the results, leaders and games, and the honours file's five.
TEST(PrintableLists, EveryListOfTheMenusHasOneName) {
  const auto lists = printedListTable();
  std::set<std::string_view> names;
  std::set<std::string> titles;
  std::set<CatalogueList> awardLists;
  for (const PrintedListEntry& list : lists) {
    EXPECT_TRUE(names.insert(list.name).second) << list.name;
    const std::string title = printedListTitle(list);
    EXPECT_NE(title, list.name) << "no menu item shows " << list.name;
    EXPECT_TRUE(titles.insert(title).second) << title;
    if (list.source == ListSource::AwardList) {
      EXPECT_TRUE(awardLists.insert(list.catalogue).second) << list.name;
    }
    // A list of the honours file names its title itself, or through its category.
    EXPECT_EQ(list.title.empty() && list.category == nullptr, !comesFromHonours(list)) << list.name;
  }
  EXPECT_EQ(awardLists.size(), kCatalogueSize);
  // Every item of the menus that shows a list prints under one name of the table.
  std::size_t shown = 0;
  for (const BuiltInMenuItem& item : builtInMenuItems()) {
    const MenuAction kind = item.action.kind;
    if (kind != MenuAction::AwardList && kind != MenuAction::WorldSeriesResults &&
        kind != MenuAction::AllTimeLeaders && kind != MenuAction::PerfectGames)
      continue;
    ++shown;
    const PrintedListEntry* list = printedListOf(item.action);
    ASSERT_NE(list, nullptr) << item.label;
    EXPECT_FALSE(comesFromHonours(*list)) << item.label;
  }
  EXPECT_EQ(shown + std::count_if(lists.begin(), lists.end(), comesFromHonours), lists.size());
}

// Every row of a list holds the award the table gives the list, under the list's columns.
TEST(PrintableLists, EachListsRowsHoldItsAwardUnderItsColumns) {
  const testing::PrintingData data;
  for (const PrintedListEntry& list : printedListTable()) {
    SCOPED_TRACE(std::string(list.name));
    PrintJob job;
    job.list = &list;
    job.format = OutputFormat::Tsv;
    const PrintedTable table = printedTable(data.data(), job);
    EXPECT_EQ(table.columns, printedListColumns(list));
    EXPECT_FALSE(table.rows.empty());
    for (const PrintedRow& row : table.rows) {
      EXPECT_EQ(row.values.size(), table.columns.size());
      EXPECT_EQ(row.facts.award, list.award);
    }
  }
}

TEST(PrintableLists, AWrongNameIsAnsweredWithTheNearestNames) {
  struct Case {
    std::string name;
    std::vector<std::string> closest;
  };
  const Case cases[] = {
      {"al-mpv", {"al-mvp"}},
      {"AL-MVP", {"al-mvp"}},
      {"mvp", {"ws-mvp", "nl-mvp", "al-mvp"}},
      {"most", {"most-rbi", "most-home-runs"}},
      {"hall-fame", {"hall-of-fame"}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(findPrintedList(c.name)) << c.name;
    EXPECT_EQ(closestListNames(c.name), c.closest) << c.name;
  }
  EXPECT_FALSE(printedList(SampleData().data(), "al-mpv", OutputFormat::Text));
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> filesOf(const SampleData& data) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    files[name].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// An honours file whole but for the one row of its one part: `row` in a part of `section`.
std::string honoursOfOneRow(const std::string& section, const std::string& key,
                            const std::string& row) {
  return framedHonoursFile({{section, key, row + "\n", 1}}, "# honours.tsv");
}

TEST(PrintedLists, ADataFaultNamesTheFileAndChangesNone) {
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: the file is missing
    const char* list;                  // nullptr: the search
    const char* fault;
  };
  // A leader row without its last field, the figure.
  const std::string lemon = "leader\twins\t1950\tA\tLemon\tBob\tIndians\tlemonbo01";
  const auto wins = [](const std::string& row) { return honoursOfOneRow("leader", "wins", row); };
  const Case cases[] = {
      {"X004.DAT", std::nullopt, "al-mvp", "cannot be opened: missing"},
      {"X012.dat", "", "ws-mvp", "length 0"},
      {"X011.dat", "1903,Boston", "world-series", "a field is due at the end of the file"},
      {"X008.dat", std::nullopt, "leaders", "cannot be opened: missing"},
      {"X013.dat", "1904,Young,Cy", "perfect-games", "a field is due at the end of the file"},
      {"ball.IDX", std::nullopt, nullptr, "cannot be opened: missing"},
      {"X009.dat", "", nullptr, "length 0"},
      {"honours.tsv", std::nullopt, "al-wins", "cannot be opened: missing"},
      {"honours.tsv", std::nullopt, nullptr, "cannot be opened: missing"},
      // The rows of the parts a command reads, in a file that is whole.
      {"honours.tsv", honoursOfOneRow("team", "", "team\tx"), "pennant-winners",
       "line 3: no section is called 'team'"},
      {"honours.tsv", wins(lemon), "al-wins", "line 4: a leader row has 8 fields, not 7"},
      {"honours.tsv", wins(lemon + "\t23\t23"), "al-wins",
       "line 4: a leader row has 8 fields, not 9"},
      {"honours.tsv", honoursOfOneRow("player", "", "player\tx01\tA\tB\tC"), nullptr,
       "line 4: a player row has 3 fields, not 4"},
      {"honours.tsv", wins(lemon + "\x1b]0;\x07\t23"), "al-wins", "line 4: a control character"},
      {"honours.tsv", wins(lemon + "\t23\r"), "al-wins", "line 4: a control character"},
      {"honours.tsv",
       wins(lemon + "\xc2\x9b"
                    "2J\t23"),
       "al-wins", "line 4: a control character"},
      {"honours.tsv", honoursOfOneRow("player", "", "player\tx01\tM\xfcller\tB"), nullptr,
       "line 4: not UTF-8"},
      {"honours.tsv", honoursOfOneRow("player", "", "player\tx01\t\xed\xa0\x80\tB"), nullptr,
       "line 4: not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const testing::PrintingData data;
    if (c.bytes)
      data.write(c.file, *c.bytes);
    else
      data.remove(c.file);
    const auto before = filesOf(data);
    try {
      if (c.list)
        printedList(data.data(), c.list, OutputFormat::Text);
      else
        printedSearch(data.data(), "ruth", OutputFormat::Text);
      ADD_FAILURE() << "no fault";
    } catch (const DataFileFailure& failure) {
      EXPECT_EQ(std::string(failure.what()), (data.path() / c.file).string() + ": " + c.fault);
    }
    EXPECT_EQ(filesOf(data), before);
  }
}

TEST(PrintedSearch, NoMatchPrintsNothing) {
  const testing::PrintingData data;
  EXPECT_FALSE(printedSearch(data.data(), "zz", OutputFormat::Text));
  EXPECT_FALSE(printedSearch(data.data(), "19600", OutputFormat::Tsv));
}

// Bytes of the data files that are no text show as their code page 437 glyphs, and a
// query in UTF-8 finds a name in code page 437 as the keys typed on the screen do.
TEST(PrintedLists, BytesThatAreNoTextShowAsTheirGlyphs) {
  const testing::PrintingData data;
  const std::string name = "M\x81ller\x07";  // ü, then the bell's picture •
  data.write("X004.DAT", awardRecord("1950", name, "\x01", 'A', "Bos\t", 'M', ""));
  data.write("X009.dat", awardRecord("1950", name, "\x01", 'A', "Bos\t", 'M', ""));
  data.write("ball.IDX", "1950,M\x9aLLER\r\n");  // MÜLLER
  const std::string expected = "Müller•";
  for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Tsv}) {
    const std::string list = printedList(data.data(), "al-mvp", format).value();
    const std::string found = printedSearch(data.data(), "MÜL", format).value();
    for (const std::string& printed : {list, found}) {
      EXPECT_NE(printed.find(expected), std::string::npos) << printed;
      EXPECT_NE(printed.find("☺"), std::string::npos) << printed;
      EXPECT_NE(printed.find("Bos○"), std::string::npos) << printed;
      const char allowed = format == OutputFormat::Tsv ? '\t' : '\n';
      EXPECT_TRUE(std::none_of(printed.begin(), printed.end(), [allowed](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != allowed;
      })) << printed;
    }
  }
}

// What a data file may hold that the machine formats must quote or escape: a double quote
// and a comma in CSV, a double quote and a backslash in JSON.
TEST(PrintedLists, QuotesCommasAndBackslashesOfTheDataAreQuotedOrEscaped) {
  const testing::PrintingData data;
  data.write("X004.DAT", awardRecord("1950", "Say \"Hey\"", "Ba\\ck,s", 'A', "Reds", 'M', ""));
  const std::string csv = printedList(data.data(), "al-mvp", OutputFormat::Csv).value();
  EXPECT_NE(csv.find(",\"Ba\\ck,s\",\"Say \"\"Hey\"\"\","), std::string::npos) << csv;
  const std::string json = printedList(data.data(), "al-mvp", OutputFormat::Json).value();
  EXPECT_NE(json.find("\"first_name\":\"Ba\\\\ck,s\",\"last_name\":\"Say \\\"Hey\\\"\","),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace qv
