// Assignment and arithmetic: the operator table per kind, the working kind, conversions of the
// right operand, arithmetic errors, whole arrays, the target check and the side-effect hook.
#include "vars/assign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "values/array.h"
#include "vars/eval_stack.h"
#include "vars/variable_table.h"

namespace vorin::vars {
namespace {

using values::FatalError;
using values::KeyRef;
using values::Text;
using values::ValueCell;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A value as a table writes it.
struct Val {
  ValueKind kind = ValueKind::None;
  int32_t i = 0;
  double f = 0;
  std::string s;  // String text, or the source of a Regex
};
Val N() {
  return {};
}
Val I(int32_t v) {
  return {ValueKind::Integer, v, 0, ""};
}
Val F(double v) {
  return {ValueKind::Float, 0, v, ""};
}
Val C(int c) {
  return {ValueKind::Char, c, 0, ""};
}
Val S(std::string t) {
  return {ValueKind::String, 0, 0, std::move(t)};
}
Val Re(std::string src) {
  return {ValueKind::Regex, 0, 0, std::move(src)};
}

// How a cell reads back, kind first: "I:5", "F:3.5", "C:150", "S:abc", "N", "R:0".
std::string Show(const ValueCell& c) {
  char buf[64];
  switch (c.kind) {
    case ValueKind::None:
      return "N";
    case ValueKind::Regex:
      return "R:" + std::to_string(c.value.re);
    case ValueKind::String:
      return "S:" + std::string(c.textView());
    case ValueKind::Char:
      return "C:" + std::to_string(c.value.ch);
    case ValueKind::Integer:
      return "I:" + std::to_string(c.value.i);
    case ValueKind::Float:
      std::snprintf(buf, sizeof buf, "F:%.17g", c.value.f);
      return buf;
  }
  return "?";
}

class AssignTest : public testing::Test {
 protected:
  AssignTest() {
    ofmt.setText(Text("%.6g"));
    ctx.env.ofmt = &ofmt;
    ctx.env.regexSources = &regexSources;
  }

  void set(ValueCell& c, const Val& v) {
    switch (v.kind) {
      case ValueKind::None:
        c.setNone();
        break;
      case ValueKind::Regex:
        c.setRegex(static_cast<uint16_t>(regexSources.size()));
        regexSources.emplace_back(v.s);
        break;
      case ValueKind::String:
        c.setText(v.s);
        break;
      case ValueKind::Char:
        c.setChar(static_cast<unsigned char>(v.i));
        break;
      case ValueKind::Integer:
        c.setInt(v.i);
        break;
      case ValueKind::Float:
        c.setFloat(v.f);
        break;
    }
  }

  // A named variable cell, as the variable table makes them.
  ValueCell& variable(const char* name) {
    names.push_back(Text(name));
    cells.push_back(std::make_unique<ValueCell>());
    ValueCell& c = *cells.back();
    c.name = names.back().rep();
    c.persistent = 1;
    return c;
  }

  ValueCell& at(ValueCell& array, std::vector<KeyRef> keys) {
    return values::GetElement(array, std::span<const KeyRef>(keys), values::ArrayContext{reporter});
  }
  std::string dump(const ValueCell& array) {
    std::string out;
    values::VisitElements(array, [&](ValueCell& e, std::span<const KeyRef> keys) {
      if (!out.empty()) out += ' ';
      for (const KeyRef& k : keys) {
        out += '[';
        out += k.isText ? std::string(k.text) : std::to_string(k.number);
        out += ']';
      }
      out += '=' + Show(e);
    });
    return out;
  }

  // Runs `body`, which must end the run: the message it printed and the severity it ended with.
  template <class Body>
  std::pair<std::string, int> failure(Body&& body) {
    testing::internal::CaptureStderr();
    int severity = -1;
    try {
      body();
    } catch (const FatalError& e) {
      severity = e.severity;
    }
    return {testing::internal::GetCapturedStderr(), severity};
  }

  values::ErrorReporter reporter;
  ValueCell ofmt;
  std::vector<Text> regexSources;
  AssignContext ctx{{}, reporter, nullptr};
  std::vector<Text> names;
  std::vector<std::unique_ptr<ValueCell>> cells;
};

using Op = AssignOp;

TEST_F(AssignTest, OperatorTablePerWorkingKind) {
  struct Case {
    Op op;
    Val left, right;
    const char* expected;
  } cases[] = {
      // Char with Char (or with a text or nothing): 8-bit unsigned, wrapping at 8 bits.
      {Op::Plus, C('a'), C('5'), "C:150"},
      {Op::Plus, C(250), C(10), "C:4"},
      {Op::Minus, C(3), C(5), "C:254"},
      {Op::Mul, C(20), C(20), "C:144"},
      {Op::Div, C(200), C(7), "C:28"},
      {Op::Mod, C(200), C(7), "C:4"},
      {Op::ShiftLeft, C(0x81), C(1), "C:2"},
      {Op::ShiftRight, C(0x80), C(7), "C:1"},  // logical: no sign
      {Op::ShiftLeft, C(1), C(8), "C:0"},
      {Op::ShiftRight, C(0xFF), C(200), "C:0"},
      {Op::BitAnd, C(0xF0), C(0x3C), "C:48"},
      {Op::BitXor, C(0xF0), C(0x3C), "C:204"},
      {Op::BitOr, C(0xF0), C(0x3C), "C:252"},
      {Op::Plus, C('a'), S("bcd"), "C:195"},  // a text gives its first character
      {Op::Plus, C('a'), N(), "C:97"},
      {Op::Plus, Re("b+"), C(1), "C:99"},
      // Char with Integer is an Integer operation: a digit is its value, anything else 0.
      {Op::Plus, C('5'), I(1), "I:6"},
      {Op::Plus, C('x'), I(1), "I:1"},
      // Integer: 32 bits with wrap-around.
      {Op::Div, I(7), I(2), "I:3"},
      {Op::Div, I(-7), I(2), "I:-3"},
      {Op::Mod, I(-7), I(2), "I:-1"},
      {Op::Mod, I(7), I(-2), "I:1"},
      {Op::Plus, I(kMax), I(1), "I:-2147483648"},
      {Op::Minus, I(kMin), I(1), "I:2147483647"},
      {Op::Mul, I(100000), I(100000), "I:1410065408"},
      {Op::Mul, I(65536), I(65536), "I:0"},
      {Op::Div, I(kMin), I(-1), "I:-2147483648"},
      {Op::Mod, I(kMin), I(-1), "I:0"},
      {Op::BitAnd, I(12), I(10), "I:8"},
      {Op::BitXor, I(12), I(10), "I:6"},
      {Op::BitOr, I(12), I(10), "I:14"},
      {Op::BitAnd, I(-1), I(0x0F0F), "I:3855"},
      // Shifts use the low 8 bits of the count; 32 or more empties, 31 or more fills with the sign.
      {Op::ShiftLeft, I(1), I(31), "I:-2147483648"},
      {Op::ShiftLeft, I(1), I(40), "I:0"},
      {Op::ShiftLeft, I(1), I(256), "I:1"},
      {Op::ShiftLeft, I(1), I(288), "I:0"},
      {Op::ShiftLeft, I(3), I(-255), "I:6"},  // -255 has the low byte 1
      {Op::ShiftRight, I(-8), I(1), "I:-4"},
      {Op::ShiftRight, I(-8), I(31), "I:-1"},
      {Op::ShiftRight, I(8), I(31), "I:0"},
      {Op::ShiftRight, I(-1), I(300), "I:-1"},
      {Op::ShiftRight, I(kMax), I(30), "I:1"},
      // `^` is always Float.
      {Op::Power, I(7), I(2), "F:49"},
      {Op::Power, I(2), I(-1), "F:0.5"},
      {Op::Power, C('2'), C('3'), "F:8"},
      {Op::Power, S("2"), S("10"), "F:1024"},
      {Op::Power, F(2), F(0.5), "F:1.4142135623730951"},
      // Float.
      {Op::Div, F(7), I(2), "F:3.5"},
      {Op::Mod, F(7.5), I(2), "F:1.5"},
      {Op::Mod, F(-7.5), I(2), "F:-1.5"},
      {Op::Plus, F(1.5), I(1), "F:2.5"},
      {Op::Mul, F(1.5), C('4'), "F:6"},
      {Op::BitOr, F(5.5), I(2), "F:7"},
      {Op::BitAnd, F(5.9), F(3.9), "F:1"},
      {Op::BitXor, F(-1.5), I(1), "F:-2"},  // truncation toward zero: -1
      {Op::ShiftLeft, F(-1.5), I(1), "F:-2"},
      {Op::ShiftLeft, F(1), F(40.7), "F:0"},
      {Op::ShiftRight, F(-9.9), F(1), "F:-5"},
      // Neither operand numeric: both are made numeric first (a number prefix, else 0).
      {Op::Plus, S("12"), S("3"), "I:15"},
      {Op::Plus, S("abc"), S("1"), "I:1"},
      {Op::Plus, S("3.9"), S("1"), "F:4.9000000000000004"},
      {Op::Mul, S("1.5e3x"), S("2"), "F:3000"},
      {Op::Mul, S("-4.5x"), S("2"), "F:-9"},
      {Op::Plus, S(".5"), S("1"), "I:1"},  // .5 is no number prefix
      {Op::Plus, S(" 7"), S("1"), "I:1"},  // nor is a blank
      {Op::Plus, N(), N(), "I:0"},
      {Op::Minus, N(), S("2"), "I:-2"},
      {Op::Plus, Re("7"), Re("3"), "I:10"},
      // One operand numeric: the other converts to its kind directly (a text truncates).
      {Op::Plus, S("abc"), I(1), "I:1"},
      {Op::Plus, S("3.9"), I(1), "I:4"},
      {Op::Plus, S(" 12"), I(1), "I:13"},
      {Op::Plus, Re("12"), I(1), "I:13"},
      {Op::Plus, I(1), S("2.5"), "I:3"},
      {Op::Plus, S("2.5"), F(1), "F:3.5"},
      {Op::Minus, N(), F(0.5), "F:-0.5"},
      {Op::Plus, S(".5"), F(1), "F:1.5"},  // text to number takes a leading point
      // Concatenation: texts of both, a String whatever the kinds.
      {Op::Concat, I(1), I(2), "S:12"},
      {Op::Concat, I(-3), F(0.5), "S:-30.5"},
      {Op::Concat, F(3.0), C('x'), "S:3x"},
      {Op::Concat, F(0.1), F(1e20), "S:0.11e+20"},
      {Op::Concat, N(), S("a"), "S:a"},
      {Op::Concat, S("a"), N(), "S:a"},
      {Op::Concat, Re("x+"), S("!"), "S:x+!"},
      {Op::Concat, C(0), S("b"), "S:b"},  // the NUL character is the empty text
      // Plain `=` takes the right operand's kind and value.
      {Op::Assign, I(1), S("t"), "S:t"},
      {Op::Assign, S("t"), F(2.5), "F:2.5"},
      {Op::Assign, S("t"), N(), "N"},
      {Op::Assign, I(3), C('q'), "C:113"},
  };
  for (const Case& c : cases) {
    ValueCell left, right;
    set(left, c.left);
    set(right, c.right);
    AssignScalar(c.op, left, right, ctx);
    EXPECT_EQ(Show(left), c.expected) << "op " << int(c.op) << " on " << Show(left);
  }
}

TEST_F(AssignTest, ConcatenationFormatsFloatsWithOfmt) {
  struct Case {
    const char* ofmt;
    double value;
    const char* expected;
  } cases[] = {
      {"%.2f", 3.14159, "S:<3.14>"},
      {"%d", 100000.5, "S:<-31072>"},
      {"%ld", 100000.5, "S:<100000>"},
      {"%s", 2.5, "S:<2.5>"},
  };
  for (const Case& c : cases) {
    ofmt.setText(Text(c.ofmt));
    ValueCell left, mid, right;
    left.setText("<");
    mid.setFloat(c.value);
    right.setText(">");
    AssignScalar(Op::Concat, left, mid, ctx);
    AssignScalar(Op::Concat, left, right, ctx);
    EXPECT_EQ(Show(left), c.expected) << c.ofmt;
  }
}

TEST_F(AssignTest, ConcatenationOfACellWithItself) {
  ValueCell x;
  x.setText("ab");
  AssignScalar(Op::Concat, x, x, ctx);
  EXPECT_EQ(Show(x), "S:abab");
  x.setInt(12);
  AssignScalar(Op::Concat, x, x, ctx);
  EXPECT_EQ(Show(x), "S:1212");
}

TEST_F(AssignTest, OperandsOfTheSameCell) {
  ValueCell x;
  x.setText("21");
  AssignScalar(Op::Plus, x, x, ctx);
  EXPECT_EQ(Show(x), "I:42");
  x.setChar(100);
  AssignScalar(Op::Plus, x, x, ctx);
  EXPECT_EQ(Show(x), "C:200");
}

TEST_F(AssignTest, RightOperandIsConvertedInPlace) {
  struct Case {
    Op op;
    Val left, right;
    const char* rightAfter;
  } cases[] = {
      {Op::Plus, S("1"), S("3"), "I:3"},  // both texts: made numeric
      {Op::Plus, S("1"), S("3.25x"), "F:3.25"}, {Op::Plus, S("1"), S("zz"), "I:0"},
      {Op::Plus, I(1), S("3.9"), "I:3"},  // converted to the working kind Integer
      {Op::Plus, F(1), S("2"), "F:2"},          {Op::Plus, F(1), I(2), "F:2"},
      {Op::Plus, C('a'), S("bcd"), "C:98"},  // to Char: its first character
      {Op::Power, I(2), I(3), "F:3"},        // `^` converts both to Float
      {Op::Plus, I(2), F(3.5), "F:3.5"},     // already the working kind: unchanged
      {Op::Concat, I(2), I(3), "I:3"},       // concatenation converts nothing
      {Op::Assign, I(2), S("3"), "S:3"},
  };
  for (const Case& c : cases) {
    ValueCell left;
    ValueCell& y = variable("y");
    set(left, c.left);
    set(y, c.right);
    AssignScalar(c.op, left, y, ctx);
    EXPECT_EQ(Show(y), c.rightAfter) << "op " << int(c.op);
  }
}

TEST_F(AssignTest, ArithmeticErrorsEndTheRun) {
  struct Case {
    Op op;
    Val left, right;
    std::string_view message;
  } cases[] = {
      {Op::Div, C(5), C(0), kDivisionByZero},
      {Op::Mod, C(5), S(""), kDivisionByZero},  // the empty text is the NUL character
      {Op::Div, I(5), I(0), kDivisionByZero},
      {Op::Mod, I(5), C('x'), kDivisionByZero},  // a non-digit Char is 0
      {Op::Div, S("5"), S("abc"), kDivisionByZero},
      {Op::Div, F(5), I(0), kDivisionByZero},
      {Op::Mod, F(5), F(0), kDivisionByZero},
      {Op::Div, F(5), F(-0.0), kDivisionByZero},
      {Op::Power, I(0), I(-1), kDivisionByZero},
      {Op::Mul, F(1e308), I(10), kFloatOverflow},
      {Op::Plus, F(1.7e308), F(1.7e308), kFloatOverflow},
      {Op::Div, F(1e308), F(1e-10), kFloatOverflow},
      {Op::Power, I(10), I(400), kFloatOverflow},
      {Op::Power, I(-8), F(1.0 / 3), kFloatDomain},
  };
  for (const Case& c : cases) {
    ValueCell left, right;
    set(left, c.left);
    set(right, c.right);
    auto [text, severity] = failure([&] { AssignScalar(c.op, left, right, ctx); });
    EXPECT_EQ(text, "Error: " + std::string(c.message) + "\n") << "op " << int(c.op);
    EXPECT_EQ(severity, 4);
  }
}

// The quick path of arithmetic on numbers against AssignScalar itself: for every operator and
// every pair of operands it accepts, the same result, the same conversion of both operands in
// place (their state after an error too) and the same error.
TEST_F(AssignTest, QuickArithmeticAgreesWithTheGeneralRules) {
  const Op ops[] = {Op::Mul,       Op::Div,        Op::Mod,    Op::Plus,   Op::Minus,
                    Op::ShiftLeft, Op::ShiftRight, Op::BitAnd, Op::BitXor, Op::BitOr,
                    Op::Power,     Op::Assign,     Op::Concat};
  const Val values[] = {N(),       I(0),   I(1),     I(-1),     I(7),     I(kMax),  I(kMin),
                        I(40),     F(0),   F(-0.0),  F(2.5),    F(-7.5),  F(1e308), F(1.7e308),
                        F(1e-300), F(0.5), S("12"),  S("3.5x"), S("abc"), S(""),    C('7'),
                        C('a'),    C(0),   Re("12"), Re("x")};
  for (Op op : ops) {
    for (const Val& l : values) {
      for (const Val& r : values) {
        ValueCell l1, r1, l2, r2;
        set(l1, l);
        set(r1, r);
        set(l2, l);
        set(r2, r);
        if (!QuickArithmeticApplies(op, l1.kind, r1.kind)) {
          // Only arithmetic, and only with a number (or nothing beside a number) on the left.
          EXPECT_TRUE(op == Op::Assign || op == Op::Concat || l1.kind < ValueKind::Integer)
              << "op " << int(op) << " " << Show(l1) << " " << Show(r1);
          continue;
        }
        auto general = failure([&] { AssignScalar(op, l1, r1, ctx); });
        auto fast = failure([&] { QuickArithmetic(op, l2, r2, ctx); });
        EXPECT_EQ(fast, general) << "op " << int(op) << " " << Show(l2) << " " << Show(r2);
        EXPECT_EQ(Show(l2), Show(l1)) << "op " << int(op);
        EXPECT_EQ(Show(r2), Show(r1)) << "op " << int(op);
      }
    }
  }
}

TEST_F(AssignTest, DivisionByNonZeroNearTheEdgesIsNoError) {
  ValueCell a, b;
  a.setFloat(1e-300);
  b.setFloat(1e300);
  AssignScalar(Op::Div, a, b, ctx);  // underflow to a tiny or zero value is not reported
  EXPECT_EQ(a.kind, ValueKind::Float);
  EXPECT_LT(a.value.f, 1e-299);
  a.setFloat(-8);
  b.setFloat(3);
  AssignScalar(Op::Power, a, b, ctx);  // a negative base with an integral exponent
  EXPECT_EQ(Show(a), "F:-512");
}

TEST_F(AssignTest, AssignThroughTheStack) {
  EvalStack stack(reporter);
  ValueCell& x = variable("x");
  ValueCell& y = variable("y");
  y.setText("shared");
  stack.PushCell(&x);
  stack.PushCell(&y);
  ValueCell& result = Assign(ctx, stack, Op::Assign, 0, 0, false);
  EXPECT_EQ(&result, &x);  // the value of an assignment is its target
  ASSERT_EQ(stack.count(), 1);
  EXPECT_EQ(stack.PopCell(), &x);
  EXPECT_EQ(x.value.s, y.value.s);  // the text is shared, not copied
  EXPECT_EQ(Show(y), "S:shared");

  // A compound assignment with a temporary value: the temporary is used up.
  stack.PushCell(&x);
  ValueCell& temp = stack.PushTemp();
  temp.setText("!");
  Assign(ctx, stack, Op::Concat, 0, 0, false);
  EXPECT_EQ(Show(x), "S:shared!");
  EXPECT_EQ(temp.kind, ValueKind::None);
  EXPECT_EQ(stack.PopCell(), &x);

  // The result of one assignment is the target of the next: (x = 3) += 4 changes x again.
  stack.PushCell(&x);
  stack.PushTemp().setInt(3);
  Assign(ctx, stack, Op::Assign, 0, 0, false);
  stack.PushTemp().setInt(4);
  Assign(ctx, stack, Op::Plus, 0, 0, false);
  EXPECT_EQ(stack.PopCell(), &x);
  EXPECT_EQ(Show(x), "I:7");
}

TEST_F(AssignTest, TargetMustBeAVariableUnlessAllowed) {
  EvalStack stack(reporter);
  stack.PushTemp().setInt(1);
  stack.PushTemp().setInt(2);
  auto [text, severity] = failure([&] { Assign(ctx, stack, Op::Plus, 0, 0, false); });
  EXPECT_EQ(text, "Error: Assignment Operator needs a Variable on left.\n");
  EXPECT_EQ(severity, 4);

  stack.truncate(0);
  ValueCell& left = stack.PushTemp();
  left.setInt(1);
  stack.PushTemp().setInt(2);
  EXPECT_EQ(&Assign(ctx, stack, Op::Plus, 0, 0, true), &left);
  EXPECT_EQ(Show(left), "I:3");
}

TEST_F(AssignTest, BinaryOperatorLeavesAVariableLeftOperandAlone) {
  ValueCell& x = variable("x");
  ValueCell& y = variable("y");
  ValueCell scratch;
  x.setText("abc");
  ValueCell d;
  d.setText("d");
  ValueCell& r = BinaryOperatorStep(ctx, Op::Concat, x, 0, d, 0, scratch);
  EXPECT_EQ(&r, &scratch);
  EXPECT_EQ(Show(r), "S:abcd");
  EXPECT_EQ(Show(x), "S:abc");
  EXPECT_EQ(d.kind, ValueKind::None);  // the temporary right operand is used up

  // A temporary left operand holds the result itself; a variable right operand is converted.
  ValueCell one;
  one.setInt(1);
  y.setText("3");
  ValueCell& s = BinaryOperatorStep(ctx, Op::Plus, one, 0, y, 0, scratch);
  EXPECT_EQ(&s, &one);
  EXPECT_EQ(Show(one), "I:4");
  EXPECT_EQ(Show(y), "I:3");  // e_type of y is now 4
}

// The hook sees every named target that carries the mark or is a field, and nothing else.
struct RecordingHooks : AssignHooks {
  std::vector<const ValueCell*> seen;
  void afterAssign(ValueCell& target) override { seen.push_back(&target); }
};

TEST_F(AssignTest, SideEffectHookRunsOnlyForMarkedCellsAndFields) {
  VariableTable table(reporter);
  MarkAssignHooks(table);
  RecordingHooks hooks;
  ctx.hooks = &hooks;
  ValueCell& field = variable("$3");
  field.isField = 1;
  ValueCell& plain = variable("z");
  ValueCell value;
  std::vector<ValueCell*> hooked = {&table.VariableCell(kFS), &table.VariableCell(kRS),
                                    &table.VariableCell(kFILENAME), &table.VariableCell(kNF),
                                    &field};
  for (ValueCell* target : hooked) {
    value.setText(":");
    AssignCells(ctx, Op::Assign, *target, 0, value, 0, false);
  }
  EXPECT_EQ(hooks.seen, std::vector<const ValueCell*>(hooked.begin(), hooked.end()));
  EXPECT_TRUE(table.VariableCell(kFS).persistent & 1);  // still a home cell

  hooks.seen.clear();
  for (int index : {kOFS, kORS, kNR, kOFMT}) {
    value.setInt(1);
    AssignCells(ctx, Op::Assign, table.VariableCell(index), 0, value, 0, false);
  }
  value.setInt(1);
  AssignCells(ctx, Op::Plus, plain, 0, field, 0, false);  // a field as the value: no effect
  ValueCell scratch;
  value.setInt(1);
  BinaryOperatorStep(ctx, Op::Plus, table.VariableCell(kNF), 0, value, 0, scratch);  // a copy
  EXPECT_TRUE(hooks.seen.empty());

  // Compound assignments are assignments too.
  value.setInt(2);
  AssignCells(ctx, Op::Plus, table.VariableCell(kNF), 0, value, 0, false);
  EXPECT_EQ(hooks.seen, std::vector<const ValueCell*>{&table.VariableCell(kNF)});
}

// --- whole arrays ---

TEST_F(AssignTest, ArrayAssignedToAVariableIsADeepCopy) {
  ValueCell& a = variable("a");
  ValueCell& b = variable("b");
  at(a, {KeyRef::integer(1)}).setInt(10);
  at(a, {KeyRef::integer(2), KeyRef::ofText("k")}).setText("v");
  at(a, {KeyRef::ofText("z")}).setFloat(0.5);
  b.setInt(99);  // a scalar variable loses its value to the array
  AssignCells(ctx, Op::Assign, b, 0, a, 0, false);
  EXPECT_EQ(dump(b), "[1]=I:10 [2][k]=S:v [z]=F:0.5");
  EXPECT_EQ(b.kind, ValueKind::None);
  values::VisitElements(b,
                        [&](ValueCell& e, std::span<const KeyRef>) { EXPECT_EQ(e.name, b.name); });
  at(b, {KeyRef::integer(1)}).setInt(11);
  at(b, {KeyRef::integer(3)}).setInt(3);
  EXPECT_EQ(dump(a), "[1]=I:10 [2][k]=S:v [z]=F:0.5");

  // Assigning over an existing array replaces it; a = a changes nothing.
  AssignCells(ctx, Op::Assign, b, 0, a, 0, false);
  EXPECT_EQ(dump(b), "[1]=I:10 [2][k]=S:v [z]=F:0.5");
  AssignCells(ctx, Op::Assign, a, 0, a, 0, false);
  EXPECT_EQ(dump(a), "[1]=I:10 [2][k]=S:v [z]=F:0.5");
}

TEST_F(AssignTest, TemporaryArrayMovesIntoTheTarget) {
  ValueCell& a = variable("a");
  a.isField = 1;   // a field cell keeps its mark
  ValueCell temp;  // the array a function returned
  at(temp, {KeyRef::integer(1)}).setText("one");
  at(temp, {KeyRef::integer(2)}).setText("two");
  ValueCell* element = values::FindElement(temp, KeyRef::integer(2));
  AssignCells(ctx, Op::Assign, a, 0, temp, 0, false);
  EXPECT_EQ(dump(a), "[1]=S:one [2]=S:two");
  EXPECT_EQ(values::FindElement(a, KeyRef::integer(2)), element);  // moved, not copied
  EXPECT_EQ(element->name, a.name);
  EXPECT_EQ(temp.keys, nullptr);
  EXPECT_EQ(a.name->view(), "a");
  EXPECT_EQ(a.isField, 1);
}

TEST_F(AssignTest, CompoundAssignmentOfArrays) {
  ValueCell& a = variable("a");
  ValueCell& b = variable("b");
  at(a, {KeyRef::integer(1)}).setInt(1);
  at(a, {KeyRef::integer(2)}).setText("5");
  at(a, {KeyRef::ofText("x"), KeyRef::integer(1)}).setFloat(0.5);
  at(b, {KeyRef::integer(2)}).setInt(10);
  at(b, {KeyRef::ofText("x"), KeyRef::integer(1)}).setInt(2);
  at(b, {KeyRef::integer(7)}).setInt(70);  // only in b: ignored

  // Array op array: element by element where both have the subscript.
  AssignCells(ctx, Op::Mul, a, 0, b, 0, false);
  EXPECT_EQ(dump(a), "[1]=I:1 [2]=I:50 [x][1]=F:1");
  EXPECT_EQ(dump(b), "[2]=I:10 [7]=I:70 [x][1]=F:2");  // b's elements converted in place

  // Array op scalar: every element.
  ValueCell one;
  one.setInt(1);
  AssignCells(ctx, Op::Plus, a, 0, one, 0, false);
  EXPECT_EQ(dump(a), "[1]=I:2 [2]=I:51 [x][1]=F:2");
  one.setText("!");
  AssignCells(ctx, Op::Concat, a, 0, one, 0, false);
  EXPECT_EQ(dump(a), "[1]=S:2! [2]=S:51! [x][1]=S:2!");

  // An element is a single value: a[2] += 1 changes only it.
  one.setInt(1);
  ValueCell& a2 = *values::FindElement(a, KeyRef::integer(2));
  AssignCells(ctx, Op::Plus, a2, 1, one, 0, false);
  EXPECT_EQ(dump(a), "[1]=S:2! [2]=I:52 [x][1]=S:2!");

  // A temporary array as the value is used up afterwards.
  ValueCell temp;
  at(temp, {KeyRef::integer(2)}).setInt(8);
  AssignCells(ctx, Op::Minus, a, 0, temp, 0, false);
  EXPECT_EQ(dump(a), "[1]=S:2! [2]=I:44 [x][1]=S:2!");
  EXPECT_EQ(temp.keys, nullptr);
}

TEST_F(AssignTest, ScalarAssignedToAnArrayReplacesIt) {
  ValueCell& a = variable("a");
  at(a, {KeyRef::integer(1)}).setText("old");
  at(a, {KeyRef::integer(2)}).setInt(2);
  ValueCell five;
  five.setInt(5);
  AssignCells(ctx, Op::Assign, a, 0, five, 0, false);
  EXPECT_FALSE(values::IsArray(a));
  EXPECT_EQ(Show(a), "I:5");

  // Its own element as the value: the value survives the release of the array.
  at(a, {KeyRef::integer(1)}).setText("kept");
  at(a, {KeyRef::integer(2)}).setInt(2);
  ValueCell& first = *values::FindElement(a, KeyRef::integer(1));
  AssignCells(ctx, Op::Assign, a, 0, first, 1, false);
  EXPECT_FALSE(values::IsArray(a));
  EXPECT_EQ(Show(a), "S:kept");
}

TEST_F(AssignTest, BinaryOperatorOnAWholeArrayWorksOnACopy) {
  ValueCell& a = variable("a");
  at(a, {KeyRef::integer(1)}).setInt(1);
  at(a, {KeyRef::integer(2)}).setInt(2);
  ValueCell scratch, ten;
  ten.setInt(10);
  ValueCell& r = BinaryOperatorStep(ctx, Op::Mul, a, 0, ten, 0, scratch);
  EXPECT_EQ(&r, &scratch);
  EXPECT_EQ(dump(r), "[1]=I:10 [2]=I:20");
  EXPECT_EQ(dump(a), "[1]=I:1 [2]=I:2");
}

TEST_F(AssignTest, ArrayMisuseMessages) {
  ValueCell& a = variable("a");
  ValueCell& b = variable("b");
  ValueCell& x = variable("x");
  at(b, {KeyRef::integer(1)}).setInt(1);
  ValueCell& element = at(a, {KeyRef::integer(1)});
  x.setInt(3);
  struct Case {
    Op op;
    ValueCell* target;
    int leftLevel;
    std::string_view message;
  } cases[] = {
      {Op::Assign, &element, 1, kArrayToElement},  // a[1] = b
      {Op::Plus, &element, 1, kArrayToElement},    // a[1] += b
      {Op::Plus, &x, 0, kArrayOnScalar},           // x += b
      {Op::Concat, &x, 0, kArrayOnScalar},
  };
  for (const Case& c : cases) {
    auto [text, severity] =
        failure([&] { AssignCells(ctx, c.op, *c.target, c.leftLevel, b, 0, false); });
    EXPECT_EQ(text, "Error: " + std::string(c.message) + "\n");
    EXPECT_EQ(severity, 4);
  }
  EXPECT_EQ(Show(x), "I:3");
  EXPECT_EQ(dump(b), "[1]=I:1");
}

}  // namespace
}  // namespace vorin::vars
