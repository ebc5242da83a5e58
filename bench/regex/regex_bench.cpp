// Micro-benchmark of SearchProgram: a large generated text searched line by line (as patterns
// run over records) for a literal, a class with '+', an alternation of five words and an
// anchored expression, each timed against plain memchr and byte-loop scans of the same text.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "regex/program.h"

using vorin::regex::CompileExpression;
using vorin::regex::IsAnchored;
using vorin::regex::ProgramPtr;
using vorin::regex::SearchProgram;

namespace {

// Log-like lines: words, numbers, punctuation; a few words rare enough to make matches sparse.
std::string MakeSubject(size_t bytes) {
  static const char* words[] = {"the",   "quick", "brown", "fox",    "jumps", "over",   "lazy",
                                "dog",   "GET",   "POST",  "/index", "user",  "status", "ok",
                                "alpha", "delta", "value", "server", "cache", "miss",   "hit"};
  const size_t nwords = sizeof words / sizeof words[0];
  std::string s;
  s.reserve(bytes + 128);
  uint64_t x = 88172645463325252ull;
  auto rnd = [&x]() {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  while (s.size() < bytes) {
    size_t n = 6 + rnd() % 10;
    for (size_t k = 0; k < n; ++k) {
      uint64_t r = rnd();
      if (r % 7 == 0) {
        s += std::to_string(r % 100000);
      } else if (r % 997 == 0) {
        s += "ERROR";
      } else {
        s += words[(r >> 8) % nwords];
      }
      s += (k + 1 < n) ? ' ' : '\n';
    }
  }
  return s;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

volatile size_t sink;  // every result lands here, so no measured work is dead code

template <typename F>
double Best(int runs, F f, size_t& result) {
  double best = 1e30;
  for (int k = 0; k < runs; ++k) {
    auto a = std::chrono::steady_clock::now();
    result = f();
    sink = sink + result;
    auto b = std::chrono::steady_clock::now();
    if (Seconds(a, b) < best) best = Seconds(a, b);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  size_t mb = argc > 1 ? static_cast<size_t>(std::atol(argv[1])) : 64;
  int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  std::string subject = MakeSubject(mb << 20);
  const char* s = subject.data();
  const size_t len = subject.size();

  size_t count = 0;
  // Baselines: memchr for a byte that never occurs (one pass at memory speed), and a byte loop
  // counting newlines (one compare per byte).
  volatile char absent = '\x01';  // unknown to the compiler, so the scan cannot be elided
  double memchrTime = Best(
      runs,
      [&] {
        const void* f = std::memchr(s, absent, len);
        return f ? static_cast<size_t>(static_cast<const char*>(f) - s) : len;
      },
      count);
  double loopTime = Best(
      runs,
      [&] {
        size_t n = 0;
        for (size_t i = 0; i < len; ++i) n += s[i] == '\n';
        return n;
      },
      count);
  size_t lines = count;

  std::printf("subject %.1f MB, %zu lines, best of %d runs\n", len / 1048576.0, lines, runs);
  std::printf("%-34s %9s %9s %10s %8s %8s\n", "search", "seconds", "MB/s", "matches", "/memchr",
              "/loop");
  std::printf("%-34s %9.4f %9.0f %10s %8.2f %8.2f\n", "memchr (absent byte)", memchrTime,
              len / 1048576.0 / memchrTime, "-", 1.0, memchrTime / loopTime);
  std::printf("%-34s %9.4f %9.0f %10zu %8.2f %8.2f\n", "byte loop (count newlines)", loopTime,
              len / 1048576.0 / loopTime, lines, loopTime / memchrTime, 1.0);

  double splitTime = Best(
      runs,
      [&] {
        size_t n = 0;
        const char* line = s;
        const char* end = s + len;
        while (line < end) {
          const char* nl = static_cast<const char*>(std::memchr(line, '\n', end - line));
          if (!nl) nl = end;
          n += static_cast<size_t>(nl - line) & 1;
          line = nl + 1;
        }
        return n;
      },
      count);
  std::printf("%-34s %9.4f %9.0f %10s %8.2f %8.2f\n", "line split only (memchr per line)",
              splitTime, len / 1048576.0 / splitTime, "-", splitTime / memchrTime,
              splitTime / loopTime);

  struct Pattern {
    const char* name;
    const char* text;
  } patterns[] = {
      {"literal /ERROR/", "ERROR"},
      {"class /[0-9]+/", "[0-9]+"},
      {"alternation /alpha|...|fox/", "alpha|bravo|charlie|delta|fox"},
      {"anchored /^GET/", "^GET"},
      {"literal, first match /ERROR/", "ERROR"},
  };
  int index = 0;
  for (const Pattern& p : patterns) {
    bool longest = index++ != 4;
    ProgramPtr prog = CompileExpression(p.text, nullptr);
    if (!prog) {
      std::printf("%s: does not compile\n", p.name);
      return 1;
    }
    bool anchored = IsAnchored(*prog);
    // Line by line, as a pattern runs over records: the line split is part of the work.
    double t = Best(
        runs,
        [&] {
          size_t matches = 0;
          const char* line = s;
          const char* end = s + len;
          while (line < end) {
            const char* nl = static_cast<const char*>(std::memchr(line, '\n', end - line));
            if (!nl) nl = end;
            if (SearchProgram(*prog, std::string_view(line, nl - line), longest, anchored, true)
                    .found())
              ++matches;
            line = nl + 1;
          }
          return matches;
        },
        count);
    std::printf("%-34s %9.4f %9.0f %10zu %8.2f %8.2f\n", p.name, t, len / 1048576.0 / t, count,
                t / memchrTime, t / loopTime);
  }
  return 0;
}
