// Reading program sources with read(2) in large blocks and cutting them into lines.
#include "frontend/program_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorin::frontend {

// Loads a program source whole, then cuts it into lines in one pass. ReadProgramSource gathers
// bytes until end of file and hands them to SplitProgramLines; empty input yields no lines.
std::vector<std::string> SplitProgramLines(std::string_view data) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < data.size()) {
    const void* nl = std::memchr(data.data() + pos, '\n', data.size() - pos);
    size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data.data()) : data.size();
    std::string& line = lines.emplace_back();
    if (nl) {
      size_t bodyEnd = end;
      // Only one carriage return goes: "a\r\r\n" becomes "a\r\n". The bodyEnd > pos test keeps an
      // empty line from looking at the byte before it.
      if (bodyEnd > pos && data[bodyEnd - 1] == '\r') --bodyEnd;
      line.reserve(bodyEnd - pos + 1);
      line.append(data.data() + pos, bodyEnd - pos);
      line += '\n';
      pos = end + 1;
    } else {
      line.assign(data.data() + pos, end - pos);
      pos = end;
    }
  }
  return lines;
}

std::vector<std::string> ReadProgramSource(values::ErrorReporter& reporter,
                                           const std::string& name) {
  bool isStdin = name == "-";
  int fd = isStdin ? 0 : values::openOrDie(reporter, name, O_RDONLY);
  std::string data;
  size_t used = 0;
  for (;;) {
    // Free room is topped up to 131072 bytes once below 65536, so read never gets length zero,
    // whose result 0 would pass for end of file.
    if (data.size() - used < 65536) data.resize(used + 65536 * 2);
    ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      // A directory or a failing device: running part of a program, or none, is never right.
      if (!isStdin) ::close(fd);
      reporter.fatal("File Read Error: " + (isStdin ? std::string("stdin") : name), 2);
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  // Cuts off the zero bytes resize added past the data, which would otherwise become program text.
  data.resize(used);
  if (!isStdin) ::close(fd);
  return SplitProgramLines(data);
}

}  // namespace vorin::frontend
