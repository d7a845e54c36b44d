// The entry function runs inside a catch-all, as every thread entry of the library does.
#include "platform/threads/Thread_Simple.h"

namespace zel {

Thread_Simple::Thread_Simple(Entry inEntry, void* inArgument)
    : mThread([inEntry, inArgument] {
        try {
          inEntry(inArgument);
        } catch (...) {
          // A thread entry point: nothing may leave it.
        }
      }) {}

Thread_Simple::~Thread_Simple() { Join(); }

void Thread_Simple::Join() noexcept {
  if (!mThread.joinable()) return;
  if (IsCurrent()) {
    mThread.detach();
    return;
  }
  mThread.join();
}

bool Thread_Simple::IsCurrent() const noexcept {
  return mThread.get_id() == std::this_thread::get_id();
}

}  // namespace zel
