#include "values/stack_room.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <exception>

namespace vorin::values {

// Per thread, not per run: see the header.
constinit thread_local StackExtent currentStack;

namespace {

// What must stay free below the deepest frame the bookkeeping allows for: signal delivery,
// the C library and the sanitizers' own frames.
constexpr size_t kStackMargin = size_t{256} << 10;

struct FreshStackJob {
  void (*fn)(void*);
  void* arg;
  size_t bytes;
  std::exception_ptr error;
};

void* RunJob(void* p) {
  FreshStackJob& job = *static_cast<FreshStackJob*>(p);
  currentStack.top = StackAddress();
  currentStack.size = job.bytes > kStackMargin ? job.bytes - kStackMargin : 0;
  try {
    job.fn(job.arg);
  } catch (...) {
    job.error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void NoteProcessStack(char** argv) {
  // The argument and environment strings sit at the top of the process stack.
  uintptr_t top = StackAddress();
  auto above = [&top](const char* s) {
    top = std::max(top, reinterpret_cast<uintptr_t>(s) + std::strlen(s) + 1);
  };
  for (char** a = argv; a && *a; ++a) above(*a);
  for (char** e = environ; e && *e; ++e) above(*e);
  constexpr size_t kUnlimited = size_t{8} << 20;
  constexpr size_t kLargest = size_t{1} << 30;
  size_t limit = kUnlimited;
  struct rlimit rl;
  if (getrlimit(RLIMIT_STACK, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
    limit = std::min<size_t>(static_cast<size_t>(rl.rlim_cur), kLargest);
  }
  currentStack.top = top;
  currentStack.size = limit > kStackMargin ? limit - kStackMargin : 0;
}

bool RunOnFreshStack(size_t bytes, void (*fn)(void*), void* arg) {
  FreshStackJob job{fn, arg, bytes, nullptr};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  int rc = pthread_attr_setstacksize(&attr, bytes);
  pthread_t thread;
  if (rc == 0) rc = pthread_create(&thread, &attr, RunJob, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) return false;
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return true;
}

}  // namespace vorin::values
