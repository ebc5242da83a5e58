// The handlers of the built-ins that work on arrays: split, rotate and justify.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/builtin_table.h"
#include "builtins/dispatch.h"
#include "builtins/site_cache.h"
#include "input/field_split.h"
#include "values/array.h"

namespace vorin::builtins {

using values::NumberText;
using values::Text;
using values::ValueCell;
using values::ValueKind;

namespace {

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

}  // namespace

namespace handlers {

void Justify(BuiltinCall& c) {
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
        words.emplace_back(values::CellText(e, c.env(), buf));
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
  const int g = c.builtins.strings().justifySide;
  c.builtins.strings().justifySide ^= 1;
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

void Rotate(BuiltinCall& c) {
  // The argument's bracket groups as written (none recorded: 0).
  const uint8_t groups = c.site.argSubscripts.empty() ? 0 : c.site.argSubscripts[0];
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
    level = groups != 0 ? groups : keys.size();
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

void Split(BuiltinCall& c) {
  // split(a) alone splits the record.
  const bool recordOnly = c.argc == 1;
  ValueCell& a = c.cell(recordOnly ? 0 : 1);
  if (!values::IsArray(a) && a.dims != 0) {
    c.fail("split Function Needs Variable Name As Second Argument.");  // an element holds no array
  }
  const input::FieldSeparator* sep = &c.in.fields.separator();
  input::FieldSeparator made;  // a separator that cannot be kept for the call site
  if (c.argc >= 3) {
    const ValueCell& s = c.arg(2);
    SeparatorEntry& kept = CacheOf(c.site).separator;
    if (kept.ready && kept.key.matches(s)) {
      sep = &kept.separator;
    } else {
      NumberText buf;
      std::string_view t = values::CellText(s, c.env(), buf);
      if (s.kind == ValueKind::Regex || t.size() >= 2) {
        made.kind = input::SeparatorKind::Expression;
        made.expression = input::MakeRegexSplitExpression(c.program(s));
      } else if (t.size() == 1) {
        made.kind = input::SeparatorKind::Character;
        made.ch = t[0];
      } else {
        made.kind = input::SeparatorKind::Empty;
      }
      sep = &made;
      if (kept.key.take(s)) {
        kept.separator = std::move(made);
        kept.ready = true;
        sep = &kept.separator;
      } else {
        kept.ready = false;
      }
    }
  }
  // The subject is held by reference before the array goes: it may be one of its elements.
  Text subject;
  {
    const ValueCell& s = recordOnly ? c.in.fields.field(0) : c.arg(0);
    if (s.kind == ValueKind::String) {
      subject = s.text();
    } else {
      NumberText buf;
      subject = Text(values::CellText(s, c.env(), buf));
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
      input::SplitFields(text, *sep, spans, static_cast<int>(text.size() + 1), dropped);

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
      SetTextInPlace(*reuse[i], piece);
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

}  // namespace handlers

}  // namespace vorin::builtins
