// The program's exit statuses, as --help and the manual list them.
#pragma once

namespace qv {

constexpr int kExitQuit = 0;
constexpr int kExitFailure = 1;    // a data file could not be read, or the output written
constexpr int kExitUsage = 2;      // a refused command line, or no terminal it can drive
constexpr int kExitSoftware = 70;  // an internal error escaped

}  // namespace qv
