// The user documentation against the code's own tables: every built-in function, built-in
// variable and statement keyword has its entry in doc/reference.md, and every text the program
// can print as a diagnostic appears in doc/diagnostics.md. A name or message added to the code
// without its documentation fails here, naming what is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
// GCC 12 warns about uninitialised members inside its own <regex> at -O2 and above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/builtin_names.h"
#include "vars/variable_table.h"

namespace vorin::driver {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = VORIN_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// --- the documentation side -------------------------------------------------------------------

// What a Markdown page offers to the checks: its headings, the first cell of every table row,
// and its code texts (inline code spans, and every line of a fenced block).
struct Page {
  std::vector<std::string> headings;
  std::vector<std::string> firstCells;
  std::vector<std::string> code;
};

Page ParsePage(const std::string& text) {
  Page page;
  std::istringstream in(text);
  std::string line;
  bool fenced = false;
  while (std::getline(in, line)) {
    std::string t = Trim(line);
    if (t.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (fenced) {
      if (!t.empty()) page.code.push_back(t);
      continue;
    }
    if (t.rfind("#", 0) == 0) page.headings.push_back(t);
    if (t.rfind("|", 0) == 0) {
      size_t end = t.find('|', 1);
      // A cell may hold a pipe inside a code span; the checks only need the span's start.
      page.firstCells.push_back(
          Trim(t.substr(1, end == std::string::npos ? std::string::npos : end - 1)));
    }
    // Inline code spans: a run of backticks opens one, the same run closes it.
    for (size_t i = 0; i < t.size();) {
      if (t[i] != '`') {
        ++i;
        continue;
      }
      size_t run = t.find_first_not_of('`', i) - i;
      if (i + run > t.size()) break;
      std::string fence(run, '`');
      size_t close = t.find(fence, i + run);
      if (close == std::string::npos) break;
      page.code.push_back(Trim(t.substr(i + run, close - i - run)));
      i = close + run;
    }
  }
  return page;
}

bool HeadingNames(const Page& page, std::string_view name) {
  std::string span = "`" + std::string(name) + "`";
  return std::any_of(page.headings.begin(), page.headings.end(),
                     [&](const std::string& h) { return h.find(span) != std::string::npos; });
}

bool RowNames(const Page& page, std::string_view name) {
  std::string span = "`" + std::string(name) + "`";
  return std::any_of(page.firstCells.begin(), page.firstCells.end(),
                     [&](const std::string& c) { return c.rfind(span, 0) == 0; });
}

// --- the code side ------------------------------------------------------------------------------

// One string literal of the sources, adjacent literals joined, escapes decoded.
struct Literal {
  std::string text;
  std::string where;      // file:line
  bool fragment = false;  // joined to other text with '+' where it is used
};

char DecodeEscape(const std::string& s, size_t& i) {
  char c = s[i++];
  switch (c) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    case '0':
      return '\0';
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'v':
      return '\v';
    default:
      return c;  // \" \\ \' and the rest stand for themselves here
  }
}

// The string literals of one C++ source, outside comments, character literals and preprocessor
// lines.
std::vector<Literal> ExtractLiterals(const std::string& src, const std::string& file) {
  std::vector<Literal> out;
  size_t i = 0;
  int line = 1;
  bool lineStart = true;
  char lastSignificant = 0, beforeLast = 0;
  bool joining = false;  // the previous token was a literal: the next one continues it
  auto significant = [&](char c) {
    beforeLast = lastSignificant;
    lastSignificant = c;
    joining = false;
  };
  while (i < src.size()) {
    char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
      lineStart = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {  // preprocessor line: #include "..." names no message
      while (i < src.size() && src[i] != '\n') ++i;
      continue;
    }
    lineStart = false;
    if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
      continue;
    }
    if (src.compare(i, 2, "/*") == 0) {
      size_t end = src.find("*/", i + 2);
      end = end == std::string::npos ? src.size() : end + 2;
      line += static_cast<int>(std::count(src.begin() + i, src.begin() + end, '\n'));
      i = end;
      continue;
    }
    if (c == '\'') {  // a character literal, such as '"'
      ++i;
      while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
      ++i;
      significant('\'');
      continue;
    }
    if (c == '"') {
      bool raw = lastSignificant == 'R' && i > 0 && src[i - 1] == 'R';
      std::string text;
      int startLine = line;
      if (raw) {
        size_t open = src.find('(', i);
        std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
        size_t end = src.find(close, open);
        text = src.substr(open + 1, end - open - 1);
        line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        i = end + close.size();
      } else {
        ++i;
        while (i < src.size() && src[i] != '"') {
          if (src[i] == '\\') {
            ++i;
            text += DecodeEscape(src, i);
          } else {
            text += src[i++];
          }
        }
        ++i;
      }
      if (joining && !out.empty()) {
        out.back().text += text;
      } else {
        Literal lit;
        lit.text = text;
        lit.where = file + ":" + std::to_string(startLine);
        lit.fragment = lastSignificant == '+' || (lastSignificant == '=' && beforeLast == '+');
        out.push_back(lit);
      }
      lastSignificant = '"';
      joining = true;
      continue;
    }
    if (c == '+' && !out.empty() && lastSignificant == '"') out.back().fragment = true;
    significant(c);
    ++i;
  }
  return out;
}

// A printf conversion inside a message format: it stands for text filled in at run time.
const std::regex kConversion(R"(%[-+ #0]*[0-9*]*(\.[0-9*]+)?[hlLqjzt]*[diouxXeEfgGcsp])");

// Whether a literal is a text the program prints for the user: it has words, not just a format
// of numbers. Single words ("stdin", "%d") are names and formats, never diagnostics.
bool LooksLikeMessage(const std::string& text) {
  if (text.find(' ') == std::string::npos) return false;
  std::string words = std::regex_replace(text, kConversion, " ");
  static const std::regex kWord("[A-Za-z]{2,}");
  return std::regex_search(words, kWord);
}

// Sources that print no diagnostics: developer dumps of the syntax tree and of automata.
const std::set<std::string> kDeveloperDumps = {"compiler/ast_printer.cpp", "regex/describe.cpp"};
// Program text compiled at start-up, not printed.
const std::set<std::string> kNotPrinted = {"{ print $0; }"};

std::vector<Literal> MessageLiterals() {
  std::vector<Literal> out;
  fs::path src = kSourceDir / "src";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    std::string rel = fs::relative(path, src).generic_string();
    if (kDeveloperDumps.count(rel)) continue;
    for (Literal& lit : ExtractLiterals(ReadFile(path), rel)) {
      if (LooksLikeMessage(lit.text) && !kNotPrinted.count(lit.text)) out.push_back(lit);
    }
  }
  return out;
}

std::string RegexEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (std::strchr("\\^$.|?*+()[]{}", c)) out += '\\';
    out += c;
  }
  return out;
}

// A message line as a pattern: its conversions match any filled-in text.
std::regex LinePattern(const std::string& line) {
  std::string pattern;
  std::smatch m;
  std::string rest = line;
  while (std::regex_search(rest, m, kConversion)) {
    pattern += RegexEscape(m.prefix().str()) + ".+";
    rest = m.suffix().str();
  }
  pattern += RegexEscape(rest);
  return std::regex(pattern);
}

// Whether every line of the literal is one of the page's code texts: the whole text for a message
// of its own; for a fragment (a piece that the code joins to a name or number), a part of one.
bool Documented(const Page& page, const Literal& lit) {
  std::istringstream lines(lit.text);
  std::string raw;
  while (std::getline(lines, raw)) {
    std::string line = Trim(raw);
    if (line.empty()) continue;
    bool fragment = lit.fragment || line != raw;
    std::regex pattern = LinePattern(line);
    bool found = std::any_of(page.code.begin(), page.code.end(), [&](const std::string& span) {
      return fragment ? std::regex_search(span, pattern) : std::regex_match(span, pattern);
    });
    if (!found) return false;
  }
  return true;
}

// --- the checks
// -----------------------------------------------------------------------------------

class Docs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    reference_ = new Page(ParsePage(ReadFile(kSourceDir / "doc" / "reference.md")));
    diagnostics_ = new Page(ParsePage(ReadFile(kSourceDir / "doc" / "diagnostics.md")));
  }
  static void TearDownTestSuite() {
    delete reference_;
    delete diagnostics_;
  }
  static Page* reference_;
  static Page* diagnostics_;
};
Page* Docs::reference_ = nullptr;
Page* Docs::diagnostics_ = nullptr;

TEST_F(Docs, EveryBuiltinFunctionHasAHeading) {
  for (int n = 1; n <= frontend::kBuiltinFunctionCount; ++n) {
    std::string_view name = frontend::BuiltinFunctionName(n);
    EXPECT_TRUE(HeadingNames(*reference_, name))
        << "reference.md has no heading for `" << name << "`";
  }
}

TEST_F(Docs, EveryBuiltinVariableHasATableRow) {
  std::vector<std::string> names = {"vargc", "vargv"};
  for (int i = 0; i < vars::kBuiltinCount; ++i) names.emplace_back(vars::BuiltinName(i));
  for (const std::string& name : names) {
    EXPECT_TRUE(RowNames(*reference_, name))
        << "reference.md has no table row for `" << name << "`";
  }
}

TEST_F(Docs, EveryKeywordIsDescribed) {
  // The scanner's word table lists the statement and rule keywords.
  std::string scanner = ReadFile(kSourceDir / "src" / "frontend" / "scanner.cpp");
  static const std::regex kEntry(R"re(\{"(\w+)", WordClass::(Keyword|RuleKeyword),)re");
  int found = 0;
  for (std::sregex_iterator it(scanner.begin(), scanner.end(), kEntry), end; it != end; ++it) {
    std::string word = (*it)[1];
    ++found;
    EXPECT_TRUE(HeadingNames(*reference_, word) || RowNames(*reference_, word))
        << "reference.md has no heading or table row for the keyword `" << word << "`";
  }
  EXPECT_GT(found, 0) << "the scanner's word table was not found in scanner.cpp";
}

TEST_F(Docs, EveryMessageIsListed) {
  std::vector<Literal> messages = MessageLiterals();
  // The extraction itself must see the messages, or this check would pass on nothing.
  auto has = [&](std::string_view text) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const Literal& l) { return l.text == text; });
  };
  ASSERT_TRUE(has("Invalid Option.")) << "no message literals were found under " << kSourceDir;
  ASSERT_TRUE(has(
      "Variable Argument Keyword In User Function Defined Without Variable Number Of Arguments."))
      << "adjacent literals are not joined";
  for (const Literal& lit : messages) {
    EXPECT_TRUE(Documented(*diagnostics_, lit))
        << "diagnostics.md does not list \"" << lit.text << "\" (" << lit.where << ")";
  }
}

// The extraction on a small source: what counts as a literal, what as a fragment.
TEST(DocsExtraction, LiteralsOutsideCommentsJoinedAndMarked) {
  const std::string src =
      "#include \"a b/c.h\"\n"
      "// report(\"In A Comment.\");\n"
      "/* \"Also Not\n here\" */\n"
      "char q = '\"'; f(\"Whole Message.\", 4);\n"
      "g(\"Joined \"\n  \"Text.\");\n"
      "h(\"Prefix: \" + name);\n"
      "m += \" Suffix.\";\n"
      "s = R\"x(Raw \"Text\")x\";\n";
  std::vector<Literal> lits = ExtractLiterals(src, "t.cpp");
  ASSERT_EQ(lits.size(), 5u);
  EXPECT_EQ(lits[0].text, "Whole Message.");
  EXPECT_FALSE(lits[0].fragment);
  EXPECT_EQ(lits[0].where, "t.cpp:5");
  EXPECT_EQ(lits[1].text, "Joined Text.");
  EXPECT_FALSE(lits[1].fragment);
  EXPECT_EQ(lits[2].text, "Prefix: ");
  EXPECT_TRUE(lits[2].fragment);
  EXPECT_EQ(lits[3].text, " Suffix.");
  EXPECT_TRUE(lits[3].fragment);
  EXPECT_EQ(lits[4].text, "Raw \"Text\"");
}

TEST(DocsExtraction, MessagesMatchCodeTexts) {
  Page page = ParsePage(
      "| `Lexical Error - Illegal '.'` | 5 |\n"
      "Prints `Line: 12` and `File Not Found: data.txt`.\n"
      "```\nusage: vorin x\n  -f y\n```\n");
  auto doc = [&](std::string text, bool fragment) {
    Literal l;
    l.text = std::move(text);
    l.fragment = fragment;
    return Documented(page, l);
  };
  EXPECT_TRUE(doc("Lexical Error - Illegal '.'", false));
  EXPECT_FALSE(doc("Lexical Error", false));  // only a longer message is listed
  EXPECT_TRUE(doc("Line: %d\n", false));
  EXPECT_TRUE(doc("File Not Found: ", true));
  EXPECT_FALSE(doc("Not Found", false));
  EXPECT_TRUE(doc("usage: vorin x\n  -f y\n", false));
  EXPECT_FALSE(doc("usage: vorin z\n", false));
}

}  // namespace
}  // namespace vorin::driver
