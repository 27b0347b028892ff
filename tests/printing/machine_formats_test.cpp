// Every list and --all in TSV, CSV and JSON, read back by Python's csv and json parsers
// (tests/printing/check_machine_formats.py): the same rows under the same columns, figures
// as numbers, null where empty. Skipped where python3 is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "printing/printing_fixture.h"
#include "support/column_types.h"
#include "support/test_session.h"

namespace qv {
namespace {

const std::string kChecker =
    std::string(QUORVANDELLIST_GOLDEN_DIR) + "/../printing/check_machine_formats.py";

TEST(MachineFormats, EveryListAndEveryAwardReadBackAlike) {
  if (std::system("python3 -c '' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3 is missing";
  const testing::PrintingData data;
  const testing::TempDirectory printed;
  for (const auto& [format, extension] :
       {std::pair{OutputFormat::Tsv, ".tsv"}, std::pair{OutputFormat::Csv, ".csv"},
        std::pair{OutputFormat::Json, ".json"}}) {
    for (const PrintedListEntry& list : printedListTable()) {
      PrintJob job;
      job.list = &list;
      job.format = format;
      printed.write(std::string(list.name) + extension, runPrintJob(data.data(), job).output);
    }
    PrintJob all;
    all.search.all = true;
    all.format = format;
    printed.write(std::string("all") + extension, runPrintJob(data.data(), all).output);
  }
  printed.write("column_types", testing::columnTypes());
  const std::string command = "python3 '" + kChecker + "' '" + printed.path().string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace qv
