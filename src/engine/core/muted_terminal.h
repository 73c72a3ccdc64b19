#pragma once

#include <fcntl.h>
#include <unistd.h>

/// While this lives, what is written to the error stream goes nowhere. The system's libraries print a screenful while
/// they look for a device that is not there; the game says it in one line.
class MutedTerminal {
 public:
  MutedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedTerminal(const MutedTerminal&) = delete;
  MutedTerminal& operator=(const MutedTerminal&) = delete;
  ~MutedTerminal() {
    if (terminal < 0) return;
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }

 private:
  const int terminal = dup(STDERR_FILENO);
};
