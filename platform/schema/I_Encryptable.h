// zel::I_Encryptable (502): the encryption settings of a database object (databases, tables,
// fields). The server does all the work; a key travels as a counted byte buffer, and the other
// object of slots 18 and 19 is an encryptable part of another proxy of this library.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSimples.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

class I_Encryptable : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 502;

  virtual bool get_Property4() = 0;                                                      // 4
  virtual bool get_Property5() = 0;                                                      // 5
  virtual void Method6(smart_ptr<ByteBuffer> inKey) = 0;                                 // 6
  virtual bool Method7() = 0;                                                            // 7
  virtual bool Method8() = 0;                                                            // 8
  virtual void Method9(smart_ptr<ByteBuffer> inKey) = 0;                                 // 9
  virtual void Method10(smart_ptr<ByteBuffer> inKey) = 0;                                // 10
  virtual void Method11(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) = 0;  // 11
  virtual void Method12(smart_ptr<ByteBuffer> inKey) = 0;                                // 12
  virtual void Method13(smart_ptr<ByteBuffer> inKey) = 0;                                // 13
  virtual void Method14(smart_ptr<ByteBuffer> inKey) = 0;                                // 14
  virtual void Method15(smart_ptr<ByteBuffer> inKey) = 0;                                // 15
  virtual void Method16(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) = 0;  // 16
  virtual void Method17(smart_ptr<ByteBuffer> inKey) = 0;                                // 17
  virtual uint32_t Method18(I_Encryptable* inOther) = 0;                                 // 18
  virtual uint32_t Method19(I_Encryptable* inOther) = 0;                                 // 19
};

}  // namespace zel
