// Deterministic generator of the benchmark inputs: the same bytes on every machine, so that the
// outputs of the interpreters can be compared and timings from different days stay comparable.
//
//   gen_data log MEGABYTES        log lines: date, time, level, host, path, status, bytes, ms,
//   agent gen_data side MEGABYTES       one region word per line of the log of that size (for a
//   join) gen_data words MEGABYTES      prose-like lines of 1 to 12 words from a 20000-word
//   vocabulary gen_data keys MEGABYTES       one key per line, about 50000 distinct ones, most of
//   them repeated often gen_data arecords COUNT LENGTH   COUNT lines of LENGTH letters a
//
// Everything goes to standard output; the exit status is non-zero when a write fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Rng {  // xorshift64*: the same sequence on every machine
  uint64_t state;
  uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ull;
  }
};

const char* kLevels[] = {"INFO", "INFO", "INFO", "WARN", "ERROR", "DEBUG"};
const char* kHosts[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"};
const char* kPaths[] = {"/index.html", "/api/v1/users", "/api/v1/orders", "/static/app.js",
                        "/login",      "/logout",       "/search",        "/images/logo.png"};
const char* kAgents[] = {"curl", "firefox", "chrome", "safari", "wget", "bot"};
const char* kRegions[] = {"north", "south", "east", "west", "central", "islands"};

template <size_t N>
const char* pick(Rng& rng, const char* (&a)[N]) {
  return a[rng.next() % N];
}

bool put(const char* text, size_t n) {
  return std::fwrite(text, 1, n, stdout) == n;
}

// One log line per call into buf; the same sequence as the log the suite has always used.
struct LogLines {
  Rng rng{0x9E3779B97F4A7C15ull};
  uint64_t second = 0;
  int line(char* buf, size_t size) {
    second += rng.next() % 3;
    const char* level = pick(rng, kLevels);
    const char* host = pick(rng, kHosts);
    const char* path = pick(rng, kPaths);
    int status = rng.next() % 5 == 0 ? 404 : 200;
    int bytes = static_cast<int>(rng.next() % 50000);
    int ms = static_cast<int>(rng.next() % 2000);
    int frac = static_cast<int>(rng.next() % 1000);
    const char* agent = pick(rng, kAgents);
    return std::snprintf(
        buf, size, "2026-%02d-%02d %02d:%02d:%02d %s %s %s %d %d %d.%03d %s\n",
        static_cast<int>(1 + (second / 2592000) % 12), static_cast<int>(1 + (second / 86400) % 28),
        static_cast<int>((second / 3600) % 24), static_cast<int>((second / 60) % 60),
        static_cast<int>(second % 60), level, host, path, status, bytes, ms, frac, agent);
  }
};

// Word i of the vocabulary: its base-20 digits spelled as two-letter syllables (so distinct
// indices give distinct words).
std::string word(uint64_t i) {
  static const char* kSyllables[] = {"ka", "lo", "mi", "ne", "ru", "ta", "si", "po", "ve", "da",
                                     "an", "el", "or", "ul", "is", "be", "go", "fa", "zu", "we"};
  std::string w;
  do {
    w.insert(0, kSyllables[i % 20]);
    i /= 20;
  } while (i != 0);
  return w;
}

// An index below n, skewed towards small ones (the product of two uniform draws), so that a few
// words are frequent and most are rare, as in text.
uint64_t skewed(Rng& rng, uint64_t n) {
  return (rng.next() % n) * (rng.next() % n) / n;
}

int usage() {
  std::fputs("usage: gen_data log|side|words|keys MEGABYTES | gen_data arecords COUNT LENGTH\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::string kind = argv[1];
  long amount = std::atol(argv[2]);
  if (amount <= 0) return usage();
  uint64_t limit = static_cast<uint64_t>(amount) * 1024 * 1024;
  uint64_t written = 0;
  char buf[512];
  bool ok = true;
  if (kind == "log" || kind == "side") {
    LogLines log;
    Rng side{0x2545F4914F6CDD1Dull};
    while (ok && written < limit) {
      int n = log.line(buf, sizeof buf);
      written += static_cast<uint64_t>(n);
      if (kind == "log") {
        ok = put(buf, static_cast<size_t>(n));
      } else {
        const char* region = pick(side, kRegions);
        ok = put(region, std::strlen(region)) && put("\n", 1);
      }
    }
  } else if (kind == "words") {
    Rng rng{0xD1B54A32D192ED03ull};
    std::string line;
    while (ok && written < limit) {
      line.clear();
      int count = 1 + static_cast<int>(rng.next() % 12);
      for (int i = 0; i < count; i++) {
        if (i > 0) line += ' ';
        line += word(skewed(rng, 20000));
      }
      line += '\n';
      ok = put(line.data(), line.size());
      written += line.size();
    }
  } else if (kind == "keys") {
    Rng rng{0x8CB92BA72F3D8DD7ull};
    while (ok && written < limit) {
      int n = std::snprintf(buf, sizeof buf, "key%llu\n",
                            static_cast<unsigned long long>(skewed(rng, 50000)));
      ok = put(buf, static_cast<size_t>(n));
      written += static_cast<uint64_t>(n);
    }
  } else if (kind == "arecords") {
    if (argc < 4 || std::atol(argv[3]) <= 0) return usage();
    std::string line(static_cast<size_t>(std::atol(argv[3])), 'a');
    line += '\n';
    for (long i = 0; ok && i < amount; i++) ok = put(line.data(), line.size());
  } else {
    return usage();
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !ok) {
    std::perror("gen_data: write");
    return 1;
  }
  return 0;
}
