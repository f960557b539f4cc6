// Runs a shell command as a player or a script would, for the tests of the
// executables: its output (stdout and stderr together) and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct CommandRun {
  int code = -1;  // 128 + the signal when one ended it
  std::string output;
};

inline CommandRun RunCommand(const std::string& line) {
  CommandRun run;
  const std::string command = line + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace testsupport
