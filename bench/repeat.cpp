// Runs a command a given number of times, one after the other, for timing what a single run is
// too short to time (the start-up of an interpreter):
//   repeat COUNT command [argument...]
// Standard streams are passed through. The exit status is 0 when every run exited with 0, else
// the status of the first run that did not (the remaining runs are not started).
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3 || std::atol(argv[1]) <= 0) {
    std::fputs("usage: repeat COUNT command [argument...]\n", stderr);
    return 2;
  }
  long count = std::atol(argv[1]);
  for (long i = 0; i < count; i++) {
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ);
    if (rc != 0) {
      std::fprintf(stderr, "repeat: cannot run %s: %s\n", argv[2], std::strerror(rc));
      return 127;
    }
    int status;
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) {
        std::perror("repeat: waitpid");
        return 1;
      }
    }
    if (!WIFEXITED(status)) return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (WEXITSTATUS(status) != 0) return WEXITSTATUS(status);
  }
  return 0;
}
