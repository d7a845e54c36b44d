// zel::I_Storage: an object with persistent storage of its own on the server (whether it
// exists, is open or read-only, its size; create, open, close, flush, throw out). The first
// base of zel::I_Link and of the key-value stores.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

class I_Storage : public I_Unknown {
 public:
  virtual bool get_Exists() = 0;                      // 4
  virtual bool get_IsOpen() = 0;                      // 5
  virtual bool get_IsReadOnly() = 0;                  // 6
  virtual void put_IsReadOnly(bool inReadOnly) = 0;   // 7
  virtual uint64_t get_Size() = 0;                    // 8
  virtual void Create() = 0;                          // 9
  virtual void Open() = 0;                            // 10
  virtual void Close() = 0;                           // 11
  virtual void Flush() = 0;                           // 12
  virtual void ThrowOut() = 0;                        // 13
};

}  // namespace zel
