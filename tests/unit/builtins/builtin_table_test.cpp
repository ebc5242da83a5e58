// The built-in table as the dispatcher sees it: one row per number with its own handler, the
// names the trace shows, the argument forms, and the message for a number outside the table.
#include "builtins/builtin_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "builtins/dispatch.h"
#include "compiler/builtin_checks.h"
#include "frontend/builtin_names.h"
#include "test_cells.h"

namespace vorin::builtins {
namespace {

using namespace testing_support;

TEST(BuiltinTable, EveryNumberHasARowWithItsOwnHandler) {
  std::map<BuiltinRun, int> owner;
  for (int n = 1; n <= frontend::kBuiltinFunctionCount; ++n) {
    const BuiltinEntry* e = FindBuiltin(n);
    ASSERT_NE(e, nullptr) << n;
    ASSERT_NE(e->run, nullptr) << n;
    EXPECT_EQ(e->name, frontend::BuiltinFunctionName(n));
    // A row copied with the wrong handler would run another built-in under this name.
    auto [it, fresh] = owner.emplace(e->run, n);
    EXPECT_TRUE(fresh) << e->name << " shares its handler with "
                       << frontend::BuiltinFunctionName(it->second);
    EXPECT_NE(compiler::FindBuiltinRule(n), nullptr) << n;
  }
  for (int n : {-1, 0, 54, 65535}) {
    EXPECT_EQ(FindBuiltin(n), nullptr) << n;
    EXPECT_EQ(compiler::FindBuiltinRule(n), nullptr) << n;
  }
}

TEST(BuiltinTable, ANumberOutsideTheTableIsABadCall) {
  interp::Interpreter in;
  Builtins builtins(in);
  const compiler::CallSite site;
  for (int n : {0, 54}) {
    values::ValueCell result;
    Failure f = ExpectFatal([&] { builtins.run(n, nullptr, 0, site, result); });
    EXPECT_EQ(f.severity, 4) << n;
    EXPECT_EQ(f.stderrText, "Error: Bad Function Call - Internal Error.\n") << n;
  }
}

}  // namespace
}  // namespace vorin::builtins
