// A session over a scripted terminal and a temporary data directory, for screen tests.
#pragma once

#include <filesystem>
#include <string>

#include "session/session.h"
#include "support/scripted_terminal.h"

namespace qv::testing {

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the file `name` in the directory.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Everything a screen needs: terminal, console in text mode, data directory, session.
struct TestSession {
  TestSession();

  ScriptedTerminal terminal;
  TextConsole console{terminal};
  TempDirectory directory;
  Session session{console, DataDirectory{directory.path()}};
};

}  // namespace qv::testing
