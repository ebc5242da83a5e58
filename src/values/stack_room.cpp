#include "values/stack_room.h"

#include <pthread.h>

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
