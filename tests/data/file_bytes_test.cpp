// Reading a data file whole: from its first byte whatever the descriptor's offset, in full
// past the length it had when examined, and never past its bound.
#include "data/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "data/data_file_failure.h"
#include "support/test_session.h"

namespace qv {
namespace {

std::string bytesOfLength(std::size_t length) {
  std::string bytes;
  for (std::size_t k = 0; k < length; ++k) bytes.push_back(static_cast<char>('a' + k % 26));
  return bytes;
}

TEST(ReadWholeFile, ReadsFromTheFirstByteAndLeavesTheOffsetAlone) {
  testing::TempDirectory directory;
  const std::string contents = bytesOfLength(5000);
  directory.write("X001.DAT", contents);
  const OwnedDescriptor file(::open((directory.path() / "X001.DAT").c_str(), O_RDONLY));
  ASSERT_GE(file.get(), 0);
  ASSERT_EQ(::lseek(file.get(), 1234, SEEK_SET), 1234);
  EXPECT_EQ(readWholeFile(file.get(), 10000, "X001.DAT"), contents);
  EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 1234);
}

TEST(ReadWholeFile, ReadsEveryByteUpToTheBoundAndRefusesMore) {
  struct Case {
    std::size_t length;
    std::size_t bound;
    bool refused;
  };
  const Case cases[] = {{0, 100, false}, {100, 100, false}, {101, 100, true}, {9000, 9000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    testing::TempDirectory directory;
    const std::string contents = bytesOfLength(c.length);
    directory.write("ball.IDX", contents);
    const OwnedDescriptor file(::open((directory.path() / "ball.IDX").c_str(), O_RDONLY));
    ASSERT_GE(file.get(), 0);
    if (c.refused) {
      EXPECT_THROW(readWholeFile(file.get(), c.bound, "ball.IDX"), DataFileFailure);
    } else {
      EXPECT_EQ(readWholeFile(file.get(), c.bound, "ball.IDX"), contents);
    }
  }
}

// A file can hold more than its length said when it was examined (it grew meanwhile, or,
// as here, it is one whose length the kernel gives as 0): it is read on to its end.
TEST(ReadWholeFile, ReadsOnPastTheLengthItWasGiven) {
  const OwnedDescriptor file(::open("/proc/self/cmdline", O_RDONLY));
  ASSERT_GE(file.get(), 0);
  std::string expected;
  char chunk[64];
  for (ssize_t got; (got = ::read(file.get(), chunk, sizeof chunk)) > 0;)
    expected.append(chunk, static_cast<std::size_t>(got));
  ASSERT_GT(expected.size(), 2u);
  EXPECT_EQ(readWholeFile(file.get(), 100000, "cmdline"), expected);
  EXPECT_THROW(readWholeFile(file.get(), expected.size() - 1, "cmdline"), DataFileFailure);
}

}  // namespace
}  // namespace qv
