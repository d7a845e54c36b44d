// zel::I_File: a file on the client's disk at a location, read and written at 64-bit offsets.
// Failures raise zel::xException with kFileError and a message naming the path.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

class I_Location;

namespace err {
inline constexpr uint32_t kFileError = 0x59500;       // the system refused a file operation
inline constexpr uint32_t kFileNoLocation = 0x59502;  // a file without a location ("null")
}  // namespace err

class I_File : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1005;

  virtual smart_ptr<I_Location> get_Location() const = 0;                       // 4
  virtual void put_Location(smart_ptr<I_Location> inLocation) = 0;              // 5
  // Makes the file, or empties it, for reading and writing.
  virtual void Create() = 0;                                                    // 9
  // Opens the existing file for reading.
  virtual void Open() = 0;                                                      // 10
  virtual void Close() = 0;             // 11: raises nothing; no effect when closed
  virtual bool get_IsOpen() const = 0;                                          // 12
  virtual uint64_t get_Length() const = 0;                                      // 16
  // Reads up to inCount bytes at inOffset; returns how many the file held there.
  virtual uint32_t Read(char* outBytes, uint64_t inOffset, uint32_t inCount) = 0;        // 19
  // Writes all inCount bytes at inOffset.
  virtual void Write(const char* inBytes, uint64_t inOffset, uint32_t inCount) = 0;      // 20
};

}  // namespace zel
