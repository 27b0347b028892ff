// The loading line in the real terminal, read from the screen as it stood while the index
// was read: everything the program wrote before the continue prompt.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/program_run.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

TEST(LoadingE2e, TheLoadingLineBlinksUntilTheIndexIsRead) {
  SampleData data;
  ProgramRun run(data.arguments());
  ASSERT_TRUE(run.waitForText(25, "Press any key to continue.")) << run.screenText();
  const std::string_view output = run.output();
  const std::size_t prompt = output.find("Press any key");
  ASSERT_NE(prompt, std::string_view::npos);
  // The index is read between the screen with the loading line and the prompt; no data
  // file can hold the program there (a FIFO is a damaged file), so that screen is replayed.
  const pty::ReplayedScreen loading(25, 80, output.substr(0, prompt));
  for (int column = 1; column <= 80; ++column) {
    const TerminalCell cell = loading.cell(25, column);
    EXPECT_EQ(cell.foreground, 15) << column;
    EXPECT_EQ(cell.background, 4) << column;
    EXPECT_EQ(cell.blink, column >= 24 && column < 24 + 34) << column;
  }
  EXPECT_EQ(loading.text(25, 24, 34), " Loading Data........Please wait. ");
  EXPECT_NE(loading.text(10, 1, 80).find("Version 2.00"), std::string::npos);

  EXPECT_FALSE(run.cell(25, 1).blink);
  EXPECT_FALSE(run.cell(25, 30).blink);
}

}  // namespace
}  // namespace qv::testing
