// Room on the stack for deeply recursive work: parsing nested expressions, generating their
// code, user-function calls. The process stack may be as small as the user's `ulimit -s` makes
// it, and a sanitizer build spends several times more of it per call, so depth-heavy work asks
// first: the run notes the size of the process stack at the start, each thread it makes knows
// its own stack, and work that needs more room than is left moves to a fresh thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorin::values {

// The stack of the calling thread, as far as it is known (size 0: not made by RunOnFreshStack,
// so its room is unknown).
struct StackExtent {
  uintptr_t top = 0;  // address near the thread's first frame
  size_t size = 0;    // usable bytes below `top`
};
// A fact about the thread itself, not state of any run: set once when RunOnFreshStack starts the
// thread, never changed after, and read only by code running on that thread. Two interpreters
// on one thread share the thread's stack and so rightly see the same extent; it cannot belong to
// an Interpreter, since one run's recursion moves across several threads, each with its own.
extern constinit thread_local StackExtent currentStack;

// Where the caller's frame is: close enough to the stack pointer for the room checks.
inline uintptr_t StackAddress() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

// Bytes left on this thread's stack; 0 when it is unknown.
inline size_t StackRoomLeft() {
  const StackExtent& s = currentStack;
  if (s.size == 0) return 0;
  size_t used = s.top - StackAddress();
  return used < s.size ? s.size - used : 0;
}

// Notes the process stack for the calling (main) thread: it reaches from above the program's
// arguments and environment down to the stack size limit (`ulimit -s`; taken as 8 MB when
// unlimited, since the stack then grows only until it meets another mapping).
void NoteProcessStack(char** argv);

// Runs fn(arg) on a new thread with a stack of `bytes` and waits for it. An exception fn throws
// is thrown again here. Returns false, without running fn, when no such thread can be made.
// The waiting is a guarantee others build on: since the calling thread does nothing until the
// new one has ended, only one thread at a time runs vorin code, and state shared by the whole
// process without a lock (the text free lists, values/text.cpp) relies on that.
bool RunOnFreshStack(size_t bytes, void (*fn)(void*), void* arg);

template <class F>
bool RunOnFreshStack(size_t bytes, F& fn) {
  return RunOnFreshStack(
      bytes, [](void* p) { (*static_cast<F*>(p))(); }, &fn);
}

// Runs fn here when this thread has `needed` bytes of stack left, otherwise on a fresh thread
// with a stack of `fresh` bytes. Returns false when fn could not be run at all.
template <class F>
bool WithStackRoom(size_t needed, size_t fresh, F&& fn) {
  if (StackRoomLeft() >= needed) {
    fn();
    return true;
  }
  std::remove_reference_t<F>& f = fn;
  return RunOnFreshStack(fresh, f);
}

}  // namespace vorin::values
