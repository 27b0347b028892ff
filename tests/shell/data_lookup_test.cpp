// The data lookup order: the flag, the current directory, the installation, the build tree.
#include "shell/data_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The installation's data directory under "prefix" (share/quorvandellist by default).
const std::string kInstalled =
    (fs::path("prefix/bin") / QUORVANDELLIST_DATA_FROM_BIN).lexically_normal().string();

// A tree of directories, some holding an index file, under a fresh temporary root.
class LookupTree {
 public:
  LookupTree() : root_(fs::temp_directory_path() / ("qv-lookup-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const char* folder : {"work", "prefix/bin", kInstalled.c_str(), "build/data"})
      fs::create_directories(root_ / folder);
  }
  ~LookupTree() { fs::remove_all(root_); }

  void putIndex(const std::string& folder, const std::string& name = "BAll.IDX") {
    std::ofstream(root_ / folder / name) << "\"RUTH\",1927,12\r\n";
  }
  fs::path operator/(const std::string& folder) const { return root_ / folder; }

 private:
  fs::path root_;
};

TEST(DataLookup, TakesTheFirstPlaceThatHoldsTheIndex) {
  struct Case {
    const char* what;
    std::vector<std::string> indexIn;  // folders given an index file
    bool flag;                         // --data-dir "work/elsewhere"
    std::string executableIn;          // "prefix/bin", "build" or "" (unknown)
    std::string expected;              // the folder chosen
    bool found;
  };
  const std::vector<Case> cases = {
      {"the flag wins, even over an index here",
       {"work"},
       true,
       "prefix/bin",
       "work/elsewhere",
       true},
      {"the current directory with the index",
       {"work", kInstalled},
       false,
       "prefix/bin",
       "work",
       true},
      {"the installed data", {kInstalled}, false, "prefix/bin", kInstalled, true},
      {"the build tree's data", {"build/data"}, false, "build", "build/data", true},
      {"an executable whose place is unknown", {"build/data"}, false, "", "work", false},
      {"nothing anywhere: the current directory", {}, false, "prefix/bin", "work", false},
  };
  for (const Case& c : cases) {
    LookupTree tree;
    for (const std::string& folder : c.indexIn) tree.putIndex(folder);
    DataLookup lookup;
    if (c.flag)
      lookup.given = tree / "work/elsewhere";
    lookup.currentDirectory = tree / "work";
    if (!c.executableIn.empty())
      lookup.executableDirectory = tree / c.executableIn;
    const FoundDataDirectory found = findDataDirectory(lookup);
    EXPECT_EQ(found.directory.lexically_normal(), (tree / c.expected).lexically_normal()) << c.what;
    EXPECT_EQ(found.found, c.found) << c.what;
  }
}

TEST(DataLookup, MatchesTheIndexNameInAnyCaseAndSaysWhereItLooked) {
  LookupTree tree;
  tree.putIndex(kInstalled, "ball.idx");
  const FoundDataDirectory found =
      findDataDirectory({std::nullopt, tree / "work", tree / "prefix/bin"});
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.directory, tree / kInstalled);
  const std::vector<fs::path> searched = {tree / "work", tree / kInstalled,
                                          tree / "prefix/bin/data"};
  EXPECT_EQ(found.searched, searched);
}

TEST(DataLookup, ADirectoryNamedLikeTheIndexIsNoIndex) {
  LookupTree tree;
  fs::create_directories(tree / "work/BAll.IDX");
  EXPECT_FALSE(findDataDirectory({std::nullopt, tree / "work", {}}).found);
}

}  // namespace
}  // namespace qv
