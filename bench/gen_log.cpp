// Deterministic generator of a large log-like text file for the benchmarks:
//   gen_log <megabytes> > file
// Each line: date, time, level, host, request path, status, bytes, milliseconds, user agent word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Writes made-up log lines to standard output until their total size reaches the requested
// megabytes. Random fields all draw from this one shared state, so an added or removed draw
// changes the values after it. The seed must be nonzero, since shifts and xors would leave zero at
// zero.
uint64_t state = 0x9E3779B97F4A7C15ull;
uint64_t Next() {  // xorshift64*: same sequence on every machine
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 2685821657736338717ull;
}

// INFO fills three of six slots, so about half the lines carry it.
const char* kLevels[] = {"INFO", "INFO", "INFO", "WARN", "ERROR", "DEBUG"};
const char* kHosts[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"};
const char* kPaths[] = {"/index.html", "/api/v1/users", "/api/v1/orders", "/static/app.js",
                        "/login", "/logout", "/search", "/images/logo.png"};
const char* kAgents[] = {"curl", "firefox", "chrome", "safari", "wget", "bot"};

// Taking the array by reference lets N follow its length when a list grows.
template <size_t N>
const char* Pick(const char* (&a)[N]) {
  return a[Next() % N];
}

}  // namespace

int main(int argc, char** argv) {
  long megabytes = argc > 1 ? std::atol(argv[1]) : 100;
  uint64_t limit = static_cast<uint64_t>(megabytes) * 1024 * 1024;
  uint64_t written = 0;
  std::string line;
  char buf[512];
  uint64_t second = 0;
  // Tested before each line, so the last one is written whole and may pass the limit.
  while (written < limit) {
    second += Next() % 3;
    // Days stay within 1 to 28, valid in every month; second 90061 gives 2026-01-02 01:01:01.
    int n = std::snprintf(buf, sizeof buf, "2026-%02d-%02d %02d:%02d:%02d %s %s %s %d %d %d.%03d %s\n",
                          static_cast<int>(1 + (second / 2592000) % 12),
                          static_cast<int>(1 + (second / 86400) % 28),
                          static_cast<int>((second / 3600) % 24), static_cast<int>((second / 60) % 60),
                          static_cast<int>(second % 60), Pick(kLevels), Pick(kHosts), Pick(kPaths),
                          static_cast<int>(Next() % 5 == 0 ? 404 : 200),
                          static_cast<int>(Next() % 50000), static_cast<int>(Next() % 2000),
                          static_cast<int>(Next() % 1000), Pick(kAgents));
    std::fwrite(buf, 1, static_cast<size_t>(n), stdout);
    written += static_cast<uint64_t>(n);
  }
  return 0;
}
