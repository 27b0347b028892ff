// The line on standard error after the failure screen: file, places and --data-dir.
#include "shell/failure_message.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FailureMessage, NamesTheFileThePlacesAndTheOption) {
  struct Case {
    const char* what;
    DataFileFailure failure;
    FoundDataDirectory data;
    std::string expected;
  };
  const std::string option = "; name their directory with --data-dir DIR";
  const Case cases[] = {
      {"the directory given or found",
       {"X003.DAT", "length 0"},
       {"/data", true, {}},
       "data file X003.DAT: length 0; the data files were read from /data" + option},
      {"nothing found: every place looked in",
       {"ball.IDX", "cannot be opened"},
       {"/here", false, {"/here", "/usr/share/quorvandellist", "/usr/bin/data"}},
       "data file ball.IDX: cannot be opened; the data files were looked for in /here, "
       "/usr/share/quorvandellist and /usr/bin/data" +
           option},
      {"an executable whose place is unknown: the current directory alone",
       {"ball.IDX", "cannot be opened"},
       {"/here", false, {"/here"}},
       "data file ball.IDX: cannot be opened; the data files were looked for in /here" + option},
      {"no file to name",
       {"", "out of memory"},
       {"/data", true, {}},
       "out of memory; the data files were read from /data" + option},
      {"the current directory passed over, the data read from the installation",
       {"X003.DAT", "length 0"},
       {"/usr/share/quorvandellist",
        true,
        {"/tmp", "/usr/share/quorvandellist"},
        PassedOver{"/tmp", "others than its owner may write to it"}},
       "data file X003.DAT: length 0; the data files were read from /usr/share/quorvandellist; "
       "/tmp holds BAll.IDX but was passed over, as others than its owner may write to it" +
           option},
      {"the current directory passed over, nothing found",
       {"ball.IDX", "cannot be opened"},
       {"/srv/x",
        false,
        {"/srv/x", "/usr/share/q"},
        PassedOver{"/srv/x", "it belongs to another user"}},
       "data file ball.IDX: cannot be opened; the data files were looked for in /srv/x and "
       "/usr/share/q; /srv/x holds BAll.IDX but was passed over, as it belongs to another user" +
           option},
      {"a directory name that could drive the terminal",
       {"X011.dat", "cannot be opened"},
       {"/d\x1b[2J", true, {}},
       "data file X011.dat: cannot be opened; the data files were read from /d\\033[2J" + option},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dataFailureMessage(c.failure, c.data), c.expected) << c.what;
}

}  // namespace
}  // namespace qv
