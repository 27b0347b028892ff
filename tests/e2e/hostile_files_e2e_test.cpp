// Data files that are not what they should be, in the real program: a FIFO, a link that
// leads nowhere, a link to a device and a file past its size bound, each in the place of a
// text file and of an award file. Each ends on the failure screen at once, with exit
// status 1, creating nothing and reading next to nothing into memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "data/data_files.h"
#include "e2e/program_run.h"
#include "e2e/robustness_steps.h"
#include "support/pty/process_status.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

// Far below the gigabyte a file past its bound would take, far above the program's own.
constexpr long kSmallPeakKib = 64 * 1024;

struct HostileFile {
  const char* name;
  // Puts it at `path`; a link leads into `elsewhere`.
  std::function<void(const fs::path& path, const fs::path& elsewhere)> make;
};

const HostileFile kHostileFiles[] = {
    {"a FIFO",
     [](const fs::path& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"a link that leads nowhere",
     [](const fs::path& path, const fs::path& elsewhere) {
       fs::create_symlink(elsewhere / "target", path);
     }},
    {"a link to /dev/zero",
     [](const fs::path& path, const fs::path&) { fs::create_symlink("/dev/zero", path); }},
    {"a sparse gigabyte, past the size bound",
     [](const fs::path& path, const fs::path&) {
       { std::ofstream create(path); }
       fs::resize_file(path, std::uintmax_t{1} << 30);
     }},
};

struct Place {
  const char* name;
  std::string_view fileName;
  // From the start to the moment the file is read.
  std::function<bool(ProgramRun&)> reachTheRead;
};

const Place kPlaces[] = {
    {"the index, a text file read at start-up", data_file::kNameYearIndex.opened,
     [](ProgramRun&) { return true; }},
    {"the Hall of Fame, an award file read for its list", data_file::kHallOfFame.opened,
     [](ProgramRun& run) {
       if (!run.waitForText(25, kContinuePrompt))
         return false;
       run.type(" ");
       if (!run.waitForText(5, kMainCaption))
         return false;
       run.type("5");
       return true;
     }},
};

// Every name in `directory` with its kind: regular file, link, FIFO, directory.
std::map<std::string, fs::file_type> entriesOf(const fs::path& directory) {
  std::map<std::string, fs::file_type> entries;
  for (const auto& entry : fs::directory_iterator(directory))
    entries[entry.path().filename().string()] = entry.symlink_status().type();
  return entries;
}

TEST(HostileFilesE2e, EachEndsOnTheFailureScreenAtOnceCreatingNothing) {
  for (const Place& place : kPlaces) {
    for (const HostileFile& hostile : kHostileFiles) {
      SCOPED_TRACE(std::string(hostile.name) + " as " + place.name);
      SampleData data;
      TempDirectory elsewhere;
      TempDirectory workingDirectory;
      const std::string fileName(place.fileName);
      data.remove(fileName);
      hostile.make(data.path() / fileName, elsewhere.path());
      const auto before = entriesOf(data.path());
      RunOptions options;
      options.workingDirectory = workingDirectory.path().string();
      ProgramRun run(data.arguments(), options);
      ASSERT_TRUE(place.reachTheRead(run)) << run.screenText();
      ASSERT_TRUE(run.waitForText(20, kFailurePrompt, 1s)) << run.screenText();
      EXPECT_LT(pty::peakResidentKib(run.pid()), kSmallPeakKib);
      run.type(" ");
      EXPECT_EQ(run.waitForExit(), 1);
      EXPECT_EQ(entriesOf(data.path()), before);
      EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "a link's target was created";
      EXPECT_TRUE(fs::is_empty(workingDirectory.path()));
    }
  }
}

// A missing award file is the one file the program creates, empty; the message says so, and
// the next run finds it there, empty.
TEST(HostileFilesE2e, AMissingAwardFileIsCreatedEmptyAndSaidToBe) {
  SampleData data;
  const std::string fileName(data_file::kHallOfFame.opened);
  data.remove(fileName);
  for (const char* problem : {"missing: created empty", "length 0"}) {
    SCOPED_TRACE(problem);
    ProgramRun run(data.arguments());
    ASSERT_TRUE(kPlaces[1].reachTheRead(run)) << run.screenText();
    ASSERT_TRUE(run.waitForText(20, kFailurePrompt, 1s)) << run.screenText();
    run.type(" ");
    EXPECT_EQ(run.waitForExit(), 1);
    EXPECT_EQ(
        run.errorOutput().find("quorvandellist: data file " + fileName + ": " + problem + ";"), 0u)
        << run.errorOutput();
    ASSERT_TRUE(fs::is_regular_file(data.path() / fileName));
    EXPECT_EQ(fs::file_size(data.path() / fileName), 0u);
  }
}

}  // namespace
}  // namespace qv::testing
