// The arrays against a plain ordered model of the same rules, under random insertions, deletions,
// look-ups and key walks whose bodies change the array they walk: the hash tables produce key
// order only on demand, so this is where a missed merge or a stale place in a walk shows.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "values/array.h"

namespace vorin::values {
namespace {

struct MKey {
  bool text = false;
  int n = 0;
  std::string s;
  bool operator<(const MKey& o) const {
    if (text != o.text) return o.text;
    return text ? s < o.s : n < o.n;  // std::string orders bytes as unsigned, as the arrays do
  }
  bool operator==(const MKey& o) const { return text == o.text && n == o.n && s == o.s; }
  KeyRef ref() const { return text ? KeyRef::ofText(s) : KeyRef::integer(n); }
  static MKey of(const ArrayKey& k) {
    MKey m;
    m.text = k.isText();
    if (m.text) {
      m.s = std::string(k.text());
    } else {
      m.n = k.number();
    }
    return m;
  }
  std::string describe() const {
    if (!text) return std::to_string(n);
    std::string out(1, '\'');
    out.append(s);
    out += '\'';
    return out;
  }
};
using MKeys = std::vector<MKey>;

std::string describe(const MKeys& k) {
  std::string out;
  for (const MKey& x : k) {
    if (!out.empty()) out += ',';
    out.append(x.describe());
  }
  return out;
}

// Elements as key tuples; no tuple is a prefix of another, so tuple order is element order.
struct Model {
  std::map<MKeys, std::optional<int>> elements;

  static bool startsWith(const MKeys& t, const MKeys& p) {
    return t.size() >= p.size() && std::equal(p.begin(), p.end(), t.begin());
  }
  // The element a reference names: the first one with these leading keys.
  std::map<MKeys, std::optional<int>>::iterator find(const MKeys& k) {
    auto it = elements.lower_bound(k);
    return it != elements.end() && startsWith(it->first, k) ? it : elements.end();
  }
  void get(const MKeys& k, int value) {
    auto it = find(k);
    if (it != elements.end()) {
      it->second = value;
      return;
    }
    auto after = elements.lower_bound(k);
    if (after != elements.begin() && startsWith(k, std::prev(after)->first)) {
      elements.erase(std::prev(after));  // extended: the same element with more keys
    }
    elements[k] = value;
  }
  bool del(const MKeys& k) {
    auto it = k.empty() ? elements.begin() : find(k);
    if (it == elements.end()) return false;
    if (it->first.size() > 2) {
      it->second.reset();
    } else {
      elements.erase(it);
    }
    return true;
  }
  // The smallest key at level p.size() + 1 below p that sorts after `after` (any when null);
  // false when that level does not exist.
  bool keyAfter(const MKeys& p, const MKey* after, MKey& out, bool& levelExists) const {
    levelExists = false;
    bool found = false;
    for (const auto& [t, v] : elements) {
      if (t.size() <= p.size() || !startsWith(t, p)) continue;
      levelExists = true;
      const MKey& k = t[p.size()];
      if (after && !(*after < k)) continue;
      if (!found || k < out) out = k;
      found = true;
    }
    return found;
  }
};

struct Space {
  const char* what;
  int lowInt, highInt;  // integer keys drawn from this range
  int maxDepth;
  int steps;
  bool texts = true;  // false: integer keys only (levels of keys 1 to n are kept as a table)
};

class ArrayOrder : public ::testing::TestWithParam<Space> {
 protected:
  ElementGraveyard graveyard;  // first: it outlives the array
  std::mt19937 rng{2026};
  Model model;
  ValueCell a;
  Text name{"a"};
  ErrorReporter reporter;
  ArrayContext arrays{reporter, &graveyard};
  int step = 0;

  ArrayOrder() {
    a.name = name.rep();
    a.persistent = 1;
  }

  MKey randomKey() {
    static const char* const texts[] = {"",
                                        "a",
                                        "ab",
                                        "abcdefg",
                                        "abcdefh",
                                        "abcdefgh",
                                        "abcdefgh1",
                                        "b",
                                        "\xe9t\xe9",
                                        "a much longer key text",
                                        "\xff\xff\xff\xff\xff\xff\xff\xff"};
    const Space& sp = GetParam();
    MKey k;
    if (!sp.texts || rng() % 3) {
      k.n = sp.lowInt + int(rng() % unsigned(sp.highInt - sp.lowInt + 1));
    } else {
      k.text = true;
      k.s = texts[rng() % std::size(texts)];
    }
    return k;
  }
  MKeys randomKeys(size_t minLen) {
    size_t len = minLen + rng() % (GetParam().maxDepth + 1 - minLen);
    MKeys m;
    for (size_t i = 0; i < len; ++i) m.push_back(randomKey());
    return m;
  }
  // Keys near existing ones: an element's keys, cut short or changed at the end.
  MKeys nearKeys() {
    if (model.elements.empty() || rng() % 4 == 0) return randomKeys(1);
    auto it = model.elements.begin();
    std::advance(it, rng() % model.elements.size());
    MKeys m = it->first;
    m.resize(1 + rng() % m.size());
    if (rng() % 3 == 0) m.back() = randomKey();
    return m;
  }
  static std::vector<KeyRef> refs(const MKeys& m) {
    std::vector<KeyRef> k;
    for (const MKey& x : m) k.push_back(x.ref());
    return k;
  }

  void insert(const MKeys& m) {
    model.get(m, step);
    auto k = refs(m);
    GetElement(a, std::span<const KeyRef>(k), arrays).setInt(step);
  }
  void remove(const MKeys& m) {
    bool present = m.empty() ? !model.elements.empty() : model.find(m) != model.elements.end();
    bool deleted = true;
    auto k = refs(m);
    testing::internal::CaptureStderr();
    try {
      DeleteElement(a, std::span<const KeyRef>(k), reporter);
    } catch (const FatalError&) {
      deleted = false;
    }
    std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_EQ(deleted, present) << "step " << step << " delete " << describe(m);
    ASSERT_EQ(messages, present ? "" : "Error: Attempt To Delete Non-existent Array Element.\n");
    model.del(m);
  }
  void lookUp(const MKeys& m) {
    auto k = refs(m);
    auto it = m.empty() ? model.elements.begin() : model.find(m);
    ValueCell* e = FindElement(a, std::span<const KeyRef>(k));
    ASSERT_EQ(e != nullptr, it != model.elements.end()) << "step " << step << " " << describe(m);
    if (!e) return;
    ASSERT_EQ(e->kind == ValueKind::None, !it->second.has_value()) << "step " << step;
    if (it->second) {
      ASSERT_EQ(e->value.i, *it->second) << "step " << step;
    }
    // The successor along the chain of the reference's last level.
    if (m.empty()) return;
    MKeys p(m.begin(), m.end() - 1);
    MKey want;
    bool level;
    bool has = model.keyAfter(p, &m.back(), want, level);
    ArrayKey got;
    ValueCell* next = NextElement(a, std::span<const KeyRef>(k), &got);
    ASSERT_EQ(next != nullptr, has) << "step " << step << " after " << describe(m);
    if (!has) return;
    ASSERT_EQ(MKey::of(got), want) << "step " << step << " after " << describe(m);
    MKeys named = p;
    named.push_back(want);
    auto nk = refs(named);
    ASSERT_EQ(next, FindElement(a, std::span<const KeyRef>(nk)));
  }
  void check() {
    ASSERT_EQ(ElementCount(a), model.elements.size()) << "step " << step;
    ASSERT_EQ(IsArray(a), !model.elements.empty()) << "step " << step;
    if (model.elements.empty()) return;
    ASSERT_EQ(a.dims, model.elements.begin()->first.size()) << "step " << step;
    const ValueCell* first = FirstElement(a);
    ASSERT_NE(first, nullptr);
    const auto& v = model.elements.begin()->second;
    ASSERT_EQ(first->kind == ValueKind::None, !v.has_value()) << "step " << step;
    if (v) {
      ASSERT_EQ(first->value.i, *v) << "step " << step;
    }
    // Every element in order, with its keys.
    auto it = model.elements.begin();
    bool same = true;
    VisitElements(a, [&](ValueCell& e, std::span<const KeyRef> keys) {
      if (!same || it == model.elements.end()) {
        same = false;
        return;
      }
      MKeys got;
      for (const KeyRef& k : keys) {
        MKey x;
        x.text = k.isText;
        if (k.isText) {
          x.s = std::string(k.text);
        } else {
          x.n = k.number;
        }
        got.push_back(x);
      }
      same = got == it->first && (e.kind == ValueKind::None) == !it->second.has_value();
      ++it;
    });
    ASSERT_TRUE(same && it == model.elements.end()) << "step " << step;
  }
  void mutate() {
    unsigned op = rng() % 20;
    if (op < 9) {
      insert(rng() % 2 ? nearKeys() : randomKeys(1));
    } else if (op < 15) {
      MKeys m = nearKeys();
      if (rng() % 8 == 0) m.clear();  // `delete a`: the first element
      remove(m);
    } else if (op < 19) {
      lookUp(rng() % 8 == 0 ? MKeys{} : nearKeys());
    } else if (rng() % 10 == 0) {
      FreeArray(a);  // the whole array goes (and may come back) while a walk runs
      model.elements.clear();
    }
  }
};

TEST_P(ArrayOrder, RandomChangesAndWalksMatchTheModel) {
  const Space& sp = GetParam();
  for (step = 0; step < sp.steps; ++step) {
    if (rng() % 40 != 0) {
      mutate();
      if (HasFatalFailure()) return;
      check();
      if (HasFatalFailure()) return;
      continue;
    }
    // A walk whose body changes the array: each step must visit the smallest key after the
    // one the loop variable holds, in the array as it is at that moment.
    MKeys prefix;
    if (!model.elements.empty() && rng() % 3 == 0) {
      prefix = nearKeys();
      prefix.resize(std::min<size_t>(prefix.size(), rng() % 2 + 1));
    }
    auto pk = refs(prefix);
    KeyCursor cursor(a, std::span<const KeyRef>(pk));
    std::optional<MKey> current;
    const unsigned changes = rng() % 4;  // changes per walk step
    for (int visited = 0; visited < 400; ++visited) {
      MKey want;
      bool level;
      bool has = model.keyAfter(prefix, current ? &*current : nullptr, want, level);
      bool got = cursor.next();
      ASSERT_EQ(got, has) << "step " << step << " walk of " << describe(prefix) << " after "
                          << (current ? current->describe() : "start");
      if (!got) break;
      ASSERT_EQ(MKey::of(cursor.key()), want) << "step " << step << " walk of " << describe(prefix);
      current = want;
      for (unsigned c = 0; c < changes; ++c) {
        // Some bodies delete the key they are at, or add keys just around it.
        unsigned kind = rng() % 6;
        if (kind == 0) {
          MKeys here = prefix;
          here.push_back(want);
          remove(here);
        } else if (kind == 1) {
          MKeys here = prefix;
          here.push_back(randomKey());
          insert(here);
        } else {
          mutate();
        }
        if (HasFatalFailure()) return;
      }
      // Not after every step: a full check puts every level in order, which would hide a walk
      // that misses keys added since its last step.
      if (rng() % 8 == 0) check();
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeySpaces, ArrayOrder,
                         ::testing::Values(Space{"few keys, deep", -2, 2, 4, 6000},
                                           Space{"many keys, shallow", -300, 300, 2, 6000},
                                           Space{"many keys, one level", -2000, 2000, 1, 6000},
                                           Space{"keys one to eight", 1, 8, 1, 6000, false},
                                           Space{"keys one to twelve, two levels", 1, 12, 2, 6000,
                                                 false}),
                         [](const ::testing::TestParamInfo<Space>& info) {
                           std::string n;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

}  // namespace
}  // namespace vorin::values
