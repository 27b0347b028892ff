// Data files that are not what they should be: FIFOs, devices, links that lead nowhere and
// files past their size bound, in the place of a text file and of an award file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/award_file.h"
#include "data/data_file_failure.h"
#include "data/text_field_reader.h"
#include "support/test_session.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Opening {
  const char* kind;
  std::string_view fileName;
  std::size_t sizeBound;
  std::function<void(const DataDirectory&)> open;
};

const Opening kOpenings[] = {
    {"text file", "ball.IDX", kTextFileSizeBound,
     [](const DataDirectory& data) { openTextFile(data, "ball.IDX"); }},
    {"award file", "X007.dat", kAwardFileSizeBound,
     [](const DataDirectory& data) {
       AwardFile file = openAwardFile(data, "X007.dat");
       checkRecordCount(file);
     }},
};

struct Hostile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// Each makes `path` what a data file must never be taken for.
const Hostile kHostileFiles[] = {
    {"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"a link that leads nowhere",
     [](const fs::path& path) {
       fs::create_symlink(path.parent_path() / "gone" / "target", path);
     }},
    {"a directory", [](const fs::path& path) { fs::create_directory(path); }},
};

TEST(HostileDataFile, IsADamagedFileAndNothingIsCreated) {
  for (const Opening& opening : kOpenings) {
    for (const Hostile& hostile : kHostileFiles) {
      SCOPED_TRACE(std::string(hostile.name) + " as a " + opening.kind);
      testing::TempDirectory directory;
      const fs::path path = directory.path() / std::string(opening.fileName);
      hostile.make(path);
      EXPECT_THROW(opening.open(DataDirectory{directory.path()}), DataFileFailure);
      EXPECT_FALSE(fs::exists(directory.path() / "gone"));
      EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()),
                1);
    }
  }
}

TEST(HostileDataFile, AFileOneBytePastItsBoundIsDamagedAndOneAtItIsRead) {
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.kind);
    testing::TempDirectory directory;
    const DataDirectory data{directory.path()};
    const std::string name(opening.fileName);
    directory.write(name, std::string(opening.sizeBound, ' '));
    EXPECT_NO_THROW(opening.open(data));
    directory.write(name, std::string(opening.sizeBound + 1, ' '));
    EXPECT_THROW(opening.open(data), DataFileFailure);
  }
}

TEST(HostileDataFile, ASparseGigabyteIsRefusedWithoutBeingRead) {
  testing::TempDirectory directory;
  const fs::path path = directory.path() / "ball.IDX";
  directory.write("ball.IDX", "");
  fs::resize_file(path, std::uintmax_t{1} << 30);
  try {
    openTextFile(DataDirectory{directory.path()}, "ball.IDX");
    ADD_FAILURE() << "the gigabyte was read";
  } catch (const DataFileFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("larger than"), std::string::npos) << failure.what();
  }
}

}  // namespace
}  // namespace qv
