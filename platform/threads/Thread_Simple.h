// zel::Thread_Simple: one thread that runs one function with one argument, joined by its owner.
#pragma once

#include <cstdint>
#include <thread>

#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"

namespace zel {

class OSTRANA_EXPORT Thread_Simple : noncopyable {
 public:
  using Entry = uint32_t (*)(void* inArgument);

  // Starts the thread at once. An entry that throws ends only its thread.
  Thread_Simple(Entry inEntry, void* inArgument);
  // Waits for the thread unless it was joined already (see Join).
  ~Thread_Simple();

  // Waits until the thread has ended. Called on the thread itself it does not wait (the
  // thread is let go instead), so an entry that deletes its own Thread_Simple cannot deadlock.
  void Join() noexcept;
  bool IsCurrent() const noexcept;

 private:
  std::thread mThread;
};

}  // namespace zel
