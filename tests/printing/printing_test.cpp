// The printed lists and search: every list under one name, the nearest names to a wrong
// one, data faults that name their file and change none, and bytes that are no text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "printing/list_names.h"
#include "printing/printed_lists.h"
#include "printing/printed_search.h"
#include "support/award_records.h"
#include "support/sample_data.h"

namespace qv {
namespace {

using testing::awardRecord;
using testing::SampleData;

TEST(PrintableLists, EveryListOfTheMenusHasOneName) {
  const std::vector<PrintableList> lists = printableLists();
  ASSERT_EQ(lists.size(), 23u);  // the twenty award lists, the results, leaders and games
  std::set<std::string_view> names;
  std::set<CatalogueList> awardLists;
  for (const PrintableList& list : lists) {
    EXPECT_TRUE(names.insert(list.name).second) << list.name;
    EXPECT_FALSE(list.title.empty()) << list.name;
    if (list.shows.kind == MenuAction::AwardList)
      awardLists.insert(list.shows.list);
  }
  EXPECT_EQ(awardLists.size(), 20u);
}

TEST(PrintableLists, AWrongNameIsAnsweredWithTheNearestNames) {
  struct Case {
    std::string name;
    std::vector<std::string_view> closest;
  };
  const Case cases[] = {
      {"al-mpv", {"al-mvp"}},
      {"AL-MVP", {"al-mvp"}},
      {"mvp", {"ws-mvp", "nl-mvp", "al-mvp"}},
      {"most", {"most-rbi", "most-home-runs"}},
      {"hall-fame", {"hall-of-fame"}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(findPrintableList(c.name)) << c.name;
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

TEST(PrintedLists, ADataFaultNamesTheFileAndChangesNone) {
  struct Case {
    const char* file;
    const char* bytes;  // nullptr: the file is missing
    const char* list;   // nullptr: the search
    const char* fault;
  };
  const Case cases[] = {
      {"X004.DAT", nullptr, "al-mvp", "cannot be opened"},
      {"X012.dat", "", "ws-mvp", "length 0"},
      {"X011.dat", "1903,Boston", "world-series", "a field is due at the end of the file"},
      {"X008.dat", nullptr, "leaders", "cannot be opened"},
      {"X013.dat", "1904,Young,Cy", "perfect-games", "a field is due at the end of the file"},
      {"ball.IDX", nullptr, nullptr, "cannot be opened"},
      {"X009.dat", "", nullptr, "length 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const SampleData data;
    if (c.bytes)
      data.write(c.file, c.bytes);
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
  EXPECT_FALSE(printedSearch(SampleData().data(), "zz", OutputFormat::Text));
  EXPECT_FALSE(printedSearch(SampleData().data(), "19600", OutputFormat::Tsv));
}

// Bytes of the data files that are no text show as their code page 437 glyphs, and a
// query in UTF-8 finds a name in code page 437 as the keys typed on the screen do.
TEST(PrintedLists, BytesThatAreNoTextShowAsTheirGlyphs) {
  const SampleData data;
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

}  // namespace
}  // namespace qv
