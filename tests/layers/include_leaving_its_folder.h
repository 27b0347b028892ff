// A header as a layer below the shell might write it, reaching the shell's folder through
// "..": the layers' include check must refuse it (tests/CMakeLists.txt).
#pragma once

#include <string>

#include "../shell/exit_status.h"
#include "data/data_files.h"
