// The loading line in the real terminal, held on screen by an index that arrives slowly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "e2e/program_run.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

TEST(LoadingE2e, TheLoadingLineBlinksUntilTheIndexIsRead) {
  SampleData data;
  const std::string index = data.path() / "ball.IDX";
  std::string entries;
  {
    std::ifstream in(index, std::ios::binary);
    entries.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  data.remove("ball.IDX");
  ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);  // reading it waits for the test to write

  ProgramRun run(data.arguments());
  ASSERT_TRUE(run.waitForText(25, " Loading Data........Please wait. ")) << run.screenText();
  for (int column = 1; column <= 80; ++column) {
    const TerminalCell cell = run.cell(25, column);
    EXPECT_EQ(cell.foreground, 15) << column;
    EXPECT_EQ(cell.background, 4) << column;
    EXPECT_EQ(cell.blink, column >= 24 && column < 24 + 34) << column;
  }
  EXPECT_EQ(run.text(25, 24, 34), " Loading Data........Please wait. ");
  EXPECT_NE(run.rowText(10).find("Version 2.00"), std::string::npos);

  int writer = -1;
  ASSERT_TRUE(run.waitUntil([&] {
    writer = ::open(index.c_str(), O_WRONLY | O_NONBLOCK);
    return writer >= 0;
  }));
  ASSERT_EQ(::write(writer, entries.data(), entries.size()), static_cast<ssize_t>(entries.size()));
  ::close(writer);
  ASSERT_TRUE(run.waitForText(25, "Press any key to continue.")) << run.screenText();
  EXPECT_FALSE(run.cell(25, 1).blink);
  EXPECT_FALSE(run.cell(25, 30).blink);
}

}  // namespace
}  // namespace qv::testing
