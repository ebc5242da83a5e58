// Documentation checker: runs the shell examples of Markdown files against the vorin binary and
// reports every command whose output differs from the output the document shows.
//
//   doc_examples <vorin binary> <file.md>...
//
// Only fenced blocks whose info string is `console` are run; the format is described in
// tests/docs/README.md.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutSeconds = 60;

struct Command {
  int line = 0;       // line of the `$ ` that starts it
  std::string text;   // the shell text, continuation and here-document lines included
  std::string shown;  // the command as the document shows it, for reports
  std::string expected;
};

struct Block {
  int line = 0;  // line of the opening fence
  std::vector<Command> commands;
};

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A fence line: up to three blanks, then three or more backticks or tildes. Returns the fence
// length (0 when the line is no fence) and sets its character, indentation and info string.
size_t FenceOf(const std::string& line, char& ch, size_t& indent, std::string& info) {
  indent = 0;
  while (indent < line.size() && indent < 4 && line[indent] == ' ') ++indent;
  if (indent > 3 || indent >= line.size()) return 0;
  ch = line[indent];
  if (ch != '`' && ch != '~') return 0;
  size_t n = 0;
  while (indent + n < line.size() && line[indent + n] == ch) ++n;
  if (n < 3) return 0;
  info = Trim(line.substr(indent + n));
  if (ch == '`' && info.find('`') != std::string::npos) return 0;
  return n;
}

// The terminator words of the here-documents a shell line opens, in order: `<<WORD`, `<<'WORD'`,
// `<<"WORD"` and the `<<-` forms, outside quotes. `-` in front of a word is kept so that the
// terminator line may be indented with tabs.
std::vector<std::string> HereDocWords(const std::string& text) {
  std::vector<std::string> words;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote == '\'') {
      if (c == '\'') quote = 0;
      continue;
    }
    if (c == '\\') {
      ++i;
      continue;
    }
    if (quote == '"') {
      if (c == '"') quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if (c == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == '\n')) {
      while (i < text.size() && text[i] != '\n') ++i;  // a comment ends at the line's end
      continue;
    }
    if (c != '<' || i + 1 >= text.size() || text[i + 1] != '<') continue;
    if (i + 2 < text.size() && text[i + 2] == '<') {  // <<< is a here-string
      i += 2;
      continue;
    }
    size_t j = i + 2;
    bool dash = j < text.size() && text[j] == '-';
    if (dash) ++j;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
    std::string word;
    while (j < text.size()) {
      char w = text[j];
      if (w == '\'' || w == '"') {
        size_t close = text.find(w, j + 1);
        if (close == std::string::npos) break;
        word += text.substr(j + 1, close - j - 1);
        j = close + 1;
      } else if (w == '\\' && j + 1 < text.size()) {
        word += text[j + 1];
        j += 2;
      } else if (std::strchr(" \t\n;&|<>()", w) == nullptr) {
        word += w;
        ++j;
      } else {
        break;
      }
    }
    if (!word.empty()) words.push_back((dash ? "-" : "") + word);
    i = j - 1;
  }
  return words;
}

bool IsTerminator(const std::string& line, const std::string& word) {
  if (StartsWith(word, "-")) {
    size_t k = line.find_first_not_of('\t');
    return (k == std::string::npos ? std::string() : line.substr(k)) == word.substr(1);
  }
  return line == word;
}

// Reads the console blocks of one document. Returns false (after reporting) when the document's
// examples are malformed: a block that is not closed, output before the first command, a block
// without commands, a here-document without its terminator.
bool ParseDocument(const std::string& path, std::vector<Block>& blocks) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::printf("%s: cannot read the file\n", path.c_str());
    return false;
  }
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);

  bool ok = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    char ch;
    size_t indent;
    std::string info;
    size_t len = FenceOf(lines[i], ch, indent, info);
    if (len == 0) continue;
    // Find the closing fence: same character, at least as long, nothing after it.
    size_t end = i + 1;
    for (; end < lines.size(); ++end) {
      char ch2;
      size_t indent2;
      std::string info2;
      size_t len2 = FenceOf(lines[end], ch2, indent2, info2);
      if (len2 >= len && ch2 == ch && info2.empty()) break;
    }
    if (info != "console") {
      i = end;
      continue;
    }
    Block block;
    block.line = static_cast<int>(i) + 1;
    if (end >= lines.size()) {
      std::printf("%s:%d: console block is not closed\n", path.c_str(), block.line);
      return false;
    }
    // The block's lines without the fence's indentation.
    std::vector<std::string> body;
    for (size_t k = i + 1; k < end; ++k) {
      const std::string& l = lines[k];
      size_t strip = 0;
      while (strip < indent && strip < l.size() && l[strip] == ' ') ++strip;
      body.push_back(l.substr(strip));
    }
    for (size_t k = 0; k < body.size();) {
      int lineNo = block.line + 1 + static_cast<int>(k);
      if (!StartsWith(body[k], "$ ")) {
        std::printf("%s:%d: output shown before the first command of the block\n", path.c_str(),
                    lineNo);
        ok = false;
        break;
      }
      Command cmd;
      cmd.line = lineNo;
      cmd.text = body[k].substr(2);
      cmd.shown = body[k];
      ++k;
      while (!cmd.text.empty() && cmd.text.back() == '\\' && k < body.size()) {
        cmd.text += "\n" + body[k];
        cmd.shown += "\n" + body[k];
        ++k;
      }
      for (const std::string& word : HereDocWords(cmd.text)) {
        bool found = false;
        while (k < body.size()) {
          cmd.text += "\n" + body[k];
          cmd.shown += "\n" + body[k];
          found = IsTerminator(body[k], word);
          ++k;
          if (found) break;
        }
        if (!found) {
          std::printf("%s:%d: the here-document of this command has no terminator line\n",
                      path.c_str(), cmd.line);
          ok = false;
        }
      }
      cmd.text += "\n";
      while (k < body.size() && !StartsWith(body[k], "$ ")) cmd.expected += body[k++] + "\n";
      block.commands.push_back(cmd);
    }
    if (block.commands.empty() && ok) {
      std::printf("%s:%d: console block without a command\n", path.c_str(), block.line);
      ok = false;
    }
    blocks.push_back(block);
    i = end;
  }
  return ok;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Output as a report shows it: each line indented; a missing final newline is said in words,
// since a difference there is otherwise invisible.
std::string Show(const std::string& s) {
  if (s.empty()) return "    (nothing)\n";
  std::string out = "    ";
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == '\n' && i + 1 < s.size()) out += "    ";
  }
  if (s.back() != '\n') out += "\n    (no newline at the end)\n";
  return out;
}

class Checker {
 public:
  // Makes a private folder holding a `vorin` link to the binary, put first on PATH.
  bool Init(const std::string& binary) {
    char tmpl[] = "/tmp/vorin-docs-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::printf("cannot make a temporary folder: %s\n", std::strerror(errno));
      return false;
    }
    root_ = tmpl;
    std::error_code ec;
    std::filesystem::path target = std::filesystem::absolute(binary, ec);
    if (ec || !std::filesystem::exists(target)) {
      std::printf("the binary %s does not exist\n", binary.c_str());
      return false;
    }
    std::filesystem::create_directory(root_ + "/bin", ec);
    if (!ec) std::filesystem::create_symlink(target, root_ + "/bin/vorin", ec);
    if (ec) {
      std::printf("cannot link the binary: %s\n", ec.message().c_str());
      return false;
    }
    const char* path = std::getenv("PATH");
    for (char** e = environ; *e; ++e) {
      if (StartsWith(*e, "PATH=") || StartsWith(*e, "TZ=") || StartsWith(*e, "LC_ALL=")) continue;
      env_.push_back(*e);
    }
    env_.push_back("PATH=" + root_ + "/bin:" + (path ? path : "/usr/bin:/bin"));
    env_.push_back("TZ=UTC");
    env_.push_back("LC_ALL=C");
    return true;
  }

  ~Checker() {
    if (!root_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(root_, ec);
    }
  }

  // Runs the commands of one block in a fresh folder; returns the number of failed commands.
  int RunBlock(const std::string& doc, const Block& block) {
    std::string work = root_ + "/work";
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    std::filesystem::create_directory(work, ec);
    if (ec) {
      std::printf("%s:%d: cannot make the block's folder: %s\n", doc.c_str(), block.line,
                  ec.message().c_str());
      return static_cast<int>(block.commands.size());
    }
    int failed = 0;
    for (const Command& cmd : block.commands) {
      int status = 0;
      std::string problem;
      std::string actual = Run(work, cmd.text, status, problem);
      ++run_;
      if (problem.empty() && actual == cmd.expected) continue;
      ++failed;
      std::printf("FAIL %s:%d (the block starting at line %d)\n", doc.c_str(), cmd.line,
                  block.line);
      std::printf("%s\n", cmd.shown.c_str());
      if (!problem.empty()) std::printf("  %s\n", problem.c_str());
      std::printf("  expected (standard output, then standard error):\n%s",
                  Show(cmd.expected).c_str());
      std::printf("  actual (exit status %d):\n%s", status, Show(actual).c_str());
    }
    std::filesystem::remove_all(work, ec);
    return failed;
  }

  int CommandsRun() const { return run_; }

 private:
  // Runs one shell text in folder `work` with standard input from /dev/null; returns its standard
  // output followed by its standard error.
  std::string Run(const std::string& work, const std::string& text, int& status,
                  std::string& problem) {
    std::string outPath = root_ + "/stdout", errPath = root_ + "/stderr";
    std::vector<char*> envp;
    for (std::string& e : env_) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string shell = "sh", dashC = "-c", body = text;
    char* argv[] = {shell.data(), dashC.data(), body.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);  // its own group, so a timeout can end every process
    pid_t pid;
    int rc = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    status = -1;
    if (rc != 0) {
      problem = std::string("cannot start /bin/sh: ") + std::strerror(rc);
      return "";
    }
    int wstatus = 0;
    time_t deadline = std::time(nullptr) + kTimeoutSeconds;
    useconds_t pause = 200;
    while (true) {
      pid_t w = waitpid(pid, &wstatus, WNOHANG);
      if (w == pid) break;
      if (w < 0 && errno != EINTR) {
        problem = std::string("waiting for the shell failed: ") + std::strerror(errno);
        return "";
      }
      if (std::time(nullptr) > deadline) {
        kill(-pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        problem = "timed out after " + std::to_string(kTimeoutSeconds) + " seconds";
        break;
      }
      usleep(pause);
      if (pause < 20000) pause *= 2;
    }
    if (WIFEXITED(wstatus))
      status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus) && problem.empty())
      problem = "the shell was killed by signal " + std::to_string(WTERMSIG(wstatus));
    return ReadFile(outPath) + ReadFile(errPath);
  }

  std::string root_;
  std::vector<std::string> env_;
  int run_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: doc_examples <vorin binary> <file.md>...\n");
    return 2;
  }
  Checker checker;
  if (!checker.Init(argv[1])) return 2;
  int failed = 0, blocks = 0;
  bool malformed = false;
  for (int i = 2; i < argc; ++i) {
    std::vector<Block> parsed;
    if (!ParseDocument(argv[i], parsed)) malformed = true;
    for (const Block& b : parsed) {
      ++blocks;
      failed += checker.RunBlock(argv[i], b);
    }
  }
  std::printf("%d console blocks, %d commands run, %d failed%s\n", blocks, checker.CommandsRun(),
              failed, malformed ? ", malformed examples reported above" : "");
  return failed == 0 && !malformed ? 0 : 1;
}
