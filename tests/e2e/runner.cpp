// End-to-end runner: executes the cases of one case file against the vorin binary, each in a
// fresh temporary folder, and reports every case whose output or status differs.
//
//   e2e_runner <vorin binary> <case file>...
//   e2e_runner --expand <case file>...   prints every case as the runner sees it, tables and
//                                        repeated lines written out
//   e2e_runner --self-test               checks the case-file reader itself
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

// Turns case files into runnable cases, runs each one as a child process and compares what it
// leaves behind. Text passes through two stages: ReadWrittenCases splits it into sections and an
// optional table without interpreting them, then BuildCase fills placeholders, carries out repeat
// lines and undoes escapes, in that order. RunCase gives the child its standard streams as files,
// so checking a case comes down to comparing those files and the exit status with the Case. The
// self-test sends texts built into the program through the same ParseCases and compares the
// resulting Cases with each other. A reading error travels up as a ReadError beside a false return
// and ends the run with status 2, while a differing case is only counted.
extern char** environ;

namespace {

// One case, ready to run.
struct Case {
  std::string name;
  // The line of the table row for a case built from a table, else the line of its "=== " header;
  // failure reports print it.
  int line = 0;
  // Kept apart from the text, because an empty program section still passes an empty argument,
  // while no section passes none.
  bool hasProgram = false;
  std::string program;
  std::vector<std::string> args;
  // Name and content, in written order. Names are relative to the case's temporary folder and may
  // contain slashes.
  std::vector<std::pair<std::string, std::string>> files;
  // When false, the child reads /dev/null.
  bool hasStdin = false;
  std::string stdinText;
  // The expected output, compared byte for byte. Without a section it stays empty, so such a case
  // demands that nothing is written.
  std::string stdoutText;
  std::string stderrText;
  int status = 0;

  // Everything but the line, which says where the case was written, not what it does.
  bool sameAs(const Case& o) const {
    // A new field of Case must be added here and in Describe, or the self-test can neither notice
    // nor show a difference in it.
    return name == o.name && hasProgram == o.hasProgram && program == o.program && args == o.args &&
           files == o.files && hasStdin == o.hasStdin && stdinText == o.stdinText &&
           stdoutText == o.stdoutText && stderrText == o.stderrText && status == o.status;
  }
};

// --- reading case files -----------------------------------------------------------------------
//
// A case is first read as written (its sections' lines and its table) and then built into one
// runnable Case, or one per table row with the row's cells in the placeholders.

struct Section {
  // Kept with its placeholders; BuildCase fills them before it splits the header into words.
  std::string header;  // the text after "--- "
  int line = 0;        // of the header
  // Every line up to the next header, blank ones included. lines[k] therefore stands at file line
  // `line` + 1 + k, and the error messages are computed from that.
  std::vector<std::string> lines;
};

// A row that has been stored has exactly as many cells as the table has columns. FillPlaceholders
// relies on this when it uses a column's index on `cells`.
struct Row {
  int line = 0;
  std::vector<std::string> cells;
};

// The table is held apart from the sections, so where it stands within the case makes no
// difference.
struct WrittenCase {
  std::string name;
  int line = 0;
  std::vector<Section> sections;
  bool hasTable = false;
  int tableLine = 0;
  std::vector<std::string> columns;
  std::vector<Row> rows;
};

// A failure to read a case file, with the line it concerns.
struct ReadError {
  int line = 0;
  std::string message;
};

bool StartsWith(const std::string& s, const char* prefix) {
  // compare() cuts the range to the length of `s`, so a string shorter than the prefix just
  // compares unequal.
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !IsIdentStart(s[0])) return false;
  for (char c : s)
    if (!IsIdentChar(c)) return false;
  return true;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  // A string of blanks gives npos for `b`, and substr(npos) would throw, hence the test.
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The cells of a table line: split at each '|' that has no backslash before it; "\|" is a bar
// within a cell. Blanks and tabs around a cell are not part of it.
std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t i = 0; i < line.size(); ++i) {
    // "x\|y" gives the cell "x|y". A backslash before anything else is an ordinary character and
    // stays.
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (line[i] == '|') {
      cells.push_back(Trim(cell));
      cell.clear();
    } else {
      cell += line[i];
    }
  }
  // The last cell has no bar after it, so n separating bars give n + 1 cells, and there is at
  // least one cell even for an empty line. A bar at the end of a line adds an empty cell.
  cells.push_back(Trim(cell));
  return cells;
}

bool ReadWrittenCases(std::istream& in, std::vector<WrittenCase>& cases, ReadError& error) {
  std::string line;
  int lineNo = 0;
  WrittenCase* current = nullptr;
  bool inTable = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (StartsWith(line, "=== ")) {
      cases.emplace_back();
      // Points into the vector, which may move its elements when it grows, so it is set anew after
      // each emplace_back.
      current = &cases.back();
      current->name = line.substr(4);
      current->line = lineNo;
      // A table ends with its case; otherwise the next case's lines would be taken for rows.
      inTable = false;
      continue;
    }
    if (!current) continue;  // commentary before the first case
    if (StartsWith(line, "--- ")) {
      // Only a header that is exactly "table" opens the table. "--- table x" becomes an ordinary
      // section, which BuildCase refuses as unknown.
      inTable = Trim(line.substr(4)) == "table";
      if (inTable) {
        if (current->hasTable) {
          error = {lineNo, "a case has one table at most"};
          return false;
        }
        current->hasTable = true;
        current->tableLine = lineNo;
      } else {
        // From here on every line belongs to this section until the next "--- " or "=== " line.
        // Content that starts like a header can be written as "{{1 times}} --- a", since repeat
        // lines are carried out later.
        current->sections.push_back({line.substr(4), lineNo, {}});
      }
      continue;
    }
    if (inTable) {
      // For this reason a table with a single column cannot have an empty cell.
      if (Trim(line).empty()) continue;
      std::vector<std::string> cells = SplitCells(line);
      // The first line of the table that is not blank names the columns; they are never empty
      // afterwards, so each later line is a row.
      if (current->columns.empty()) {
        for (const std::string& name : cells) {
          // "end" and "repeat" are kept for the repeat lines: a column called end would replace
          // the "{{end}}" that closes a block.
          if (!IsIdentifier(name) || name == "end" || name == "repeat") {
            error = {lineNo, "'" + name + "' cannot name a column (letters, digits and _)"};
            return false;
          }
          for (const std::string& other : current->columns) {
            if (other == name) {
              error = {lineNo, "column '" + name + "' is named twice"};
              return false;
            }
          }
          current->columns.push_back(name);
        }
      } else if (cells.size() != current->columns.size()) {
        error = {lineNo, "the row has " + std::to_string(cells.size()) + " cells, the table " +
                             std::to_string(current->columns.size()) + " columns"};
        return false;
      } else {
        current->rows.push_back({lineNo, cells});
      }
      continue;
    }
    if (current->sections.empty()) continue;  // text between the name and the first section
    current->sections.back().lines.push_back(line);
  }
  // Can only be told once all lines are read. Without this check ParseCases, which builds one case
  // per row, would drop such a case without a word.
  for (const WrittenCase& c : cases) {
    if (c.hasTable && c.rows.empty()) {
      error = {c.tableLine, "the table has no rows"};
      return false;
    }
  }
  return true;
}

// `text` with every {{column}} replaced by the row's cell; other {{...}} forms stay. A name
// that is no column is an error, so a misspelt placeholder cannot pass unnoticed.
bool FillPlaceholders(const std::string& text, const WrittenCase& c, const Row& row,
                      std::string& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    // Only a name can be a placeholder, so "{{2 times}}" is copied as it stands. "{{repeat 2}}"
    // also stays, because a blank and not "}}" follows its name.
    if (text.compare(i, 2, "{{") == 0 && i + 2 < text.size() && IsIdentStart(text[i + 2])) {
      size_t e = i + 2;
      while (e < text.size() && IsIdentChar(text[e])) ++e;
      if (text.compare(e, 2, "}}") == 0) {
        std::string name = text.substr(i + 2, e - i - 2);
        size_t col = 0;
        while (col < c.columns.size() && c.columns[col] != name) ++col;
        if (col < c.columns.size()) {
          // The cell goes straight to the output and `i` moves past the placeholder, so a "{{n}}"
          // inside a cell is not filled in turn.
          out += row.cells[col];
          i = e + 2;
          continue;
        }
        // "{{end}}" has the form of a placeholder but must survive for ExpandRepeats.
        if (name != "end") {
          error = "{{" + name + "}} names no column of the table";
          return false;
        }
      }
    }
    // Moving on by a single character finds a placeholder within other braces: in "{{{{n}}
    // times}}" with n = 2 the first two braces are copied, "{{n}}" is replaced, and the result is
    // "{{2 times}}".
    out += text[i++];
  }
  return true;
}

// Reads a repeat line: "{{N times}}" with an optional blank and text after it (that text N
// times), or "{{repeat N}}" (the lines up to the matching "{{end}}" N times). Returns 0 for a
// line that is neither, -1 for a malformed one.
int RepeatLine(const std::string& line, long& count, std::string& text) {
  // Reads the digits at `from` into `count` and leaves `to` behind them. At most seven digits are
  // taken, so strtol cannot overflow, and a count of 0 is refused.
  auto number = [&](size_t from, size_t& to) {
    to = from;
    while (to < line.size() && line[to] >= '0' && line[to] <= '9') ++to;
    if (to == from || to - from > 7) return false;
    count = std::strtol(line.substr(from, to - from).c_str(), nullptr, 10);
    return count > 0;
  };
  size_t end;
  if (StartsWith(line, "{{repeat")) {
    // "{{repeat " has 9 characters, so the number starts at 9. Nothing may follow the closing
    // braces. Any other line that starts with "{{repeat" is malformed, not plain text.
    if (!StartsWith(line, "{{repeat ") || !number(9, end) || line.compare(end, 2, "}}") != 0 ||
        end + 2 != line.size())
      return -1;
    // 2 stands for the start of a block, 1 below for a single repeated line.
    return 2;
  }
  // "{{" and a digit at the start of a line commit it to being a repeat line; if the rest does not
  // fit, it is an error.
  if (line.size() > 2 && StartsWith(line, "{{") && line[2] >= '0' && line[2] <= '9') {
    if (!number(2, end) || line.compare(end, 8, " times}}") != 0) return -1;
    // " times}}" has 8 characters. In "{{3 times}} a" the number ends at 3 and the braces at 11,
    // where the blank stands, so the text is "a". Only that one blank is dropped: "{{2 times}}  c"
    // repeats " c". Without any text the line stands for blank lines.
    end += 8;
    if (end == line.size())
      text.clear();
    else if (line[end] == ' ')
      text = line.substr(end + 1);
    else
      return -1;
    return 1;
  }
  return 0;
}

// Limits the lines of one block and of one section once written out.
constexpr size_t kMaxExpandedLines = 1000000;

// Writes lines[i...] out with the repeat lines carried out, up to the end or, inside a
// "{{repeat N}}" block, to its "{{end}}" (`i` is left on it).
bool ExpandRepeats(const std::vector<std::string>& lines, size_t& i, int firstLine, bool inBlock,
                   std::vector<std::string>& out, ReadError& error) {
  // `i` is shared with the recursive calls, so a nested block continues where its parent stopped
  // and the parent goes on after it. `firstLine` is the file line of lines[0] and serves only the
  // messages.
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Tested on the line as written. The text of "{{1 times}} {{end}}" goes to the output without
    // being looked at again, which is how a literal "{{end}}" can be written.
    if (line == "{{end}}") {
      if (inBlock) return true;
      error = {firstLine + static_cast<int>(i), "{{end}} without {{repeat N}}"};
      return false;
    }
    long count = 0;
    std::string text;
    int kind = RepeatLine(line, count, text);
    if (kind < 0) {
      error = {firstLine + static_cast<int>(i),
               "a repeat line is \"{{N times}} text\" or \"{{repeat N}}\", N from 1"};
      return false;
    }
    if (kind == 0) {
      out.push_back(line);
    } else if (kind == 1) {
      // The count has seven digits at most, so the lines are put in first and the size is checked
      // at the end of the loop.
      out.insert(out.end(), static_cast<size_t>(count), text);
    } else {
      // The recursive call moves `i`, but errors about the block must name its first line.
      size_t start = i;
      std::vector<std::string> block;
      ++i;
      if (!ExpandRepeats(lines, i, firstLine, true, block, error)) return false;
      // The call returns true both at "{{end}}" and at the end of the lines; only `i` tells the
      // two apart.
      if (i >= lines.size()) {
        error = {firstLine + static_cast<int>(start), "{{repeat N}} without {{end}}"};
        return false;
      }
      // Checked before anything is copied: an inner block of 9999 lines repeated 9999 times would
      // make 99980001 lines. The block itself has passed the limit below, so with counts of seven
      // digits the product fits a 64-bit size_t.
      if (block.size() * static_cast<size_t>(count) > kMaxExpandedLines) {
        error = {firstLine + static_cast<int>(start), "the block repeats to too many lines"};
        return false;
      }
      for (long n = 0; n < count; ++n) out.insert(out.end(), block.begin(), block.end());
    }
    // Catches the sum of several repeats that are each within the limit.
    if (out.size() > kMaxExpandedLines) {
      error = {firstLine + static_cast<int>(i), "repeats to too many lines"};
      return false;
    }
  }
  return true;  // inside a block the caller sees that its end is missing
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  // Each line gets its newline, the last one too: no lines give an empty text, one empty line
  // gives "\n".
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string Unescape(const std::string& s) {
  // Lets a case write bytes a text file cannot hold plainly: \r, \t, \n, \xHH, \\ (only in
  // sections whose header carries the word `escaped`).
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    if (c == 'r')
      out += '\r';
    else if (c == 't')
      out += '\t';
    else if (c == 'n')
      out += '\n';
    else if (c == '\\')
      out += '\\';
    else if (c == 'x' && i + 2 < s.size() + 1) {
      // "\x7b" gives '{'. As escapes are undone after the repeat lines, "\x7b{end}}" in an escaped
      // section is the plain text "{{end}}".
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      // An unknown escape keeps its backslash, so "\q" stays "\q".
      out += '\\';
      out += c;
    }
  }
  return out;
}

// Builds the case that `written` describes, with `row`'s cells in the placeholders when the
// case has a table.
bool BuildCase(const WrittenCase& written, const Row* row, Case& out, ReadError& error) {
  std::string message;
  // Fills one text and, on failure, reports it at the line where that text stands. In a case
  // without a table nothing is replaced, so "{{name}}" is plain text there.
  auto fill = [&](const std::string& text, std::string& filled, int line) {
    if (!row) {
      filled = text;
      return true;
    }
    if (FillPlaceholders(text, written, *row, filled, message)) return true;
    error = {line, message};
    return false;
  };
  out = Case();
  out.line = row ? row->line : written.line;
  if (!fill(written.name, out.name, written.line)) return false;
  for (const Section& s : written.sections) {
    std::string header;
    // Filled before it is split, so a cell may supply the kind, the file name or the flags, and a
    // blank within a cell separates words.
    if (!fill(s.header, header, s.line)) return false;
    std::istringstream words(header);
    std::string kind, arg, w;
    words >> kind;
    bool exact = false, escaped = false, noeol = false;
    while (words >> w) {
      if (w == "exact")
        exact = true;
      else if (w == "escaped")
        escaped = true;
      else if (w == "noeol")
        noeol = true;
      else
        arg = w;
    }
    // "table" is missing here because ReadWrittenCases has already taken it out.
    static const char* const known[] = {"program", "args",   "file",  "stdin",
                                        "stdout",  "stderr", "status"};
    bool ok = false;
    for (const char* k : known) ok = ok || kind == k;
    if (!ok) {
      error = {s.line, "unknown section '" + kind + "'"};
      return false;
    }
    // Also reached when the name comes from a placeholder whose cell is empty.
    if (kind == "file" && arg.empty()) {
      error = {s.line, "a file section needs the file's name"};
      return false;
    }

    // Trailing blank lines separate cases unless the section keeps them; they go before the
    // repeat lines are carried out, so a repeated blank line at the end stays.
    std::vector<std::string> lines;
    for (size_t i = 0; i < s.lines.size(); ++i) {
      std::string filled;
      if (!fill(s.lines[i], filled, s.line + 1 + static_cast<int>(i))) return false;
      lines.push_back(filled);
    }
    // Runs after the placeholders are filled, so a last line that consists of an empty cell
    // disappears too: "{{input}}" with an empty cell gives an empty stdin. Lines holding blanks or
    // tabs are not empty and stay.
    if (!exact)
      while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::string> expanded;
    size_t at = 0;
    if (!ExpandRepeats(lines, at, s.line + 1, false, expanded, error)) return false;

    if (kind == "args") {
      // Each line is one argument, and an empty line between others is an empty argument.
      // Unescaping each line by itself keeps a "\n" inside its argument.
      for (const std::string& a : expanded) out.args.push_back(escaped ? Unescape(a) : a);
      continue;
    }
    std::string text = JoinLines(expanded);
    if (escaped) text = Unescape(text);
    // Comes after the escapes and removes a single newline, so "x\n" written as an escape on the
    // last line still ends in one newline.
    if (noeol && !text.empty() && text.back() == '\n') text.pop_back();
    if (kind == "program") {
      out.hasProgram = true;
      // The program is passed as an argument, so the newline that JoinLines put after its last
      // line is taken off.
      if (!text.empty() && text.back() == '\n') text.pop_back();
      out.program = text;
    } else if (kind == "file") {
      // File sections add up, as args sections do; a second program, stdin, stdout, stderr or
      // status section replaces the first.
      out.files.emplace_back(arg, text);
    } else if (kind == "stdin") {
      out.hasStdin = true;
      out.stdinText = text;
    } else if (kind == "stdout") {
      out.stdoutText = text;
    } else if (kind == "stderr") {
      out.stderrText = text;
    } else if (kind == "status") {
      std::string t = Trim(text.substr(0, text.find('\n')));
      char* end = nullptr;
      long v = std::strtol(t.c_str(), &end, 10);
      // For "5\n" the newline is at 1, and 2 is not below the size 2, so it passes; a second line
      // makes the text longer and fails. An empty section is caught by t.empty().
      if (t.empty() || *end != '\0' || text.find('\n') + 1 < text.size()) {
        error = {s.line, "the status is one number"};
        return false;
      }
      out.status = static_cast<int>(v);
    }
  }
  return true;
}

bool ParseCases(std::istream& in, std::vector<Case>& cases, ReadError& error) {
  std::vector<WrittenCase> written;
  if (!ReadWrittenCases(in, written, error)) return false;
  for (const WrittenCase& w : written) {
    if (!w.hasTable) {
      cases.emplace_back();
      // On failure the half-built case stays in `cases`, so a caller must not use the list after a
      // false return.
      if (!BuildCase(w, nullptr, cases.back(), error)) return false;
      continue;
    }
    for (const Row& row : w.rows) {
      cases.emplace_back();
      if (!BuildCase(w, &row, cases.back(), error)) {
        // error.line names the section, which all rows share, so the message has to say which row
        // made it fail.
        error.message += " (row at line " + std::to_string(row.line) + ")";
        return false;
      }
    }
  }
  return true;
}

bool ParseCaseFile(const std::string& path, std::vector<Case>& cases) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  ReadError error;
  if (!ParseCases(in, cases, error)) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), error.line, error.message.c_str());
    return false;
  }
  return true;
}

// --- showing cases ----------------------------------------------------------------------------

// A text as one line in C notation.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    // A plain char may be negative from 128 up, and would then print as a sign-extended number
    // instead of two hex digits.
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c < 32 || c >= 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      out += b;
    } else
      out += ch;
  }
  return out + "\"";
}

std::string Describe(const Case& c) {
  std::string out = "=== " + c.name + "\n";
  // An absent program or stdin shows as (none) without quotes, which sets it apart from an empty
  // text, shown as "".
  out += "program: " + (c.hasProgram ? Quote(c.program) : std::string("(none)")) + "\n";
  for (const std::string& a : c.args) out += "arg: " + Quote(a) + "\n";
  for (const auto& [name, text] : c.files) out += "file " + name + ": " + Quote(text) + "\n";
  out += "stdin: " + (c.hasStdin ? Quote(c.stdinText) : std::string("(none)")) + "\n";
  out += "stdout: " + Quote(c.stdoutText) + "\n";
  out += "stderr: " + Quote(c.stderrText) + "\n";
  out += "status: " + std::to_string(c.status) + "\n";
  return out;
}

// Output as the failure report shows it: escapes, one line of the text per line.
std::string Show(const std::string& s) {
  std::string out;
  for (char c : s) {
    // The escape is followed by a real line break and eight blanks, which line up with the
    // indentation RunCase gives the first line. Bytes from 128 up and backslashes pass unchanged,
    // unlike in Quote.
    if (c == '\n')
      out += "\\n\n        ";
    else if (c == '\t')
      out += "\\t";
    else if (static_cast<unsigned char>(c) < 32 || c == 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", static_cast<unsigned char>(c));
      out += b;
    } else
      out += c;
  }
  return out;
}

// --- running cases ----------------------------------------------------------------------------

bool WriteFile(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  // Closing writes out what is still buffered, so a failure at that point is seen by the test
  // below.
  out.close();
  return static_cast<bool>(out);
}

bool ReadFile(const std::string& path, std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  data = s.str();
  // An empty file makes the insertion above fail on `s`, not on `in`; testing only in.bad() lets
  // it count as read.
  return !in.bad();
}

void RemoveTree(const std::string& dir) {
  std::string cmd = "rm -rf '" + dir + "'";
  // A folder that cannot be removed is reported but does not fail the case.
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir.c_str());
}

// Runs one case; returns an empty string when it passed, else what differed.
std::string RunCase(const std::string& binary, const Case& c) {
  // mkdtemp writes the final name over the X's, so this must be an array that can be changed. From
  // its success on, each return has to be preceded by RemoveTree.
  char tmpl[] = "/tmp/vorin-e2e-XXXXXX";
  if (!mkdtemp(tmpl)) return "cannot make a temporary folder";
  std::string dir = tmpl;
  for (const auto& [name, text] : c.files) {
    std::string path = dir + "/" + name;
    size_t slash = name.rfind('/');
    // For "a/b/c.vr" the folder "a/b" is made first, as opening a file for writing does not create
    // its parents.
    if (slash != std::string::npos) {
      std::string cmd = "mkdir -p '" + dir + "/" + name.substr(0, slash) + "'";
      if (std::system(cmd.c_str()) != 0) {
        RemoveTree(dir);
        return "cannot make folder for " + name;
      }
    }
    if (!WriteFile(path, text)) {
      RemoveTree(dir);
      return "cannot write " + name;
    }
  }
  // These lie in the folder the child runs in, beside the case's files, and are removed with it.
  std::string inPath = dir + "/.stdin", outPath = dir + "/.stdout", errPath = dir + "/.stderr";
  if (!WriteFile(inPath, c.stdinText)) {
    RemoveTree(dir);
    return "cannot write the standard input";
  }

  // The first entry is the name the child sees for itself, whatever the path of the binary. The
  // program comes before the other arguments.
  std::vector<std::string> argvStore = {"vorin"};
  if (c.hasProgram) argvStore.push_back(c.program);
  for (const auto& a : c.args) argvStore.push_back(a);
  std::vector<char*> argv;
  // These pointers reach into the strings of argvStore, which must not change until the child has
  // been started.
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Without a stdin section the child finds the end of input at once and does not wait on the
  // runner's own input.
  if (c.hasStdin) {
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  // O_CREAT makes the file exist even if the child writes nothing, so reading it back works for a
  // silent run.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid;
  // posix_spawn returns the error number instead of setting errno, and it does not search PATH.
  int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    RemoveTree(dir);
    return std::string("cannot start the binary: ") + std::strerror(rc);
  }
  int status = 0;
  // The clock counts whole seconds and the test below is "greater than", so the limit falls
  // between 20 and 21 seconds.
  time_t deadline = std::time(nullptr) + 20;
  bool timedOut = false;
  while (true) {
    // With WNOHANG this returns 0 while the child is still running; the loop then sleeps 2 ms and
    // asks again.
    pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    if (std::time(nullptr) > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise stay behind as a zombie.
      waitpid(pid, &status, 0);
      timedOut = true;
      break;
    }
    usleep(2000);
  }
  std::string out, err;
  bool readOk = ReadFile(outPath, out) && ReadFile(errPath, err);
  // The output is in memory by now, so the folder can go before the checks and their several
  // returns.
  RemoveTree(dir);

  // Comes first, since the runner's own SIGKILL would otherwise be reported as a death by signal.
  if (timedOut) return "timed out after 20 seconds";
  if (!readOk) return "cannot read what the binary wrote";
  std::string diff;
  if (WIFSIGNALED(status)) diff += "  killed by signal " + std::to_string(WTERMSIG(status)) + "\n";
  // A child ended by a signal has no exit status; -1 stands in. The signal line is already in
  // `diff`, so the case fails even if it expects -1.
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != c.status)
    diff +=
        "  status: expected " + std::to_string(c.status) + ", got " + std::to_string(code) + "\n";
  if (out != c.stdoutText)
    diff += "  stdout expected:\n        " + Show(c.stdoutText) + "\n  stdout got:\n        " +
            Show(out) + "\n";
  if (err != c.stderrText)
    diff += "  stderr expected:\n        " + Show(c.stderrText) + "\n  stderr got:\n        " +
            Show(err) + "\n";
  return diff;
}

// --- the reader's own checks ------------------------------------------------------------------

// Pairs of case-file texts that must give the same cases: a table or repeat lines, and the same
// cases written out one by one.
struct SameCases {
  const char* what;
  const char* written;
  const char* expected;
};

// Both texts of a pair go through the same reader, so the expected one spells out what the other
// leaves to tables and repeats.
const SameCases kSameCases[] = {
    {"each row fills the placeholders of name, headers and sections",
     R"(=== {{fn}} with {{n}} arguments
--- program
BEGIN { x = {{fn}}({{args}}); }
--- args
-f
{{file}}
--- file {{file}}
{{fn}} {{fn}}
--- stdin
{{input}}
--- stdout
{{fn}}: {{args}}|
--- stderr
Error: {{shown}}.
--- status
{{status}}
--- table
fn      | n | args      | file   | input | shown   | status
getline | 2 | a, b      | p1.vr  | x\|y  | getline | 5
sub     | 0 |           | p2.vr  |       | (g)sub  | 2
)",
     R"(=== getline with 2 arguments
--- program
BEGIN { x = getline(a, b); }
--- args
-f
p1.vr
--- file p1.vr
getline getline
--- stdin
x|y
--- stdout
getline: a, b|
--- stderr
Error: getline.
--- status
5

=== sub with 0 arguments
--- program
BEGIN { x = sub(); }
--- args
-f
p2.vr
--- file p2.vr
sub sub
--- stdin
--- stdout
sub: |
--- stderr
Error: (g)sub.
--- status
2
)"},
    {"the table may stand anywhere in its case; blank table lines are skipped",
     R"(=== t{{a}}
--- table
a
1

2
--- stdout exact
{{a}}

=== plain
--- stdout
p
)",
     "=== t1\n--- stdout exact\n1\n\n=== t2\n--- stdout exact\n2\n\n=== plain\n--- stdout\np\n"},
    {"repeat lines: a line N times, a block N times, nested, blank lines, in any section",
     R"(=== r
--- args
{{2 times}} -v
--- stdin
{{3 times}}
x
--- stdout
head
{{3 times}} a
{{repeat 2}}
b
{{2 times}}  c
{{end}}
{{1 times}} {{end}}
tail
--- stderr
{{repeat 2}}
{{repeat 2}}
e
{{end}}
f
{{end}}
)",
     R"(=== r
--- args
-v
-v
--- stdin



x
--- stdout escaped
head
a
a
a
b
 c
 c
b
 c
 c
\x7b{end}}
tail
--- stderr
e
e
f
e
e
f
)"},
    {"trailing blank lines go before repeating, so repeated blank lines at the end stay",
     "=== r\n--- stdout\nx\n{{2 times}}\n\n\n--- status\n0\n",
     "=== r\n--- stdout exact\nx\n\n\n--- status\n0\n"},
    {"a placeholder may give a repeat count; a cell's text is not read again",
     R"(=== c
--- stdout
{{{{n}} times}} {{text}}
--- table
n | text
2 | {{n}}
)",
     "=== c\n--- stdout\n{{n}}\n{{n}}\n"},
    {"escaped, noeol and exact apply to the expanded text",
     R"(=== e{{n}}
--- stdout escaped noeol
{{n}} times\t{{n}}
--- stdin exact
{{2 times}} {{n}}

--- table
n
1
)",
     "=== e1\n--- stdout escaped noeol\n1 times\\t1\n--- stdin exact\n1\n1\n\n"},
};

struct BadFile {
  const char* what;
  const char* text;
  const char* message;  // the start of the reported message
  // Counted from 1 within `text`; a wrong line fails the check just as a wrong message does.
  int line;
};

const BadFile kBadFiles[] = {
    {"a placeholder that names no column", "=== a\n--- program\n{{nope}}\n--- table\nx\n1\n",
     "{{nope}} names no column", 3},
    {"a row with too few cells", "=== a\n--- table\nx | y\n1\n", "the row has 1 cells", 4},
    {"a table without rows", "=== a\n--- stdout\n{{x}}\n--- table\nx\n", "the table has no rows",
     4},
    {"two tables", "=== a\n--- table\nx\n1\n--- table\ny\n2\n", "a case has one table at most", 5},
    {"a column that is no name", "=== a\n--- table\nx | 2y\n1 | 2\n", "'2y' cannot name", 3},
    {"a column named end", "=== a\n--- table\nend\n1\n", "'end' cannot name", 3},
    {"a column named twice", "=== a\n--- table\nx | x\n1 | 2\n", "column 'x' is named twice", 3},
    {"a block without its end", "=== a\n--- stdout\n{{repeat 2}}\nx\n", "{{repeat N}} without", 3},
    {"an end without its block", "=== a\n--- stdout\nx\n{{end}}\n", "{{end}} without", 4},
    {"a count of 0", "=== a\n--- stdout\n{{0 times}} x\n", "a repeat line is", 3},
    {"a count that is no number", "=== a\n--- stdout\n{{repeat two}}\n{{end}}\n",
     "a repeat line is", 3},
    {"text glued to the count", "=== a\n--- stdout\n{{2 times}}x\n", "a repeat line is", 3},
    {"a repeat too long",
     "=== a\n--- stdout\n{{repeat 9999}}\n{{repeat 9999}}\nx\n{{end}}\n{{end}}\n",
     "the block repeats to too many lines", 3},
    {"an unknown section", "=== a\n--- output\nx\n", "unknown section 'output'", 2},
    {"a status that is no number", "=== a\n--- status\nfive\n", "the status is one number", 2},
    {"a file without a name", "=== a\n--- file\nx\n", "a file section needs", 2},
    {"an error in a row names the row", "=== a\n--- status\n{{s}}\n--- table\ns\n1\nx\n",
     "the status is one number (row at line 7)", 2},
};

int SelfTest() {
  int passed = 0, failed = 0;
  auto parse = [](const char* text, std::vector<Case>& cases, ReadError& error) {
    std::istringstream in(text);
    return ParseCases(in, cases, error);
  };
  for (const SameCases& t : kSameCases) {
    std::vector<Case> got, expected;
    ReadError e1, e2;
    std::string problem;
    // The checks form a chain, and the cases are compared only when both texts were read and gave
    // equally many.
    if (!parse(t.written, got, e1)) {
      problem = "line " + std::to_string(e1.line) + ": " + e1.message;
    } else if (!parse(t.expected, expected, e2)) {
      problem = "the written-out form: line " + std::to_string(e2.line) + ": " + e2.message;
    } else if (got.size() != expected.size()) {
      problem = std::to_string(got.size()) + " cases, expected " + std::to_string(expected.size());
    } else {
      for (size_t i = 0; i < got.size() && problem.empty(); ++i) {
        if (!got[i].sameAs(expected[i]))
          problem = "case " + std::to_string(i + 1) + ":\n" + Describe(got[i]) + "expected:\n" +
                    Describe(expected[i]);
      }
    }
    if (problem.empty()) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL self-test: %s\n  %s\n", t.what, problem.c_str());
    }
  }
  for (const BadFile& t : kBadFiles) {
    std::vector<Case> cases;
    ReadError error;
    bool read = parse(t.text, cases, error);
    // Only the start of the message is compared, so the entries need not repeat its variable end.
    if (!read && StartsWith(error.message, t.message) && error.line == t.line) {
      ++passed;
    } else {
      ++failed;
      // The string built for the error lives until the end of this call, so its c_str() stays
      // valid while printf reads it.
      std::printf("FAIL self-test: %s\n  expected line %d: %s...\n  got %s\n", t.what, t.line,
                  t.message,
                  read ? "no error"
                       : ("line " + std::to_string(error.line) + ": " + error.message).c_str());
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--self-test") == 0) return SelfTest();
  if (argc >= 3 && std::strcmp(argv[1], "--expand") == 0) {
    for (int i = 2; i < argc; ++i) {
      std::vector<Case> cases;
      if (!ParseCaseFile(argv[i], cases)) return 2;
      for (const Case& c : cases) std::fputs(Describe(c).c_str(), stdout);
    }
    // Output is buffered, so a failed write may only show when it is flushed.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: e2e_runner <vorin binary> <case file>...\n"
                 "       e2e_runner --expand <case file>...\n"
                 "       e2e_runner --self-test\n");
    return 2;
  }
  // The cases run in folders of their own, so a relative path would no longer name the binary.
  std::string binary = argv[1];
  // realpath allocates the result, which must be freed. If it fails, the path is used as given and
  // the start of each case reports the problem.
  if (char* full = realpath(argv[1], nullptr)) {
    binary = full;
    std::free(full);
  }
  int passed = 0, failed = 0;
  for (int i = 2; i < argc; ++i) {
    std::vector<Case> cases;
    // A file is read completely before its first case runs; an error in it ends the run at once,
    // without the final counts.
    if (!ParseCaseFile(argv[i], cases)) return 2;
    for (const Case& c : cases) {
      std::string diff = RunCase(binary, c);
      if (diff.empty()) {
        ++passed;
      } else {
        ++failed;
        // RunCase returns either indented lines that end in a newline or a bare message such as
        // "timed out after 20 seconds"; the latter is brought into the same form.
        if (diff.back() != '\n') diff = "  " + diff + "\n";
        std::printf("FAIL %s:%d: %s\n%s", argv[i], c.line, c.name.c_str(), diff.c_str());
      }
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  // Status 1 also when no case ran at all, so an empty case file does not look like a success; 2
  // is kept for usage and reading errors.
  return failed == 0 && passed > 0 ? 0 : 1;
}
