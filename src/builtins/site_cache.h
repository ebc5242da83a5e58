// What a built-in keeps per call site between calls (CallSite::builtinCache): the parsed format of
// printf and sprintf, the automaton of sub and gsub, the separator of split. Each entry holds the
// value it was made from, so a call whose argument is another value makes the entry again.
#pragma once

#include <memory>

#include "builtins/format.h"
#include "compiler/bytecode.h"

namespace vorin::builtins {

struct SiteCache {
  FormatPlan format;
};

// The call site's cache, made at its first use.
inline SiteCache& CacheOf(const compiler::CallSite& site) {
  if (!site.builtinCache) site.builtinCache = std::make_shared<SiteCache>();
  return *static_cast<SiteCache*>(site.builtinCache.get());
}

}  // namespace vorin::builtins
