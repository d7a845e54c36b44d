// zel::I_Connectable (301): the part of every proxy that ties it to its remote handle and its
// connection. Anything that sends a proxy to the server sends the handle of this part.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

class I_Connection;

class I_Connectable : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 301;

  virtual void ReadRemoteID() = 0;                                         // 4
  virtual void WriteRemoteID() = 0;                                        // 5
  virtual void Refresh() = 0;                                              // 6
  virtual void Reserved7() = 0;                                            // 7
  virtual smart_ptr<I_Connection> get_Connection() = 0;                    // 8
  virtual void put_Connection(smart_ptr<I_Connection> inConnection) = 0;   // 9
  virtual uint64_t get_RemoteID() const = 0;                               // 10
  virtual void put_RemoteID(uint64_t inRemoteID) = 0;                      // 11
  virtual bool get_Property12() = 0;                                       // 12
};

}  // namespace zel
