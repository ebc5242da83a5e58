// Tests of the multi-level ordered arrays: keys and their order, prefix references and extension,
// deletion, key walks under change, copies, successors and the array messages.
#include "values/array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vorin::values {
namespace {

// A literal 0 picks this overload, since int is an exact match and a null pointer would need a
// conversion. K(0) is therefore the integer key and K("0") the text key.
KeyRef K(int v) {
  return KeyRef::integer(v);
}
// The key refers to the characters and owns none of them. String literals last for the whole
// program, so lists of such keys can be kept.
KeyRef K(const char* s) {
  return KeyRef::ofText(std::string_view(s));
}

using Keys = std::vector<KeyRef>;

// The quotes keep the text key '1' apart from the integer key 1 in every expected string.
std::string describe(const KeyRef& k) {
  if (!k.isText) return std::to_string(k.number);
  std::string out(1, '\'');
  out.append(k.text);
  out += '\'';
  return out;
}

// Adds a word to a blank-separated list.
void append(std::string& list, const std::string& word) {
  if (!list.empty()) list += ' ';
  list += word;
}

// An element whose value was deleted shows as "-", and a kind the tests don't expect shows as "?",
// which makes the comparison fail instead of passing unnoticed.
std::string valueText(const ValueCell& c) {
  switch (c.kind) {
    case ValueKind::None:
      return "-";
    case ValueKind::String:
      return std::string(c.textView());
    case ValueKind::Integer:
      return std::to_string(c.value.i);
    default:
      return "?";
  }
}

// Every element as keys=value in element order, separated by blanks.
std::string dump(const ValueCell& root) {
  std::string out;
  // Each element arrives with its full list of keys, so one string checks order, depth and value
  // together: "1,2=x 3=y" is a two-level element followed by a one-level one.
  VisitElements(root, [&](ValueCell& e, std::span<const KeyRef> keys) {
    if (!out.empty()) out += ' ';
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i) out += ',';
      out += describe(keys[i]);
    }
    out += '=';
    out += valueText(e);
  });
  return out;
}

// Holds two named variables, a and b, with helpers that work on a unless given another root. The
// context here has no graveyard, so elements released by these tests are freed at once.
class ArrayTest : public ::testing::Test {
 protected:
  ArrayTest() {
    a.name = nameA.rep();
    a.persistent = 1;
    b.name = nameB.rep();
    b.persistent = 1;
  }

  // Creates the element when it is missing, or deepens a shorter one, so it must not be used for a
  // pure check; find() below creates nothing.
  ValueCell& at(const Keys& k, ValueCell* root = nullptr) {
    return GetElement(root ? *root : a, std::span<const KeyRef>(k), arrays);
  }
  void set(const Keys& k, std::string_view v, ValueCell* root = nullptr) { at(k, root).setText(v); }
  ValueCell* find(const Keys& k, const ValueCell* root = nullptr) {
    return FindElement(root ? *root : a, std::span<const KeyRef>(k));
  }
  // "<absent>" means there is no such element, while "-" means that the element exists without a
  // value.
  std::string read(const Keys& k) {
    ValueCell* e = find(k);
    return e ? valueText(*e) : "<absent>";
  }
  // When nothing matches the keys, this prints a message and throws FatalError, so tests of that
  // path capture stderr and catch.
  void del(const Keys& k) { DeleteElement(a, std::span<const KeyRef>(k), reporter); }
  // The keys `for (k in a[prefix])` visits, described.
  std::string walk(const Keys& prefix, const ValueCell* root = nullptr) {
    std::string out;
    ForEachKey(root ? *root : a, std::span<const KeyRef>(prefix),
               [&](const ArrayKey& k) { append(out, describe(k.ref())); });
    return out;
  }

  // The names are declared before the cells that point to them, so they are built first and
  // destroyed last.
  Text nameA{"a"};
  Text nameB{"b"};
  ValueCell a;
  ValueCell b;
  ErrorReporter reporter;
  // Built from the reporter, which therefore has to be declared above it.
  ArrayContext arrays{reporter};
  ConvertEnv env;
};

// --- keys ---

struct KeyCase {
  const char* what;
  // KeyOf converts a cell, so each case fills one through the setter of the kind under test.
  std::function<void(ValueCell&)> make;
  bool isText;
  // Checked only when isText is false; text is checked only when it is true.
  int number;
  const char* text;
};

TEST_F(ArrayTest, SubscriptValuesBecomeKeys) {
  // setRegex(0) and setRegex(1) index this list. The environment holds just a pointer to it, so
  // the list has to live until the last conversion below.
  std::vector<Text> regexSources{Text("12x"), Text("abc")};
  env.regexSources = &regexSources;
  // Numbers are cut toward zero and then reduced to a signed 16-bit value: 65537.5 becomes 65537,
  // which is 65536 + 1 and so key 1, and 32768 wraps to -32768. Text is never read as a number,
  // but a regex's source is, which turns "12x" into 12.
  const KeyCase cases[] = {
      {"integer", [](ValueCell& c) { c.setInt(7); }, false, 7, ""},
      {"negative integer", [](ValueCell& c) { c.setInt(-1); }, false, -1, ""},
      {"low 16 bits", [](ValueCell& c) { c.setInt(65537); }, false, 1, ""},
      {"signed 16 bits", [](ValueCell& c) { c.setInt(32768); }, false, -32768, ""},
      {"float truncates", [](ValueCell& c) { c.setFloat(1.9); }, false, 1, ""},
      {"negative float toward zero", [](ValueCell& c) { c.setFloat(-2.7); }, false, -2, ""},
      {"large float wraps", [](ValueCell& c) { c.setFloat(65537.5); }, false, 1, ""},
      {"none is 0", [](ValueCell& c) { c.setNone(); }, false, 0, ""},
      {"regex reads its source as a number", [](ValueCell& c) { c.setRegex(0); }, false, 12, ""},
      {"regex without number", [](ValueCell& c) { c.setRegex(1); }, false, 0, ""},
      {"digit text stays text", [](ValueCell& c) { c.setText("1"); }, true, 0, "1"},
      {"empty text", [](ValueCell& c) { c.setText(""); }, true, 0, ""},
      {"char is text", [](ValueCell& c) { c.setChar('x'); }, true, 0, "x"},
      {"digit char is text", [](ValueCell& c) { c.setChar('5'); }, true, 0, "5"},
      {"NUL char is the empty text", [](ValueCell& c) { c.setChar(0); }, true, 0, ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A text key may refer to the cell's own text, so the cell stays alive until the key has been
    // compared.
    ValueCell v;
    c.make(v);
    KeyRef k = KeyOf(v, env);
    EXPECT_EQ(k.isText, c.isText);
    if (c.isText) {
      EXPECT_EQ(k.text, c.text);
    } else {
      EXPECT_EQ(k.number, c.number);
    }
  }
}

TEST_F(ArrayTest, KeysOfEqualValueNameOneElement) {
  struct Same {
    Keys first, second;
    bool same;
  } cases[] = {
      {{K(1)}, {K("1")}, false},  {{K(65537)}, {K(1)}, true},  {{K(-65535)}, {K(1)}, true},
      {{K("a")}, {K("a")}, true}, {{K("a")}, {K("A")}, false}, {{K(0)}, {K("")}, false},
  };
  for (const Same& c : cases) {
    SCOPED_TRACE(describe(c.first[0]) + " vs " + describe(c.second[0]));
    ValueCell root;
    // Both keys go into one new array. Equal keys give back the same cell, so the addresses tell
    // whether they matched and the count confirms it: -65535 + 65536 is 1, hence a[-65535] is
    // a[1].
    ValueCell& x = at(c.first, &root);
    ValueCell& y = at(c.second, &root);
    EXPECT_EQ(&x == &y, c.same);
    EXPECT_EQ(ElementCount(root), c.same ? 1u : 2u);
  }
  // Through the conversion: a[1.9] is a[1].
  ValueCell f;
  f.setFloat(1.9);
  set({K(1)}, "one");
  EXPECT_EQ(find({KeyOf(f, env)}), find({K(1)}));
}

TEST_F(ArrayTest, WalkVisitsKeysInOrder) {
  // Keys are inserted out of order on purpose. Integers come first by signed value, then texts by
  // unsigned bytes, so 32767 stands before '0'; the repeated 3 must appear once.
  struct OrderCase {
    Keys inserted;
    const char* expected;
  } cases[] = {
      {{K(2), K(10), K(-1), K("b"), K("a")}, "-1 2 10 'a' 'b'"},
      {{K(32767), K("0"), K(-32768), K(0)}, "-32768 0 32767 '0'"},
      {{K("ab"), K("a"), K(""), K("B"), K("b")}, "'' 'B' 'a' 'ab' 'b'"},
      {{K("\xe9"), K("z"), K("\x01")}, "'\x01' 'z' '\xe9'"},  // bytes compare as unsigned
      {{K(3), K(3), K(3)}, "3"},
  };
  for (const OrderCase& c : cases) {
    ValueCell root;
    for (const KeyRef& k : c.inserted) at({k}, &root);
    EXPECT_EQ(walk({}, &root), c.expected);
  }
}

TEST_F(ArrayTest, LookupWithoutCreationCreatesNothing) {
  EXPECT_EQ(find({K(1)}), nullptr);
  // The failed lookup above must not have turned the unused variable into an array.
  EXPECT_FALSE(IsArray(a));
  set({K(1)}, "x");
  EXPECT_EQ(find({K(2)}), nullptr);
  EXPECT_EQ(find({K(1), K(2)}), nullptr);  // a[1] has one level only
  EXPECT_EQ(find({K("1")}), nullptr);
  EXPECT_EQ(ElementCount(a), 1u);
  EXPECT_EQ(dump(a), "1=x");
  ValueCell scalar;
  scalar.setInt(5);
  // A lookup on a scalar finds nothing and leaves its value alone, whereas asking for creation
  // would discard it, as ElementGivenToScalarDiscardsIt shows.
  EXPECT_EQ(find({K(0)}, &scalar), nullptr);
  EXPECT_EQ(scalar.kind, ValueKind::Integer);
}

TEST_F(ArrayTest, ElementsCarryTheArrayName) {
  ValueCell& e = at({K(1), K("x")});
  // The name is compared by address: an element shares the array's name text and has no copy of
  // its own.
  EXPECT_EQ(e.name, a.name);
  // In an element, dims is its own number of levels; in the variable, it is the number of levels
  // of the first element.
  EXPECT_EQ(e.dims, 2);
  EXPECT_EQ(e.keys, nullptr);
  EXPECT_EQ(e.persistent, 0);
  ValueCell temporary;  // a nameless array's elements are still named
  EXPECT_NE(at({K(1)}, &temporary).name, nullptr);
}

TEST_F(ArrayTest, ElementGivenToScalarDiscardsIt) {
  a.setText("scalar");
  set({K(1)}, "x");
  EXPECT_EQ(a.kind, ValueKind::None);
  EXPECT_EQ(dump(a), "1=x");
  // The scalar may itself be the subscript: a[a] keys by the old text.
  b.setText(std::string("own text"));
  // The key refers to b's own text, and turning b into an array drops that text. The key therefore
  // has to be secured before the scalar is cleared, or the element would be keyed by freed text.
  at({KeyOf(b, env)}, &b).setInt(1);
  EXPECT_EQ(dump(b), "'own text'=1");
}

// --- prefix references and extension ---

TEST_F(ArrayTest, ShorterReferenceNamesFirstElementOfPrefix) {
  set({K(1), K(3)}, "y");
  set({K(1), K(2)}, "x");
  set({K(2), K(1)}, "z");
  EXPECT_EQ(walk({}), "1 2");
  EXPECT_EQ(walk({K(1)}), "2 3");
  // a[1] stands for the smallest element below 1, which is a[1,2] although a[1,3] was inserted
  // earlier.
  EXPECT_EQ(find({K(1)}), find({K(1), K(2)}));
  EXPECT_EQ(read({K(1)}), "x");
  EXPECT_EQ(&at({K(1)}), find({K(1), K(2)}));  // also with creation: nothing is made
  EXPECT_EQ(ElementCount(a), 3u);
  EXPECT_EQ(read({}), "x");  // no subscripts: the first element
}

TEST_F(ArrayTest, PrefixExtensionKeepsTheElement) {
  set({K(1)}, "x");
  ValueCell* before = find({K(1)});
  // Asking for a[1,2] while a[1] is an element of one level adds the level to that element. The
  // cell, its address and its value stay, so references held across the call remain good.
  ValueCell& e = at({K(1), K(2)});
  EXPECT_EQ(&e, before);
  EXPECT_EQ(valueText(e), "x");
  EXPECT_EQ(e.dims, 2);
  e.setText("y");
  EXPECT_EQ(ElementCount(a), 1u);
  EXPECT_EQ(read({K(1)}), "y");
  EXPECT_EQ(dump(a), "1,2=y");
  // The variable's dims has to follow when its first element gains a level, here from 1 to 2.
  EXPECT_EQ(a.dims, 2);  // the first element's levels
  // Extending again, by more than one level at once.
  EXPECT_EQ(&at({K(1), K(2), K("p"), K(4)}), before);
  EXPECT_EQ(dump(a), "1,2,'p',4=y");
  // A walk lists the keys one level below its prefix only, so the 4 under 'p' doesn't show.
  EXPECT_EQ(walk({K(1), K(2)}), "'p'");
}

TEST_F(ArrayTest, InsertionsKeepEveryElementReachable) {
  struct Case {
    const char* what;
    std::vector<Keys> inserted;
    // Each element's value is its place in the insertion list: "0=1 5=0" says that a[5] went in
    // first and a[0] second, yet a[0] sorts ahead.
    const char* expected;
  } cases[] = {
      {"smaller key than all", {{K(5)}, {K(0)}}, "0=1 5=0"},
      {"deep siblings",
       {{K(1), K(1), K(5)}, {K(1), K(2), K(0)}, {K(1), K(1), K(3)}},
       "1,1,3=2 1,1,5=0 1,2,0=1"},
      {"deeper element before a shallow one", {{K(1)}, {K(0), K(5)}}, "0,5=1 1=0"},
      {"text after integers at a deep level",
       {{K(1), K("b")}, {K(1), K(9)}, {K(1), K("a")}},
       "1,9=1 1,'a'=2 1,'b'=0"},
      {"mixed depths",
       {{K(3)}, {K(2), K(2), K(2)}, {K(2), K(1)}, {K("x"), K(1)}},
       "2,1=2 2,2,2=1 3=0 'x',1=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ValueCell root;
    root.name = nameA.rep();
    root.persistent = 1;
    for (size_t i = 0; i < c.inserted.size(); ++i) at(c.inserted[i], &root).setInt(int(i));
    EXPECT_EQ(dump(root), c.expected);
    // Every element is looked up again once all are in, so one that a later insertion cut off or
    // displaced is noticed even if the dump looks right.
    for (size_t i = 0; i < c.inserted.size(); ++i) {
      ValueCell* e = find(c.inserted[i], &root);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->value.i, int(i));
    }
    EXPECT_EQ(root.name, nameA.rep());  // the variable's cell is the same cell throughout
  }
}

TEST_F(ArrayTest, BareNameReadsFirstElement) {
  // A variable without elements has no first element, and the result is null.
  EXPECT_EQ(FirstElement(a), nullptr);
  set({K(5)}, "five");
  EXPECT_EQ(valueText(*FirstElement(a)), "five");
  // The next lines follow dims as the first element changes: a[5] gives 1, a[0,1] sorts before it
  // and gives 2, the text key sorts last and changes nothing, and deleting a[0,1] brings back 1.
  EXPECT_EQ(a.dims, 1);
  set({K(0), K(1)}, "zero");
  EXPECT_EQ(valueText(*FirstElement(a)), "zero");
  EXPECT_EQ(a.dims, 2);
  set({K("t")}, "text");
  EXPECT_EQ(valueText(*FirstElement(a)), "zero");
  // The short reference a[0] names a[0,1]. With only two levels the element goes completely, and
  // its prefix 0 goes with it.
  del({K(0)});
  EXPECT_EQ(valueText(*FirstElement(a)), "five");
  EXPECT_EQ(a.dims, 1);
  EXPECT_EQ(read({K(5)}), "five");  // a value that moved nowhere
}

// --- deletion ---

struct DeleteCase {
  const char* what;
  // The element made from entry i holds the text "v" followed by i, so the remaining values show
  // which ones survived.
  std::vector<Keys> setup;
  Keys deleted;
  const char* remaining;
  // Lists the first-level keys after the deletion, which would reveal a prefix left behind with
  // nothing below it.
  const char* topKeys;
};

TEST_F(ArrayTest, DeletionRules) {
  // Elements of one or two levels disappear, along with a prefix that has become empty. From three
  // levels on, the element stays and loses only its value, which the dump shows as "-". A shorter
  // reference deletes the first element below it: with a[1,3] and a[1,2] present, deleting a[1]
  // removes a[1,2].
  const DeleteCase cases[] = {
      {"one level", {{K(1)}, {K(2)}, {K(3)}}, {K(2)}, "1=v0 3=v2", "1 3"},
      {"the first element", {{K(1)}, {K(2)}}, {K(1)}, "2=v1", "2"},
      {"two levels, prefix goes", {{K(1), K(5)}, {K(2), K(3)}}, {K(1), K(5)}, "2,3=v1", "2"},
      {"two levels, prefix stays", {{K(1), K(5)}, {K(1), K(6)}}, {K(1), K(5)}, "1,6=v1", "1"},
      {"three levels lose the value",
       {{K(1), K(2), K(3)}, {K(4)}},
       {K(1), K(2), K(3)},
       "1,2,3=- 4=v1",
       "1 4"},
      {"prefix names its first element", {{K(1), K(3)}, {K(1), K(2)}}, {K(1)}, "1,3=v0", "1"},
      {"prefix of a deep element",
       {{K(1), K(2), K(3)}, {K(1), K(2), K(4)}},
       {K(1)},
       "1,2,3=- 1,2,4=v1",
       "1"},
      {"no subscripts: the first element", {{K("b")}, {K(9)}}, {}, "'b'=v0", "'b'"},
      {"no subscripts, deep first element",
       {{K(1), K(1), K(1)}, {K(2)}},
       {},
       "1,1,1=- 2=v1",
       "1 2"},
      {"text key", {{K("x")}, {K("y")}}, {K("y")}, "'x'=v0", "'x'"},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    ValueCell root;
    root.name = nameA.rep();
    for (size_t i = 0; i < c.setup.size(); ++i) {
      at(c.setup[i], &root).setText(std::string("v").append(std::to_string(i)));
    }
    DeleteElement(root, std::span<const KeyRef>(c.deleted), reporter);
    EXPECT_EQ(dump(root), c.remaining);
    EXPECT_EQ(walk({}, &root), c.topKeys);
    ASSERT_NE(FirstElement(root), nullptr);
    // The deletion may have removed the first element, so dims must match whichever is first now.
    EXPECT_EQ(root.dims, FirstElement(root)->dims);
  }
}

TEST_F(ArrayTest, DeletingTheLastElementLeavesAnEmptyVariable) {
  set({K(1), K(2)}, "x");
  del({K(1), K(2)});
  // Once its last element is gone, the variable is no array any more, but it keeps its name and
  // persistent mark and can take either a scalar or new elements.
  EXPECT_FALSE(IsArray(a));
  EXPECT_EQ(a.dims, 0);
  EXPECT_EQ(a.kind, ValueKind::None);
  EXPECT_EQ(a.name, nameA.rep());
  EXPECT_EQ(a.persistent, 1);
  a.setInt(3);  // usable as a scalar
  EXPECT_EQ(a.kind, ValueKind::Integer);
  set({K("k")}, "again");  // and as an array
  EXPECT_EQ(dump(a), "'k'=again");
}

TEST_F(ArrayTest, MissingElementsCannotBeDeleted) {
  struct Case {
    const char* what;
    std::vector<Keys> setup;
    Keys deleted;
  } cases[] = {
      {"empty array", {}, {K(7)}},
      {"no subscripts on an empty array", {}, {}},
      {"absent key", {{K(1)}}, {K(7)}},
      {"text is not the integer", {{K(1)}}, {K("1")}},
      {"deeper than the element", {{K(1)}}, {K(1), K(2)}},
      {"absent second level", {{K(1), K(2)}}, {K(1), K(3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ValueCell root;
    for (const Keys& k : c.setup) at(k, &root).setInt(1);
    // The message goes to stderr. GoogleTest allows one stderr capture at a time, so each one has
    // to be fetched before the next begins.
    testing::internal::CaptureStderr();
    // -1 stands for "nothing was thrown" and can't be confused with the expected severity 4.
    int severity = -1;
    try {
      DeleteElement(root, std::span<const KeyRef>(c.deleted), reporter);
    } catch (const FatalError& e) {
      severity = e.severity;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Attempt To Delete Non-existent Array Element.\n");
    EXPECT_EQ(severity, 4);
    // A refused deletion must leave the array exactly as large as before. This also covers a[1,2]
    // when only a[1] exists: the deletion neither shortens the reference nor extends the element.
    EXPECT_EQ(ElementCount(root), c.setup.size());
  }
  ValueCell scalar;  // a variable that is no array at all
  scalar.setInt(1);
  testing::internal::CaptureStderr();
  EXPECT_THROW(DeleteElement(scalar, std::span<const KeyRef>(), reporter), FatalError);
  // Ends the capture; the text itself isn't compared here.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(scalar.kind, ValueKind::Integer);
}

TEST_F(ArrayTest, TooManySubscriptsIsAnInternalError) {
  // 255 subscripts is the limit, so 256 is the smallest number that must be refused.
  Keys many(256, K(1));
  testing::internal::CaptureStderr();
  int severity = -1;
  try {
    at(many);
  } catch (const FatalError& e) {
    severity = e.severity;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Internal Array Error.\n");
  EXPECT_EQ(severity, 4);
  Keys most(255, K(1));  // the limit itself is fine
  EXPECT_EQ(at(most).dims, 255);
  // Looking up too many subscripts isn't an error: nothing is created, so the answer is simply
  // that no element exists.
  EXPECT_EQ(find(many), nullptr);
}

// --- key walks ---

TEST_F(ArrayTest, WalkBelowAPrefix) {
  set({K(1), K(2)}, "x");
  set({K(1), K(3), K(4)}, "y");
  set({K(2)}, "z");
  // A walk needs a level below its prefix. An absent prefix, one that names an element exactly, or
  // one deeper than the element gives no visits and no message.
  struct Case {
    Keys prefix;
    const char* expected;
  } cases[] = {
      {{}, "1 2"},         {{K(1)}, "2 3"},
      {{K(1), K(3)}, "4"}, {{K(2)}, ""},  // an element with no further level
      {{K(9)}, ""},                       // an absent prefix
      {{K(1), K(2)}, ""},                 // names an element exactly
      {{K(2), K(1)}, ""},                 // deeper than the element
  };
  for (const Case& c : cases) EXPECT_EQ(walk(c.prefix), c.expected);
  ValueCell scalar;
  EXPECT_EQ(walk({}, &scalar), "");
}

TEST_F(ArrayTest, LoopVariableReceivesKeys) {
  set({K(7)}, "x");
  set({K("name")}, "y");
  ValueCell var;
  // The variable starts out with text, so the first key, the integer 7, must replace both value
  // and kind.
  var.setText("old");
  std::vector<ValueKind> kinds;
  std::string seen;
  KeyCursor cursor(a, {});
  while (cursor.next()) {
    AssignKey(var, cursor.key());
    kinds.push_back(var.kind);
    seen += valueText(var) + ";";
  }
  EXPECT_EQ(seen, "7;name;");
  EXPECT_EQ(kinds, (std::vector<ValueKind>{ValueKind::Integer, ValueKind::String}));
  // The text is the key's own, shared.
  ArrayKey k;
  // Starting after 7, the next key is the text "name", because texts sort behind integers.
  ASSERT_TRUE(FirstKeyAfter(a, {}, K(7), k));
  AssignKey(var, k);
  // The addresses are equal, so assigning a text key to the loop variable copies no characters.
  EXPECT_EQ(var.value.s, k.rep());
}

struct WalkChange {
  const char* what;
  std::vector<Keys> setup;
  Keys prefix;
  int atVisit;  // the visit (0-based) whose body changes the array
  // Takes the base class because ArrayWalkTest is declared only further down. The casts in the
  // cases hold because runCase passes its own object.
  std::function<void(ArrayTest*)> change;
  // The keys the loop sees in order, including those visited before the change.
  const char* visited;
};

class ArrayWalkTest : public ArrayTest {
 public:
  void runCase(const WalkChange& c) {
    SCOPED_TRACE(c.what);
    // All cases of a test use the same variable, so what the previous one left has to go first.
    a.clearValue();
    for (const Keys& k : c.setup) set(k, "v");
    std::string visited;
    int n = 0;
    KeyCursor cursor(a, std::span<const KeyRef>(c.prefix));
    // Each step looks for the smallest key after the last one given, in the array as it is at that
    // moment, and the cases below depend on this.
    while (cursor.next()) {
      append(visited, describe(cursor.key().ref()));
      // n is compared before it is increased, so atVisit 1 makes the change in the body of the
      // second visit.
      if (n++ == c.atVisit) c.change(this);
      // Stops a walk that never ends, for example one that returns to a key it has already given.
      ASSERT_LT(n, 100);
    }
    EXPECT_EQ(visited, c.visited);
  }
  // These public wrappers let the lambdas reach the protected helpers, which can't be called
  // through an ArrayWalkTest pointer from the test's derived class.
  void doSet(const Keys& k) { set(k, "new"); }
  void doDel(const Keys& k) { del(k); }
  ValueCell& array() { return a; }
};

TEST_F(ArrayWalkTest, BodyMayAddAndDelete) {
  const std::vector<Keys> five = {{K(1)}, {K(2)}, {K(3)}, {K(4)}, {K(5)}};
  // Keys that sort after the current one are visited if they exist when the walk gets there,
  // whether old or new. Those deleted ahead are skipped, and keys before the current one are never
  // gone back to.
  const WalkChange cases[] = {
      {"delete the current key",
       five,
       {},
       1,
       [](ArrayTest* t) { static_cast<ArrayWalkTest*>(t)->doDel({K(2)}); },
       "1 2 3 4 5"},
      {"delete the next key",
       five,
       {},
       1,
       [](ArrayTest* t) { static_cast<ArrayWalkTest*>(t)->doDel({K(3)}); },
       "1 2 4 5"},
      {"delete an earlier key",
       five,
       {},
       2,
       [](ArrayTest* t) { static_cast<ArrayWalkTest*>(t)->doDel({K(1)}); },
       "1 2 3 4 5"},
      {"add after the current key",
       five,
       {},
       1,
       [](ArrayTest* t) {
         // 'z' sorts after every integer, so it is the last key visited even though it is added
         // during the second visit.
         static_cast<ArrayWalkTest*>(t)->doSet({K("z")});
         static_cast<ArrayWalkTest*>(t)->doSet({K(3), K(1)});  // extends 3: one key still
       },
       "1 2 3 4 5 'z'"},
      {"add before the current key",
       five,
       {},
       2,
       [](ArrayTest* t) {
         // The current key is 3, and both 0 and -5 sort before it, so neither is visited.
         static_cast<ArrayWalkTest*>(t)->doSet({K(0)});
         static_cast<ArrayWalkTest*>(t)->doSet({K(-5), K(2)});
       },
       "1 2 3 4 5"},
      {"delete everything after",
       five,
       {},
       0,
       [](ArrayTest* t) {
         for (int k = 2; k <= 5; ++k) static_cast<ArrayWalkTest*>(t)->doDel({K(k)});
       },
       "1"},
      {"delete the current key and add the next",
       five,
       {},
       0,
       [](ArrayTest* t) {
         static_cast<ArrayWalkTest*>(t)->doDel({K(1)});
         static_cast<ArrayWalkTest*>(t)->doDel({K(2)});
         // Key 2 is a new element now, but it still sorts after 1, so the walk must find it
         // instead of relying on the deleted one.
         static_cast<ArrayWalkTest*>(t)->doSet({K(2)});
       },
       "1 2 3 4 5"},
      {"free the whole array",
       five,
       {},
       1,
       [](ArrayTest* t) { FreeArray(static_cast<ArrayWalkTest*>(t)->array()); },
       "1 2"},
      {"free and refill",
       five,
       {},
       1,
       [](ArrayTest* t) {
         auto* w = static_cast<ArrayWalkTest*>(t);
         FreeArray(w->array());
         // The walk stands at 2 when the array is emptied and built again. The new 1 lies behind
         // it, and 9 is the next key ahead.
         w->doSet({K(1)});
         w->doSet({K(9)});
       },
       "1 2 9"},
      {"empty by deletions and refill",
       {{K(1)}, {K(2)}},
       {},
       0,
       [](ArrayTest* t) {
         auto* w = static_cast<ArrayWalkTest*>(t);
         w->doDel({K(1)});
         // This deletion empties the array, so the variable stops being one in the middle of the
         // walk; a[7] then makes a new array that the same cursor must pick up.
         w->doDel({K(2)});
         w->doSet({K(7)});
       },
       "1 7"},
      {"below a prefix: its level goes",
       {{K(1), K(1)}, {K(1), K(2)}, {K(2), K(1)}},
       {K(1)},
       0,
       [](ArrayTest* t) {
         auto* w = static_cast<ArrayWalkTest*>(t);
         w->doDel({K(1), K(1)});
         // With both elements below 1 gone, the level being walked no longer exists, although
         // a[2,1] keeps the array itself alive.
         w->doDel({K(1), K(2)});
       },
       "1"},
      {"below a prefix: the level comes back",
       {{K(1), K(1)}, {K(1), K(2)}},
       {K(1)},
       0,
       [](ArrayTest* t) {
         auto* w = static_cast<ArrayWalkTest*>(t);
         w->doDel({K(1), K(1)});
         w->doDel({K(1), K(2)});
         // The level below 1 is made anew, so the cursor can't hold on to the old one; looking the
         // prefix up again gives 5 as the key after 1.
         w->doSet({K(1), K(5)});
       },
       "1 5"},
  };
  for (const WalkChange& c : cases) runCase(c);
}

TEST_F(ArrayTest, WalkSurvivesTheArrayMovingAway) {
  for (int k = 1; k <= 3; ++k) set({K(k)}, "v");
  std::string visited;
  KeyCursor cursor(a, {});
  while (cursor.next()) {
    visited += describe(cursor.key().ref());
    // The first argument is the target. The cursor follows the variable a and not the elements
    // that went to b, so it ends after key 1 while all three elements live on in b.
    if (cursor.key().number() == 1) MoveArray(b, a);
  }
  EXPECT_EQ(visited, "1");
  EXPECT_EQ(dump(b), "1=v 2=v 3=v");
}

// --- successors ---

TEST_F(ArrayTest, SuccessorAlongALevel) {
  // An argument list such as ARGV: 0, 1, 2, 5 and a text index.
  for (const KeyRef& k : {K(0), K(1), K(2), K(5), K("x")}) set({k}, describe(k));
  std::string order;
  Keys current{K(1)};
  ArrayKey key;
  // Each key found becomes the next starting point. The start is 1, so 0 and 1 don't appear, and
  // after 'x' the call returns null, which ends the loop.
  while (ValueCell* next = NextElement(a, current, &key)) {
    order += valueText(*next) + ";";
    // For a text key, current refers to the text held by key, so key is declared outside the loop
    // and lives until the next call has used it.
    current = {key.ref()};
  }
  EXPECT_EQ(order, "2;5;'x';");
  EXPECT_EQ(NextElement(a, Keys{K(3)}, &key), find({K(5)}));  // from a key not in the array
  EXPECT_EQ(key.number(), 5);
  ArrayKey after;
  EXPECT_TRUE(FirstKeyAfter(a, {}, K(5), after));
  EXPECT_TRUE(after.isText());
  EXPECT_EQ(after.text(), "x");
  EXPECT_FALSE(FirstKeyAfter(a, {}, K("x"), after));
  ArrayKey first;
  EXPECT_TRUE(FirstKey(a, {}, first));
  EXPECT_EQ(first.number(), 0);
}

TEST_F(ArrayTest, SuccessorSkipsTheRestOfItsPrefix) {
  set({K(1), K(1)}, "p");
  set({K(1), K(2)}, "q");
  set({K(2), K(7), K(1)}, "r");
  set({K(2), K(8)}, "s");
  ArrayKey key;
  // The step is taken at the last level given: after key 1 at the top comes 2, and the result is
  // the first element below it, a[2,7,1]. The second element under 1 is passed over.
  EXPECT_EQ(valueText(*NextElement(a, Keys{K(1)}, &key)), "r");
  EXPECT_EQ(key.number(), 2);
  EXPECT_EQ(valueText(*NextElement(a, Keys{K(1), K(1)}, &key)), "q");
  // a[1,2] is the last key below 1, and the search doesn't run on into the elements below 2.
  EXPECT_EQ(NextElement(a, Keys{K(1), K(2)}, &key), nullptr);
  EXPECT_EQ(valueText(*NextElement(a, Keys{K(2), K(7)}, &key)), "s");
  // The prefix 9 doesn't exist, so there is no level to move along.
  EXPECT_EQ(NextElement(a, Keys{K(9), K(1)}, &key), nullptr);
  ValueCell empty;
  EXPECT_EQ(NextElement(empty, Keys{K(1)}, &key), nullptr);
}

// --- whole arrays ---

TEST_F(ArrayTest, CopyIsDeep) {
  set({K(1)}, "x");
  set({K(2), K("k")}, "y");
  at({K(3), K(1), K(1)}).setInt(3);
  b.setInt(99);  // the target's scalar goes
  CopyArray(b, a);
  EXPECT_EQ(dump(b), dump(a));
  EXPECT_EQ(b.dims, 1);
  // The copied elements must carry the target's name and not the name of the array they came from.
  VisitElements(b, [&](ValueCell& e, std::span<const KeyRef>) { EXPECT_EQ(e.name, b.name); });
  at({K(1)}, &b).setText("changed");
  at({K(4)}, &b).setText("new");
  // After a change and an addition, this covers the third way in which the copies could still be
  // joined: a deletion in b that reached a.
  DeleteElement(b, Keys{K(2), K("k")}, reporter);
  EXPECT_EQ(dump(a), "1=x 2,'k'=y 3,1,1=3");
  EXPECT_EQ(dump(b), "1=changed 3,1,1=3 4=new");
  // Target and source are the same cell here, so clearing the target before reading the source
  // would lose every element.
  CopyArray(b, b);  // onto itself: nothing changes
  EXPECT_EQ(dump(b), "1=changed 3,1,1=3 4=new");
  ValueCell empty;
  CopyArray(b, empty);  // an empty source leaves an empty target
  EXPECT_FALSE(IsArray(b));
  EXPECT_EQ(b.dims, 0);
}

TEST_F(ArrayTest, MoveRenamesElements) {
  ValueCell temporary;
  at({K(2)}, &temporary).setText("t2");
  at({K(1)}, &temporary).setText("t1");
  set({K(9)}, "old");
  // The temporary has no name, so the elements it hands over have to take a's name. Everything a
  // held before goes, including a[9].
  MoveArray(a, temporary);
  EXPECT_FALSE(IsArray(temporary));
  EXPECT_EQ(dump(a), "1=t1 2=t2");
  EXPECT_EQ(a.name, nameA.rep());
  VisitElements(a, [&](ValueCell& e, std::span<const KeyRef>) { EXPECT_EQ(e.name, a.name); });
  set({K(0)}, "zero");
  // An insertion after the move must still put the new smallest key first, so the moved array has
  // to be fully usable in its new place.
  EXPECT_EQ(valueText(*FirstElement(a)), "zero");
}

TEST_F(ArrayTest, VisitGivesKeysForElementWiseWork) {
  // a += b element by element: the visitor looks each element of a up in b by its keys.
  at({K(1)}).setInt(1);
  at({K(2), K("x")}).setInt(2);
  at({K(3)}).setInt(3);
  at({K(2), K("x")}, &b).setInt(20);
  at({K(3)}, &b).setInt(30);
  at({K(4)}, &b).setInt(40);
  int visits = 0;
  VisitElements(a, [&](ValueCell& e, std::span<const KeyRef> keys) {
    ++visits;
    // The keys handed to the visitor work directly as a reference into another array. a[1] has no
    // partner in b and keeps its value, and b[4] is never visited because the walk is over a.
    if (ValueCell* other = FindElement(b, keys)) e.setInt(e.value.i + other->value.i);
  });
  EXPECT_EQ(visits, 3);
  EXPECT_EQ(dump(a), "1=1 2,'x'=22 3=33");
  ValueCell empty;
  // With no elements the visitor isn't called at all.
  VisitElements(empty, [&](ValueCell&, std::span<const KeyRef>) { ADD_FAILURE(); });
}

TEST_F(ArrayTest, FreeArrayEmptiesTheVariable) {
  set({K(1), K(2)}, "x");
  set({K("t")}, "y");
  a.persistent = 1;
  // Releases the elements only; the checks below show that the variable keeps its name and its
  // persistent mark.
  FreeArray(a);
  EXPECT_FALSE(IsArray(a));
  EXPECT_EQ(a.dims, 0);
  EXPECT_EQ(a.kind, ValueKind::None);
  EXPECT_EQ(a.name, nameA.rep());
  EXPECT_EQ(a.persistent, 1);
  EXPECT_EQ(FirstElement(a), nullptr);
}

// --- released elements ---

// Two runs live in one process (two interpreters, as unit tests make them): each run's arrays park
// the elements they release in that run's own graveyard, whichever run was made last, and a run
// that has come and gone changes nothing for the others. Every way an element can be released is
// tried, with a reference to it held meanwhile, as the interpreter holds an assignment target.
TEST(ArrayGraveyard, EachRunKeepsItsOwnReleasedElements) {
  struct Case {
    const char* how;
    // Releases the element held at keys {1} of `root` (made with `run`).
    std::function<void(ValueCell& root, const ArrayContext& run)> release;
  } cases[] = {
      {"the array replaced", [](ValueCell& root, const ArrayContext&) { FreeArray(root); }},
      {"the element deleted",
       [](ValueCell& root, const ArrayContext& run) {
         GetElement(root, KeyRef::integer(2), run).setInt(2);  // the array stays
         DeleteElement(root, Keys{K(1)}, run.reporter);
       }},
      {"freed during a walk",
       [](ValueCell& root, const ArrayContext&) {
         KeyCursor walk(root, {});
         // ASSERT_TRUE returns from the function it stands in, so it can only be used in a lambda
         // that returns nothing, as this one does.
         ASSERT_TRUE(walk.next());
         // The cursor is still alive here and is destroyed only after its array has been freed.
         FreeArray(root);
       }},
      {"a copy replaced",
       [](ValueCell& root, const ArrayContext&) {
         ValueCell copy;
         CopyArray(copy, root);
         MoveArray(root, copy);  // root's own element goes here, then the copy's when root goes
         FreeArray(root);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ErrorReporter reporter;
    // The graveyards are declared before the arrays that park elements in them, so they are
    // destroyed after those arrays.
    ElementGraveyard mine;
    ElementGraveyard theirs;
    ArrayContext myRun{reporter, &mine};
    {
      // A third run begins and ends inside this block. Its graveyard is destroyed while mine and
      // theirs are in use, so an array that looked for "the latest graveyard" would now reach a
      // dead one.
      ElementGraveyard gone;
      ArrayContext goneRun{reporter, &gone};
      ValueCell x;
      GetElement(x, KeyRef::integer(1), goneRun).setInt(1);
    }
    ArrayContext theirRun{reporter, &theirs};
    ValueCell theirArray;
    GetElement(theirArray, KeyRef::integer(1), theirRun).setInt(7);
    ValueCell myArray;
    // This reference is kept across the release below; the parked element is what keeps it valid.
    ValueCell& held = GetElement(myArray, KeyRef::integer(1), myRun);
    held.setText("held");
    c.release(myArray, myRun);
    EXPECT_FALSE(mine.empty());
    EXPECT_TRUE(theirs.empty());
    // The parked cell is still a cell: the held reference may be written and read.
    held.setInt(5);
    EXPECT_EQ(held.value.i, 5);
    // The parked cells go here, so held must not be used from this point on.
    mine.release();
    EXPECT_TRUE(mine.empty());
    EXPECT_EQ(dump(theirArray), "1=7");
    // The other run's element was untouched so far. Freeing it now must fill theirs, which shows
    // that its array still knows its own graveyard.
    FreeArray(theirArray);
    EXPECT_FALSE(theirs.empty());
  }
}

TEST(ArrayGraveyard, WithoutAGraveyardElementsGoAtOnce) {
  ErrorReporter reporter;
  ElementGraveyard unrelated;
  // A second array does have a graveyard, so one that leaked over to the array without any would
  // be noticed.
  ArrayContext other{reporter, &unrelated};
  ValueCell kept;
  GetElement(kept, KeyRef::integer(1), other).setInt(1);
  ValueCell a;
  // The context is a temporary that is gone after this statement, so the array can't rely on that
  // object when it is freed later.
  GetElement(a, KeyRef::integer(1), ArrayContext{reporter}).setText("x");
  FreeArray(a);
  EXPECT_TRUE(unrelated.empty());
}

// At its owner's teardown a graveyard is closed: what waits goes, and later releases go at once.
TEST(ArrayGraveyard, AClosedGraveyardParksNothing) {
  ErrorReporter reporter;
  ElementGraveyard graveyard;
  ArrayContext run{reporter, &graveyard};
  ValueCell a;
  ValueCell b;
  // Both arrays start with the same open graveyard; one is freed before it closes and the other
  // after, to show the two behaviours side by side.
  GetElement(a, KeyRef::integer(1), run).setText("a");
  GetElement(b, KeyRef::integer(1), run).setText("b");
  FreeArray(a);
  EXPECT_FALSE(graveyard.empty());
  graveyard.close();
  EXPECT_TRUE(graveyard.empty());
  FreeArray(b);
  EXPECT_TRUE(graveyard.empty());
}

TEST_F(ArrayTest, TextKeysShareTheSubscriptText) {
  Text t("shared key");
  ValueCell sub;
  sub.setText(t);
  set({KeyOf(sub, env)}, "v");
  ArrayKey k;
  ASSERT_TRUE(FirstKey(a, {}, k));
  // Equal addresses show that the array, the subscript cell and t all share one text.
  EXPECT_EQ(k.rep(), t.rep());  // no copy was made
  set({K("view only")}, "w");   // a key from a plain view is copied once
  // k is both the starting point and the result, so the call has to finish with the old key before
  // it writes the new one.
  ASSERT_TRUE(FirstKeyAfter(a, {}, k.ref(), k));
  EXPECT_EQ(k.text(), "view only");
}

// --- against a plain model of the same rules ---

struct MKey {
  bool text;
  int n;
  std::string s;
  // When the kinds differ, this key is smaller exactly if the other is a text, which puts integers
  // first. std::string compares bytes as unsigned, just as the arrays do.
  bool operator<(const MKey& o) const {
    if (text != o.text) return o.text;
    return text ? s < o.s : n < o.n;
  }
  // All three fields count, so the unused one must be neutral: 0 in a text key and "" in an
  // integer key, as randomKeys fills them.
  bool operator==(const MKey& o) const { return text == o.text && n == o.n && s == o.s; }
};
using MKeys = std::vector<MKey>;

// Elements as key tuples in order. The tuples never prefix each other, so lexicographic order is
// element order.
struct Model {
  // An empty optional is an element that still exists but has lost its value to a deletion.
  std::map<MKeys, std::optional<int>> elements;

  static bool startsWith(const MKeys& t, const MKeys& p) {
    return t.size() >= p.size() && std::equal(p.begin(), p.end(), t.begin());
  }
  std::map<MKeys, std::optional<int>>::iterator find(const MKeys& k) {
    // Tuples that start with k sort at or directly after k, so the first one not below k is the
    // first with that prefix, if there is one. An empty k gives the first element.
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
    // For k = {1,2} and an element {1}, the entry just before the insertion point is {1}. Nothing
    // can lie between them, since it would also start with 1 and {1} would be its prefix. Dropping
    // {1} and storing {1,2} models the extension.
    if (after != elements.begin() && startsWith(k, std::prev(after)->first)) {
      elements.erase(std::prev(after));  // extended: the same element with more keys
    }
    elements[k] = value;
  }
  bool del(const MKeys& k) {
    auto it = k.empty() ? elements.begin() : find(k);
    if (it == elements.end()) return false;
    // The rule of DeletionRules again: above two levels, only the value goes.
    if (it->first.size() > 2) {
      it->second.reset();
    } else {
      elements.erase(it);
    }
    return true;
  }
  static std::string name(const MKey& k) {
    return describe(k.text ? KeyRef::ofText(k.s) : KeyRef::integer(k.n));
  }
  std::string walk(const MKeys& p) {
    std::string out;
    std::optional<MKey> last;
    for (auto& [t, v] : elements) {
      if (t.size() <= p.size() || !startsWith(t, p)) continue;
      // Equal keys at this level are neighbours in the sorted map, so comparing with the last one
      // is enough: {1,2}, {1,3}, {2} walked from the top gives "1 2".
      if (last && *last == t[p.size()]) continue;
      last = t[p.size()];
      append(out, name(*last));
    }
    return out;
  }
  std::string dump() {
    std::string out;
    for (auto& [t, v] : elements) {
      if (!out.empty()) out += ' ';
      for (size_t i = 0; i < t.size(); ++i) {
        if (i) out += ',';
        out += name(t[i]);
      }
      out += '=';
      out += v ? std::to_string(*v) : std::string("-");
    }
    return out;
  }
};

// Random gets, deletions, lookups and walks, checked against the model after every step. Keys
// are drawn from `texts` (none: integers only) and the integers from intLow on (intCount of
// them); with `textReps`, text keys come as a view of their bytes, as the text of one kept copy,
// or as a fresh copy each time, so that keys made from both forms must find each other.
struct ModelRun {
  std::vector<std::string> texts;
  int intLow = 0;
  // Must be above 0, since it is the divisor when an integer key is drawn.
  int intCount = 0;
  unsigned seed = 0;
  int steps = 0;
  bool textReps = false;
};

class ArrayModelTest : public ArrayTest {
 protected:
  void run(const ModelRun& run) {
    // A test may call run several times, and each model starts out empty.
    FreeArray(a);
    // The standard fixes the number sequence for a given seed, and plain remainders are used
    // instead of library distributions, so a failing step can be repeated anywhere.
    std::mt19937 rng(run.seed);
    Model model;
    std::vector<Text> kept;
    // kept[i] holds the same text as run.texts[i]; refs() relies on the matching positions.
    for (const std::string& t : run.texts) kept.emplace_back(t);
    std::vector<Text> fresh;  // the copies made for one step
    auto randomKeys = [&](size_t minLen) {
      // Gives minLen to 3 keys: with minLen 1, the remainder by 3 adds 0 to 2. With minLen 0 the
      // list may be empty, which stands for a reference without subscripts.
      size_t len = minLen + rng() % (4 - minLen);
      MKeys m;
      for (size_t i = 0; i < len; ++i) {
        if (run.texts.empty() || rng() % 2) {
          m.push_back({false, int(rng() % unsigned(run.intCount)) + run.intLow, ""});
        } else {
          m.push_back({true, 0, run.texts[rng() % run.texts.size()]});
        }
      }
      return m;
    };
    // The references point into m, kept or fresh, so all of these must outlive the call that uses
    // the result.
    auto refs = [&](const MKeys& m) {
      Keys k;
      for (const MKey& x : m) {
        if (!x.text) {
          k.push_back(KeyRef::integer(x.n));
          continue;
        }
        unsigned form = run.textReps ? rng() % 3 : 0;
        if (form == 0) {
          k.push_back(KeyRef::ofText(x.s));
        } else if (form == 1) {
          size_t i = std::find(run.texts.begin(), run.texts.end(), x.s) - run.texts.begin();
          k.push_back(KeyRef::ofText(kept[i].rep()));
        } else {
          fresh.emplace_back(x.s);
          k.push_back(KeyRef::ofText(fresh.back().rep()));
        }
      }
      return k;
    };
    int misses = 0;
    testing::internal::CaptureStderr();  // the messages of the failing deletions
    for (int step = 0; step < run.steps; ++step) {
      // This drops the text copies of the step before. Some may be keys in the array, which
      // therefore has to hold its own share of them.
      fresh.clear();
      // A step builds at most two reference lists of three keys each, so at most six copies are
      // added and the vector never moves them while references are held.
      fresh.reserve(8);
      // 0 to 4 gets an element, 5 to 7 deletes, and 8 or 9 looks up and walks.
      int op = int(rng() % 10);
      if (op < 5) {
        MKeys m = randomKeys(1);
        model.get(m, step);
        at(refs(m)).setInt(step);
      } else if (op < 8) {
        MKeys m = randomKeys(0);
        // Worked out before the deletion, which must succeed exactly when the model has a matching
        // element.
        bool present = m.empty() ? !model.elements.empty() : model.find(m) != model.elements.end();
        bool deleted = true;
        try {
          del(refs(m));
        } catch (const FatalError&) {
          deleted = false;
        }
        ASSERT_EQ(deleted, present) << "step " << step;
        misses += !present;
        model.del(m);
      } else {
        MKeys m = randomKeys(0);
        auto it = m.empty() ? model.elements.begin() : model.find(m);
        ValueCell* e = find(refs(m));
        ASSERT_EQ(e != nullptr, it != model.elements.end()) << "step " << step;
        if (e) {
          ASSERT_EQ(e->kind == ValueKind::None, !it->second.has_value());
          if (it->second) {
            ASSERT_EQ(e->value.i, *it->second);
          }
        }
        // refs() runs again here and may pick another form for the same text, so the lookup and
        // the walk can use different forms of one key.
        ASSERT_EQ(walk(refs(m)), model.walk(m)) << "step " << step;
      }
      // Comparing the whole array after every step puts a difference at the operation that caused
      // it.
      ASSERT_EQ(dump(a), model.dump()) << "step " << step;
      ASSERT_EQ(ElementCount(a), model.elements.size());
      ASSERT_EQ(IsArray(a), !model.elements.empty());
      if (IsArray(a)) {
        ASSERT_EQ(a.dims, model.elements.begin()->first.size());
        ASSERT_EQ(FirstElement(a), find({}));
      }
    }
    std::string messages = testing::internal::GetCapturedStderr();
    std::string expected;
    for (int i = 0; i < misses; ++i)
      expected += "Error: Attempt To Delete Non-existent Array Element.\n";
    // Makes sure the run did hit missing elements; without any, the comparison of messages would
    // prove nothing.
    EXPECT_GT(misses, 0);
    EXPECT_EQ(messages, expected);
  }
};

TEST_F(ArrayModelTest, RandomOperationsMatchTheModel) {
  // The integers run from -1 to 2. With so few keys, references often meet existing elements,
  // prefixes and extensions.
  run({.texts = {"", "a", "b", "ab"}, .intLow = -1, .intCount = 4, .seed = 12345, .steps = 3000});
}

// Levels of many keys are hashed, and one subscript on a hashed top level takes a short path of
// its own: the same rules must hold there, for texts held in a word of their own (up to seven
// bytes) and longer ones, texts that agree in their first and last eight bytes, keys that are a
// prefix of each other, and integers that are not 1, 2, 3, ... in turn.
TEST_F(ArrayModelTest, ManyKeysPerLevelMatchTheModel) {
  std::vector<std::string> texts;
  // These texts are 0 to 40 bytes of the same letter, so each is a prefix of all the longer ones
  // and only the length tells them apart.
  for (size_t n = 0; n <= 40; ++n) texts.push_back(std::string(n, 'k'));
  for (size_t n = 1; n <= 40; n += 3) texts.push_back(std::string(n, 'k') + "x");
  // Every text built from these has the same first and last eight bytes, so only the middle or the
  // length differs: "123456789" and "123456780" even give texts of equal length.
  const std::string head = "abcdefgh", tail = "stuvwxyz";
  for (const char* middle : {"", "1", "2", "12", "21", "123456789", "123456780", "\xff"})
    texts.push_back(head + middle + tail);
  for (const char* t : {"key1", "key12", "key123", "key1234", "key12345", "key123456", "\x80"})
    texts.push_back(t);
  run({.texts = texts, .intLow = -5, .intCount = 20, .seed = 777, .steps = 2500});
  // The integers run from -3 to 4, and here the three forms of text key are mixed, so a key stored
  // in one form must be found through another.
  run({.texts = texts, .intLow = -3, .intCount = 8, .seed = 4242, .steps = 2500, .textReps = true});
}

// A top level of a few keys is one chain, and keys 1 to n make a direct table; one subscript
// takes a short path through either.
TEST_F(ArrayModelTest, FewKeysPerLevelMatchTheModel) {
  const std::string head = "abcdefgh", tail = "stuvwxyz";
  std::vector<std::string> texts = {head + tail, head + "1" + tail, head + "2" + tail, "k"};
  // Two integers and four texts allow at most six keys on a level, which keeps it small.
  run({.texts = texts, .intLow = 1, .intCount = 2, .seed = 99, .steps = 2000, .textReps = true});
  // Without texts, the keys are the integers 1 to 8 alone, so a level can fill up to exactly 1 to
  // n and also have gaps.
  run({.texts = {}, .intLow = 1, .intCount = 8, .seed = 5, .steps = 2000});
}

// --- size ---

TEST_F(ArrayTest, MillionTextKeys) {
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  constexpr int kCount = 1000000;
#else
  constexpr int kCount = 200000;  // debug and sanitizer builds are many times slower
#endif
  auto keyText = [](int i, char* buf) {
    // 7919 is a prime that doesn't divide the count, so the products modulo kCount give each
    // number once in scattered order: 0, 7919, 15838. The product passes 32 bits, hence long long.
    // The leading zeros make byte order the same as number order.
    int n = std::snprintf(buf, 32, "key%07lld",
                          (static_cast<long long>(i) * 7919) % kCount);  // not in key order
    return std::string_view(buf, static_cast<size_t>(n));
  };
  char buf[32];
  auto start = std::chrono::steady_clock::now();
  // buf is written over for each key, so the array has to take its own copy of the text.
  for (int i = 0; i < kCount; ++i) GetElement(a, KeyRef::ofText(keyText(i, buf)), arrays).setInt(i);
  auto inserted = std::chrono::steady_clock::now();
  long long sum = 0;
  for (int i = 0; i < kCount; ++i) {
    ValueCell* e = FindElement(a, KeyRef::ofText(keyText(i, buf)));
    ASSERT_NE(e, nullptr);
    sum += e->value.i;
  }
  auto looked = std::chrono::steady_clock::now();
  EXPECT_EQ(ElementCount(a), size_t(kCount));
  // Each i was stored once, so the values found must add up to 0 + 1 + ... + (kCount - 1). For a
  // million keys that is 499999500000, too large for 32 bits.
  EXPECT_EQ(sum, (long long)kCount * (kCount - 1) / 2);
  ArrayKey first;
  ASSERT_TRUE(FirstKey(a, {}, first));
  // The key for i = 0 has the number 0 and is the smallest of all.
  EXPECT_EQ(first.text(), "key0000000");
  using ms = std::chrono::milliseconds;
  // The times are only printed and never checked, so a slow machine can't make the test fail.
  std::printf("[ info ] %d text-keyed inserts: %lld ms, lookups: %lld ms\n", kCount,
              (long long)std::chrono::duration_cast<ms>(inserted - start).count(),
              (long long)std::chrono::duration_cast<ms>(looked - inserted).count());
}

}  // namespace
}  // namespace vorin::values
