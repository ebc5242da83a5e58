// The string built-in functions: the text functions, split, rotate and justify on arrays, the
// matching built-ins match, sub and gsub, and the format checks of stime and sdate.
#include "builtins/string_builtins.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/builtin_names.h"
#include "input/field_split.h"
#include "interp/interpreter.h"
#include "interp/vm.h"
#include "regex/automata.h"
#include "regex/constant_table.h"
#include "regex/expand.h"
#include "regex/program.h"
#include "regex/substitute.h"
#include "values/array.h"
#include "values/convert.h"

namespace vorin::builtins {

using values::NumberText;
using values::Text;
using values::TextRep;
using values::ValueCell;
using values::ValueKind;

namespace {

// Results and the texts some built-ins work on stay below this (the built-ins' shared buffer).
constexpr size_t kResultLimit = 4096;
// Counts, widths and positions are 16-bit: this and more is each built-in's own error.
constexpr int64_t kCountLimit = 65536;

// memcpy that accepts an empty source without a pointer (a default string_view).
inline void CopyBytes(char* out, const char* from, size_t n) {
  if (n != 0) std::memcpy(out, from, n);
}


// A result of `length` characters that `fill` writes into place: one allocation, no copy; the
// empty result is the shared empty text.
template <class Fill>
void SetBuilt(ValueCell& result, size_t length, Fill&& fill) {
  if (length == 0) {
    result.setText(Text());
    return;
  }
  TextRep* rep = TextRep::allocate(static_cast<uint32_t>(length));
  fill(rep->bytes());
  result.adoptText(rep);
}

void SetCopy(ValueCell& result, std::string_view s) {
  SetBuilt(result, s.size(), [&](char* out) { CopyBytes(out, s.data(), s.size()); });
}

// One call: the interpreter, the arguments and the result cell, with the readings the built-ins
// share.
struct Call {
  interp::Interpreter& in;
  const values::ConvertEnv& env;
  const ValueCell* const* args;
  const int argc;
  ValueCell& result;
  StringState& state;

  // An argument as a single value: a bare array name reads its first element.
  const ValueCell& arg(int i) const { return interp::ScalarOf(*args[i]); }
  // The argument's own cell (arrays and receiving variables).
  ValueCell& cell(int i) const { return *const_cast<ValueCell*>(args[i]); }
  std::string_view text(int i, NumberText& buf) const { return values::CellText(arg(i), env, buf); }
  int32_t integer(int i) const { return values::CellToInteger(arg(i), env); }
  unsigned char character(int i) const { return values::CellToChar(arg(i), env); }

  // A count, width or position: negative counts as 0; 65536 or more is `message`.
  uint32_t count(int i, std::string_view message) const { return bounded(integer(i), message); }
  uint32_t bounded(int64_t v, std::string_view message) const {
    if (v >= kCountLimit) fail(message);
    return v < 0 ? 0 : static_cast<uint32_t>(v);
  }

  [[noreturn]] void fail(std::string_view message) const { in.reporter.fatal(message, 4); }

  regex::ProgramHandle program(const ValueCell& c) const { return in.cellExpression(c); }
};

// --- case, reversal, search ---

void ChangeCase(Call& c, bool upper) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  SetBuilt(c.result, s.size(), [&](char* out) {
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char ch = static_cast<unsigned char>(s[i]);
      if (upper && ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
      if (!upper && ch >= 'A' && ch <= 'Z') ch = static_cast<unsigned char>(ch - 'A' + 'a');
      out[i] = static_cast<char>(ch);
    }
  });
}

void Reverse(Call& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  SetBuilt(c.result, s.size(), [&](char* out) { std::reverse_copy(s.begin(), s.end(), out); });
}

void Index(Call& c) {
  NumberText b1, b2;
  std::string_view s = c.text(0, b1);
  std::string_view t = c.text(1, b2);
  size_t at = s.find(t);
  c.result.setInt(at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1);
}

void Substr(Call& c) {
  int64_t n = -1;
  if (c.argc >= 3) n = c.count(2, "Excessive Length Specified 'substr' Function.");
  int64_t start = c.bounded(static_cast<int64_t>(c.integer(1)) - 1,
                            "Start Position Specified Too Great, 'substr' Function.");
  NumberText buf;
  std::string_view s = c.text(0, buf);
  const int64_t length = static_cast<int64_t>(s.size());
  if (length == 0 || n == 0 || start >= length) {
    c.result.setText(Text());
    return;
  }
  int64_t take = length - start;
  if (n > 0 && n < take) take = n;
  if (take == 1) {
    c.result.setChar(static_cast<unsigned char>(s[static_cast<size_t>(start)]));
    return;
  }
  SetCopy(c.result, s.substr(static_cast<size_t>(start), static_cast<size_t>(take)));
}

// --- strim and stran ---

enum class TrimMode { Default, Leave, Character, Expression };

TrimMode TrimModeOf(const Call& c, int i) {
  if (i >= c.argc) return TrimMode::Default;
  const ValueCell& a = c.arg(i);
  switch (a.kind) {
    case ValueKind::None:
      return TrimMode::Leave;
    case ValueKind::Integer:
      return a.value.i != 0 ? TrimMode::Default : TrimMode::Leave;
    case ValueKind::Float:
      return a.value.f != 0.0 ? TrimMode::Default : TrimMode::Leave;
    case ValueKind::Char:
      return TrimMode::Character;
    case ValueKind::Regex:
    case ValueKind::String:
      return TrimMode::Expression;
  }
  return TrimMode::Default;
}

// One side of strim on `work` (the text so far).
void TrimSide(const Call& c, int i, bool front, std::string& work) {
  switch (TrimModeOf(c, i)) {
    case TrimMode::Leave:
      return;
    case TrimMode::Default: {
      if (front) {
        work.erase(0, regex::LeadingBlankLength(work));
      } else {
        work.resize(work.size() - regex::TrailingBlankLength(work));
      }
      return;
    }
    case TrimMode::Character: {
      char ch = static_cast<char>(c.arg(i).value.ch);
      if (front) {
        size_t n = 0;
        while (n < work.size() && work[n] == ch) ++n;
        work.erase(0, n);
      } else {
        size_t n = work.size();
        while (n > 0 && work[n - 1] == ch) --n;
        work.resize(n);
      }
      return;
    }
    case TrimMode::Expression: {
      regex::ProgramHandle p = c.program(c.arg(i));
      regex::SearchResult r = c.in.search(*p, work);
      if (r.found()) work.erase(static_cast<size_t>(r.start), r.length);
      return;
    }
  }
}

void Strim(Call& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'strim' Function Result Exceeds Limits.");
  std::string work(s);
  TrimSide(c, 1, true, work);
  TrimSide(c, 2, false, work);
  SetCopy(c.result, work);
}

void Stran(Call& c) {
  vars::VariableTable& vars = c.in.variables;
  NumberText sb, tb, fb;
  std::string_view s = c.text(0, sb);
  std::string_view to =
      c.argc >= 2 ? c.text(1, tb) : values::CellText(vars.VariableCell(vars::kTRANS_TO), c.env, tb);
  std::string_view from = c.argc >= 3
                              ? c.text(2, fb)
                              : values::CellText(vars.VariableCell(vars::kTRANS_FROM), c.env, fb);
  // Each character's replacement by the position of its first occurrence in `from`.
  unsigned char map[256] = {};
  bool mapped[256] = {};
  for (size_t i = 0; i < from.size(); ++i) {
    unsigned char f = static_cast<unsigned char>(from[i]);
    if (mapped[f]) continue;
    mapped[f] = true;
    map[f] = i < to.size() ? static_cast<unsigned char>(to[i]) : ' ';
  }
  SetBuilt(c.result, s.size(), [&](char* out) {
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char ch = static_cast<unsigned char>(s[i]);
      out[i] = static_cast<char>(mapped[ch] ? map[ch] : ch);
    }
  });
}

// --- layout: center, copies, deletec, insert, overlay, remove, srange ---

// The text `s` centred in `width` (below kResultLimit) with `fill`; the odd fill goes right.
void SetCentered(ValueCell& result, std::string_view s, size_t width, char fill) {
  if (s.size() >= width) {
    SetCopy(result, s.substr(0, width));
    return;
  }
  size_t left = (width - s.size()) / 2;
  SetBuilt(result, width, [&](char* out) {
    std::memset(out, fill, left);
    CopyBytes(out + left, s.data(), s.size());
    std::memset(out + left + s.size(), fill, width - left - s.size());
  });
}

// A fill character given by the program; the NUL (an empty text) cannot stand in a text.
char FillCharacter(const Call& c, int i) {
  if (i >= c.argc) return ' ';
  unsigned char ch = c.character(i);
  return ch == 0 ? ' ' : static_cast<char>(ch);
}

void Center(Call& c) {
  constexpr std::string_view kWidth = "Excessive Width Specified 'center' Function.";
  uint32_t w = c.count(1, kWidth);
  // The result is w characters: a width that cannot fit the result buffer is too wide as well.
  if (w >= kResultLimit) c.fail(kWidth);
  char fill = FillCharacter(c, 2);
  NumberText buf;
  std::string_view s = c.text(0, buf);
  SetCentered(c.result, s, w, fill);
}

void Copies(Call& c) {
  uint32_t n = c.count(1, "Excessive Copies Specified 'copies' Function.");
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (static_cast<uint64_t>(n) * s.size() >= kResultLimit) {
    c.fail("'copies' Function Return Exceeds Limits.");
  }
  SetBuilt(c.result, n * s.size(), [&](char* out) {
    for (uint32_t i = 0; i < n; ++i, out += s.size()) CopyBytes(out, s.data(), s.size());
  });
}

void Deletec(Call& c) {
  constexpr std::string_view kExcessive = "Excessive Characters Specified 'deletec' Function.";
  uint32_t n = c.count(2, kExcessive);
  uint32_t p = c.count(1, kExcessive);
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'deletec' Intermediate Result Exceeds Limits.");
  if (n == 0 || p == 0 || p > s.size()) {
    SetCopy(c.result, s);
    return;
  }
  // More characters than remain: everything from the position on goes.
  size_t from = p - 1;
  size_t gone = std::min<size_t>(n, s.size() - from);
  SetBuilt(c.result, s.size() - gone, [&](char* out) {
    CopyBytes(out, s.data(), from);
    CopyBytes(out + from, s.data() + from + gone, s.size() - from - gone);
  });
}

void Insert(Call& c) {
  int32_t raw = c.integer(2);
  uint32_t p = c.bounded(raw, "Start Position Specified Too Great, 'insert' Function.");
  if (p == 0) p = 1;
  NumberText sb, tb;
  std::string_view s = c.text(0, sb);
  std::string_view t = c.text(1, tb);
  if (s.size() >= kResultLimit) c.fail("'insert' Function Intermediate Result Exceeds Limits.");
  if (s.size() + t.size() >= kResultLimit) c.fail("'insert' Function Return Exceeds Limits.");
  // Before the character at position p; at or beyond the last position, at the end.
  size_t at = s.size() > p ? p - 1 : s.size();
  SetBuilt(c.result, s.size() + t.size(), [&](char* out) {
    CopyBytes(out, s.data(), at);
    CopyBytes(out + at, t.data(), t.size());
    CopyBytes(out + at + t.size(), s.data() + at, s.size() - at);
  });
}

void Overlay(Call& c) {
  constexpr std::string_view kResult = "'overlay' Function Result Exceeds Limits.";
  uint32_t offset = c.bounded(static_cast<int64_t>(c.integer(2)) - 1,
                              "Start Position Specified Too Great, 'overlay' Function.");
  if (offset >= kResultLimit) c.fail(kResult);
  NumberText sb, tb;
  std::string_view s = c.text(0, sb);
  std::string_view t = c.text(1, tb);
  if (s.size() >= kResultLimit) c.fail("'overlay' Function Intermediate Result Exceeds Limits.");
  if (offset + t.size() >= kResultLimit) c.fail(kResult);
  size_t length = std::max<size_t>(offset + t.size(), s.size());
  SetBuilt(c.result, length, [&](char* out) {
    size_t kept = std::min<size_t>(offset, s.size());
    CopyBytes(out, s.data(), kept);
    if (kept < offset) std::memset(out + kept, ' ', offset - kept);
    CopyBytes(out + offset, t.data(), t.size());
    size_t end = offset + t.size();
    if (end < s.size()) CopyBytes(out + end, s.data() + end, s.size() - end);
  });
}

void Remove(Call& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'remove' Function Intermediate Result Exceeds Limits.");
  char ch = static_cast<char>(c.character(1));  // NUL never occurs in a text: nothing goes
  size_t n = static_cast<size_t>(std::count(s.begin(), s.end(), ch));
  SetBuilt(c.result, s.size() - n, [&](char* out) {
    for (char x : s) {
      if (x != ch) *out++ = x;
    }
  });
}

void Srange(Call& c) {
  unsigned first = c.character(0), last = c.character(1);
  if (first == 0) first = 1;  // the NUL cannot be part of a text
  size_t n = first > last ? 0 : last - first + 1;
  SetBuilt(c.result, n, [&](char* out) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(first + i);
  });
}

void Replace(Call& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  std::string expanded;
  // A text whose expansion would not fit the expression buffer (or that refers to itself without
  // end) comes back as it was.
  if (!regex::ExpandExpressionText(s, &c.in.expansion, expanded)) expanded.assign(s);
  SetCopy(c.result, expanded);
}

// --- arrays: justify, rotate, split ---

void Justify(Call& c) {
  uint32_t w = c.count(2, "Excessive Width Specified 'justify' Function.");
  uint32_t n = c.count(1, "Excessive Number Of Array Elements Specified 'justify' Function.");
  // The result is w characters long: beyond the result buffer the width is too great.
  if (w >= kResultLimit) c.fail("Excessive Width Specified 'justify' Function.");
  char fill = FillCharacter(c, 3);
  if (w == 0 || n == 0) {
    c.result.setText(Text());
    return;
  }
  // The words: the first n elements in key order (texts shared, numbers made into text).
  const ValueCell& a = c.cell(0);
  std::vector<Text> words;
  if (values::IsArray(a)) {
    words.reserve(std::min<size_t>(n, values::ElementCount(a)));
    values::VisitElements(a, [&](ValueCell& e, std::span<const values::KeyRef>) {
      if (words.size() >= n) return;
      if (e.kind == ValueKind::String) {
        words.push_back(e.text());
      } else {
        NumberText buf;
        words.emplace_back(values::CellText(e, c.env, buf));
      }
    });
  }
  if (n == 1) {
    SetCentered(c.result, words.empty() ? std::string_view() : words[0].view(), w, fill);
    return;
  }
  size_t taken = 0, total = 0;
  while (taken < words.size() && total + words[taken].size() + taken <= w) {
    total += words[taken].size();
    ++taken;
  }
  if (taken < 2) {
    c.result.setText(Text());
    return;
  }
  const int g = c.state.justifySide;
  c.state.justifySide ^= 1;
  SetBuilt(c.result, w, [&](char* out) {
    size_t blanks = w - total, gaps = taken - 1;
    for (size_t i = 0; i < taken; ++i) {
      CopyBytes(out, words[i].c_str(), words[i].size());
      out += words[i].size();
      if (i + 1 == taken) break;
      size_t here = (blanks - g) / gaps + g;
      std::memset(out, fill, here);
      out += here;
      blanks -= here;
      --gaps;
    }
  });
}

// The array an element belongs to: the variable its name names, when that variable's table
// holds the element.
ValueCell* RootOf(interp::Interpreter& in, const ValueCell& element,
                  std::vector<values::ArrayKey>& keys) {
  if (!element.name) return nullptr;
  vars::VariableTable& vars = in.variables;
  vars::LookupResult r = vars.LookupVariable(element.name->view());
  ValueCell* candidates[2] = {nullptr, nullptr};
  if (r.index != 0) {
    candidates[0] =
        r.level > 0 ? &vars.LocalCell(r.level, r.index - 1) : &vars.VariableCell(r.index - 1);
  }
  // A local of the same name may hide the global the element belongs to.
  for (int i = 0; i < vars.count(); ++i) {
    if (vars.nameText(i).view() == element.name->view()) {
      candidates[1] = &vars.VariableCell(i);
      break;
    }
  }
  for (ValueCell* root : candidates) {
    if (!root || !values::IsArray(*root)) continue;
    bool found = false;
    values::VisitElements(*root, [&](ValueCell& e, std::span<const values::KeyRef> k) {
      if (found || &e != &element) return;
      found = true;
      keys.clear();
      for (const values::KeyRef& key : k) keys.push_back(values::ArrayKey::from(key));
    });
    if (found) return root;
  }
  return nullptr;
}

void Rotate(Call& c, const uint8_t* subscripts) {
  constexpr std::string_view kNeedsMember = "'rotate' Function Needs Array Member As Argument.";
  ValueCell& a = c.cell(0);
  ValueCell* root = nullptr;
  ValueCell* start = nullptr;
  std::vector<values::ArrayKey> keys;  // the start's keys, at least the first `level`
  size_t level = 1;
  if (values::IsArray(a)) {
    // The bare name: the chain of the first level from the first element.
    root = &a;
    start = values::FirstElement(a);
    values::ArrayKey first;
    if (!start || !values::FirstKey(a, {}, first)) c.fail(kNeedsMember);
    keys.push_back(first);
  } else {
    if (a.dims == 0 || a.keys) c.fail(kNeedsMember);
    root = RootOf(c.in, a, keys);
    if (!root || keys.empty()) c.fail(kNeedsMember);
    start = &a;
    // The level is the number of bracket groups written (a[i][j] two, a[i, j] one).
    level = subscripts && subscripts[0] != 0 ? subscripts[0] : keys.size();
    if (level > keys.size()) level = keys.size();
  }
  std::vector<values::KeyRef> path;
  path.reserve(level);
  for (size_t i = 0; i < level; ++i) path.push_back(keys[i].ref());
  std::vector<ValueCell*> chain{start};
  values::ArrayKey next;
  for (;;) {
    ValueCell* e = values::NextElement(*root, std::span<const values::KeyRef>(path), &next);
    if (!e) break;
    chain.push_back(e);
    keys.push_back(next);  // keeps the key's text alive while `path` refers to it
    path.back() = keys.back().ref();
  }
  // Values move one place toward the start; the first value goes to the end. Texts move with
  // their references, nothing is copied.
  ValueKind kind = start->kind;
  ValueCell::Payload value = start->value;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    chain[i]->kind = chain[i + 1]->kind;
    chain[i]->value = chain[i + 1]->value;
  }
  chain.back()->kind = kind;
  chain.back()->value = value;
  c.result.setNone();
}

void Split(Call& c) {
  // split(a) alone splits the record.
  const bool recordOnly = c.argc == 1;
  ValueCell& a = c.cell(recordOnly ? 0 : 1);
  if (!values::IsArray(a) && a.dims != 0) {
    c.fail("split Function Needs Variable Name As Second Argument.");  // an element holds no array
  }
  input::FieldSeparator sep;
  if (c.argc >= 3) {
    const ValueCell& s = c.arg(2);
    NumberText buf;
    std::string_view t = values::CellText(s, c.env, buf);
    if (s.kind == ValueKind::Regex || t.size() >= 2) {
      sep.kind = input::SeparatorKind::Expression;
      sep.expression = input::MakeRegexSplitExpression(c.program(s));
    } else if (t.size() == 1) {
      sep.kind = input::SeparatorKind::Character;
      sep.ch = t[0];
    } else {
      sep.kind = input::SeparatorKind::Empty;
    }
  } else {
    sep = c.in.fields.separator();
  }
  // The subject is held by reference before the array goes: it may be one of its elements.
  Text subject;
  {
    const ValueCell& s = recordOnly ? c.in.fields.field(0) : c.arg(0);
    if (s.kind == ValueKind::String) {
      subject = s.text();
    } else {
      NumberText buf;
      subject = Text(values::CellText(s, c.env, buf));
    }
  }
  std::string_view text = subject.view();
  // A piece holds a character or ends at a separator: never more pieces than characters + 1.
  input::FieldSpan small[64];
  std::vector<input::FieldSpan> large;
  input::FieldSpan* spans = small;
  if (text.size() + 1 > std::size(small)) {
    large.resize(text.size() + 1);
    spans = large.data();
  }
  bool dropped = false;
  const int pieces =
      input::SplitFields(text, sep, spans, static_cast<int>(text.size() + 1), dropped);

  // An array that holds just the elements 1 to m of one level (what an earlier split left) keeps
  // those cells: deleting everything and making the same elements again looks the same to the
  // program and costs an allocation per element.
  const size_t m = values::ElementCount(a);
  ValueCell* reuse[64];
  bool reusable = values::IsArray(a) && m <= std::size(reuse);
  for (size_t i = 0; reusable && i < m; ++i) {
    reuse[i] = values::FindElement(a, values::KeyRef::integer(static_cast<int32_t>(i + 1)));
    reusable = reuse[i] && reuse[i]->dims == 1;
  }
  if (!reusable) values::FreeArray(a);
  for (int i = 0; i < pieces; ++i) {
    std::string_view piece = text.substr(spans[i].start, spans[i].length);
    if (reusable && static_cast<size_t>(i) < m) {
      reuse[i]->setText(piece);
    } else {
      values::GetElement(a, values::KeyRef::integer(i + 1), c.in.arrays).setText(piece);
    }
  }
  for (size_t i = static_cast<size_t>(pieces); reusable && i < m; ++i) {
    values::KeyRef key = values::KeyRef::integer(static_cast<int32_t>(i + 1));
    values::DeleteElement(a, std::span<const values::KeyRef>(&key, 1), c.in.reporter);
  }
  c.result.setInt(pieces);
}

// --- match, sub, gsub ---

void Match(Call& c) {
  regex::ProgramHandle p = c.program(c.arg(1));
  NumberText buf;
  std::string_view s = c.text(0, buf);
  regex::SearchResult r = c.in.search(*p, s);
  int32_t start = r.found() ? static_cast<int32_t>(r.start) + 1 : 0;
  int32_t length = r.found() ? static_cast<int32_t>(r.length) : 0;
  c.in.variables.VariableCell(vars::kRSTART).setInt(start);
  c.in.variables.VariableCell(vars::kRLENGTH).setInt(length);
  c.result.setInt(start);
}

void Substitute(Call& c, bool global) {
  ValueCell* target = nullptr;
  if (c.argc >= 3) {
    ValueCell& v = c.cell(2);
    if (!v.name) c.fail("Third Argument For '(g)sub' Function Must Be A Variable.");
    // A bare array name stands for its first element, as everywhere a single value is read.
    target = values::IsArray(v) ? values::FirstElement(v) : &v;
    if (!target) c.fail("Third Argument For '(g)sub' Function Must Be A Variable.");
  } else {
    target = &c.in.fields.field(0);
  }
  regex::ProgramHandle p = c.program(c.arg(0));
  NumberText rb, tb;
  std::string_view replacement = c.text(1, rb);
  regex::ReplacementPlan plan(replacement, &c.in.expansion);
  std::string_view subject = values::CellText(*target, c.env, tb);
  regex::SubstituteOutcome out =
      regex::SubstituteMatches(subject, plan, *p, global, c.in.longestMatch());
  if (out.overLimit) c.fail("'(g)sub' Function Result Exceeds Limits.");
  if (out.count > 0) {
    ValueCell value;
    value.setText(std::move(out.text));
    vars::AssignCells(c.in.assignContext(), vars::AssignOp::Assign, *target, 0, value, 0, false);
  }
  c.result.setInt(out.count);
}

// --- stime and sdate: their formats are checked here ---

bool TimeFormats(Call& c, bool date) {
  uint16_t f = static_cast<uint16_t>(c.integer(0));
  if (date && f > 16) c.fail("Incorrect Date Format.");
  if (!date && f > 4) c.fail("Incorrect Time Format.");
  return false;  // the formats themselves are not available yet
}

}  // namespace


bool CallStringBuiltin(interp::Interpreter& in, int number, const ValueCell* const* args, int argc,
                       ValueCell& result, const uint8_t* argSubscripts, StringState& state) {
  Call c{in, in.convertEnv(), args, argc, result, state};
  switch (number) {
    case frontend::kstrupr:
      ChangeCase(c, true);
      return true;
    case frontend::kstrlwr:
      ChangeCase(c, false);
      return true;
    case frontend::kmatch:
      Match(c);
      return true;
    case frontend::ksub:
      Substitute(c, false);
      return true;
    case frontend::kgsub:
      Substitute(c, true);
      return true;
    case frontend::kindex:
      Index(c);
      return true;
    case frontend::ksplit:
      Split(c);
      return true;
    case frontend::ksubstr:
      Substr(c);
      return true;
    case frontend::ksrev:
      Reverse(c);
      return true;
    case frontend::kstrim:
      Strim(c);
      return true;
    case frontend::kstran:
      Stran(c);
      return true;
    case frontend::kstime:
      return TimeFormats(c, false);
    case frontend::ksdate:
      return TimeFormats(c, true);
    case frontend::krotate:
      Rotate(c, argSubscripts);
      return true;
    case frontend::kcenter:
      Center(c);
      return true;
    case frontend::kcopies:
      Copies(c);
      return true;
    case frontend::kdeletec:
      Deletec(c);
      return true;
    case frontend::kinsert:
      Insert(c);
      return true;
    case frontend::koverlay:
      Overlay(c);
      return true;
    case frontend::kremove:
      Remove(c);
      return true;
    case frontend::ksrange:
      Srange(c);
      return true;
    case frontend::kreplace:
      Replace(c);
      return true;
    case frontend::kjustify:
      Justify(c);
      return true;
    default:
      return false;
  }
}

}  // namespace vorin::builtins
