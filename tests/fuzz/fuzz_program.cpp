// Fuzz target: the whole program, from the welcome screen to its end, on a terminal whose
// keys are the input. The first five bytes choose the data: the bundled files intact, or
// one of them damaged; and whether the terminal sends UTF-8. The rest is what is typed
// (see program_terminal.h). After every key the screen, the session's state, the data
// directory and the descriptors are checked; once the input is spent, each screen's way out
// must end the program within a few keys, with the intact data never on the failure screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "damaged_data.h"
#include "fuzz_check.h"
#include "program_checks.h"
#include "program_terminal.h"
#include "shell/exit_status.h"
#include "shell/program.h"

using namespace qv::fuzzing;

namespace {
constexpr std::size_t kHeaderLength = 5;

WorkingData& workingData() {
  static WorkingData data(QUORVANDELLIST_FUZZ_BUNDLED_DATA);
  return data;
}

struct Outcome {
  std::optional<int> status;       // what runProgram returned
  std::optional<int> interrupted;  // or the exit status it was interrupted with
  bool failed = false;             // whether it ended on the failure screen
  qv::CellGrid lastScreen{};
};

Outcome runOnce(std::string_view keys, bool utf8) {
  Outcome outcome;
  const std::filesystem::path& directory = workingData().directory();
  std::unique_ptr<qv::Session> session;
  ProgramTerminal terminal(keys, utf8, [&session, &directory](CheckPoint point) {
    if (!session)
      return;
    checkSession(*session);
    // Looked at while the program waits: what it holds open then (the master award file of
    // the search) is open for reading only.
    if (point == CheckPoint::Waiting)
      checkNothingOpenForWriting(directory);
  });
  qv::TextConsole console(terminal);
  session = std::make_unique<qv::Session>(console, qv::DataDirectory{directory});
  try {
    outcome.status = qv::runProgram(*session);
  } catch (const qv::ProgramInterrupted& interrupted) {
    outcome.interrupted = interrupted.exitStatus;
  }
  outcome.failed = session->failure.has_value();
  outcome.lastScreen = terminal.shown();
  checkGrid(outcome.lastScreen);
  return outcome;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderLength)
    return 0;
  const bool damaged = (data[0] & 0x80) != 0;
  const bool utf8 = (data[0] & 1) != 0;
  WorkingData& files = workingData();
  if (damaged) {
    files.damage(data[1] % 16, static_cast<Damage>(data[2] % kDamageKinds), data[3], data[4]);
  } else {
    files.restore();
  }
  const DirectorySnapshot before = snapshotOf(files.directory());
  const int descriptors = openDescriptorCount();

  const Outcome outcome = runOnce(
      std::string_view(reinterpret_cast<const char*>(data) + kHeaderLength, size - kHeaderLength),
      utf8);

  require(openDescriptorCount() == descriptors, "every file opened is closed again");
  checkOnlyMissingAwardFilesCreated(files.directory(), before, snapshotOf(files.directory()));
  if (outcome.status) {
    require(*outcome.status == (outcome.failed ? qv::kExitFailure : qv::kExitQuit),
            "the exit status tells the failure screen from the farewell");
    require(outcome.lastScreen == qv::CellGrid{},
            "the program leaves the screen cleared to white on black");
  }
  require(damaged || !outcome.failed, "the bundled data never leads to the failure screen");
  return 0;
}
