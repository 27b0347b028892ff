// The programs a user would otherwise reach for, run on the same pseudo-terminal as the
// program: a pager showing a one-screen text file and a dialog box with an eight-item menu.
#pragma once

#include <filesystem>
#include <vector>

#include "bench/pty_scenarios.h"

namespace qv::bench {

// `less` on a one-screen text file written into `scratch`, and `dialog --menu` with the
// Main menu's eight items (or `whiptail`, which takes the same arguments, where dialog is
// not installed). A peer that is not on PATH comes back with an empty `program`.
std::vector<Peer> standardPeers(const std::filesystem::path& scratch);

}  // namespace qv::bench
