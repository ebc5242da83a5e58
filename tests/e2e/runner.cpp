// End-to-end runner: executes the cases of one case file against the vorin binary, each in a
// fresh temporary folder, and reports every case whose output or status differs.
//
//   e2e_runner <vorin binary> <case file>...
//
// The case file format is described in tests/e2e/README.md.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Case {
  std::string name;
  int line = 0;
  bool hasProgram = false;
  std::string program;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> files;
  bool hasStdin = false;
  std::string stdinText;
  std::string stdoutText;
  std::string stderrText;
  int status = 0;
};

std::string JoinLines(const std::vector<std::string>& lines, bool exact) {
  size_t n = lines.size();
  if (!exact)
    while (n > 0 && lines[n - 1].empty()) --n;
  std::string out;
  for (size_t i = 0; i < n; ++i) out += lines[i] + "\n";
  return out;
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string Unescape(const std::string& s) {
  // Lets a case write bytes a text file cannot hold plainly: \r, \t, \xHH, \\ (only in sections
  // whose header carries the word `escaped`).
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    if (c == 'r') out += '\r';
    else if (c == 't') out += '\t';
    else if (c == 'n') out += '\n';
    else if (c == '\\') out += '\\';
    else if (c == 'x' && i + 2 < s.size() + 1) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += '\\';
      out += c;
    }
  }
  return out;
}

bool ParseCases(const std::string& path, std::vector<Case>& cases) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  int lineNo = 0;
  Case* current = nullptr;
  std::string section, sectionArg;
  bool exact = false, escaped = false, noeol = false;
  std::vector<std::string> body;
  auto flush = [&]() {
    if (!current || section.empty()) return;
    std::string text = JoinLines(body, exact);
    if (escaped) text = Unescape(text);
    if (noeol && !text.empty() && text.back() == '\n') text.pop_back();
    if (section == "program") {
      current->hasProgram = true;
      if (!text.empty() && text.back() == '\n') text.pop_back();
      current->program = text;
    } else if (section == "args") {
      size_t n = body.size();
      if (!exact)
        while (n > 0 && body[n - 1].empty()) --n;
      for (size_t i = 0; i < n; ++i) current->args.push_back(escaped ? Unescape(body[i]) : body[i]);
    } else if (section == "file") {
      current->files.emplace_back(sectionArg, text);
    } else if (section == "stdin") {
      current->hasStdin = true;
      current->stdinText = text;
    } else if (section == "stdout") {
      current->stdoutText = text;
    } else if (section == "stderr") {
      current->stderrText = text;
    } else if (section == "status") {
      current->status = std::atoi(text.c_str());
    }
    body.clear();
    section.clear();
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (StartsWith(line, "=== ")) {
      flush();
      cases.emplace_back();
      current = &cases.back();
      current->name = line.substr(4);
      current->line = lineNo;
      continue;
    }
    if (StartsWith(line, "--- ") && current) {
      flush();
      std::istringstream words(line.substr(4));
      words >> section;
      exact = escaped = noeol = false;
      sectionArg.clear();
      std::string w;
      while (words >> w) {
        if (w == "exact") exact = true;
        else if (w == "escaped") escaped = true;
        else if (w == "noeol") noeol = true;
        else sectionArg = w;
      }
      static const char* known[] = {"program", "args", "file", "stdin", "stdout", "stderr", "status"};
      bool ok = false;
      for (const char* k : known) ok = ok || section == k;
      if (!ok) {
        std::fprintf(stderr, "%s:%d: unknown section '%s'\n", path.c_str(), lineNo, section.c_str());
        return false;
      }
      continue;
    }
    if (!current) continue;  // commentary before the first case
    body.push_back(line);
  }
  flush();
  return true;
}

bool WriteFile(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Show(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n\n        ";
    else if (c == '\t') out += "\\t";
    else if (static_cast<unsigned char>(c) < 32 || c == 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", static_cast<unsigned char>(c));
      out += b;
    } else out += c;
  }
  return out;
}

void RemoveTree(const std::string& dir) {
  std::string cmd = "rm -rf '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir.c_str());
}

// Runs one case; returns an empty string when it passed, else what differed.
std::string RunCase(const std::string& binary, const Case& c) {
  char tmpl[] = "/tmp/vorin-e2e-XXXXXX";
  if (!mkdtemp(tmpl)) return "cannot make a temporary folder";
  std::string dir = tmpl;
  for (const auto& [name, text] : c.files) {
    std::string path = dir + "/" + name;
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
      std::string cmd = "mkdir -p '" + dir + "/" + name.substr(0, slash) + "'";
      if (std::system(cmd.c_str()) != 0) return "cannot make folder for " + name;
    }
    if (!WriteFile(path, text)) return "cannot write " + name;
  }
  WriteFile(dir + "/.stdin", c.stdinText);

  std::vector<std::string> argvStore = {"vorin"};
  if (c.hasProgram) argvStore.push_back(c.program);
  for (const auto& a : c.args) argvStore.push_back(a);
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string inPath = dir + "/.stdin", outPath = dir + "/.stdout", errPath = dir + "/.stderr";
  if (c.hasStdin) {
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid;
  int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    RemoveTree(dir);
    return std::string("cannot start the binary: ") + std::strerror(rc);
  }
  int status = 0;
  time_t deadline = std::time(nullptr) + 20;
  bool timedOut = false;
  while (true) {
    pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    if (std::time(nullptr) > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      timedOut = true;
      break;
    }
    usleep(2000);
  }
  std::string out = ReadFile(outPath), err = ReadFile(errPath);
  RemoveTree(dir);

  std::string diff;
  if (timedOut) return "timed out after 20 seconds";
  if (WIFSIGNALED(status)) diff += "  killed by signal " + std::to_string(WTERMSIG(status)) + "\n";
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != c.status)
    diff += "  status: expected " + std::to_string(c.status) + ", got " + std::to_string(code) + "\n";
  if (out != c.stdoutText)
    diff += "  stdout expected:\n        " + Show(c.stdoutText) + "\n  stdout got:\n        " + Show(out) + "\n";
  if (err != c.stderrText)
    diff += "  stderr expected:\n        " + Show(c.stderrText) + "\n  stderr got:\n        " + Show(err) + "\n";
  return diff;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: e2e_runner <vorin binary> <case file>...\n");
    return 2;
  }
  std::string binary = argv[1];
  int passed = 0, failed = 0;
  for (int i = 2; i < argc; ++i) {
    std::vector<Case> cases;
    if (!ParseCases(argv[i], cases)) return 2;
    for (const Case& c : cases) {
      std::string diff = RunCase(binary, c);
      if (diff.empty()) {
        ++passed;
      } else {
        ++failed;
        std::printf("FAIL %s:%d: %s\n%s", argv[i], c.line, c.name.c_str(), diff.c_str());
      }
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
