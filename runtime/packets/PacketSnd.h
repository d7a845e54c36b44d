// zel::PacketSnd: one request frame, built in one growing buffer and written with one stream
// call by Send (compressed when it has a compressor and is longer than 1024 bytes).
//
// Typical use, under the connection's lock:
//   PacketSnd request(out, handle, kMethodId, connection);
//   request.PutU32(x); request.PutString(name);
//   request.Send();
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketSnd.h"
#include "runtime/packets/Packet.h"

namespace zel {

class I_Connection;

class PacketSnd : public I_PacketSnd, public Packet {
 public:
  // Version, compressor and handle width from the connection (get_ProtocolVersion,
  // get_Compressor, get_WideIDs); the header is written at once. The connection is not kept.
  PacketSnd(I_OStream* inStream, uint64_t inTargetId, uint32_t inCommand,
            const smart_ptr<I_Connection>& inConnection);
  // Connection-level commands: everything given; the header is written at once.
  PacketSnd(I_OStream* inStream, uint64_t inTargetId, uint32_t inCommand,
            I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor, uint16_t inVersion,
            bool inWideIds);
  // No header yet: Restart writes it. Puts and Send before that raise 0xA000.
  PacketSnd(I_OStream* inStream, I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor,
            uint16_t inVersion, bool inWideIds);
  ~PacketSnd() override;

  void Send() override;
  // Clears the frame's bytes once it has gone, for a frame that carried a secret.
  void Wipe() noexcept {
    if (mBuffer) mBuffer->Wipe();
  }
  void Restart(uint64_t inTargetId, uint32_t inCommand, uint16_t inVersion) override;
  void put_Context(I_PacketContext* inContext) override { mContext = inContext; }
  I_PacketContext* get_Context() const override { return mContext; }
  bool get_ContextFlag() const override { return ContextFlag(); }
  void put_ParamCount(uint16_t inCount) override { mParamCount = inCount; }
  uint16_t get_ParamCount() const override { return mParamCount; }
  uint64_t get_TargetId() const override { return mTargetId; }
  uint16_t get_Version() const override { return mVersion; }
  uint32_t get_Command() const override { return mCommand; }
  I_OStream* get_Stream() const override { return mStream; }

  void PutBytes(const void* inData, uint32_t inCount) override;
  void PutBool(bool inValue) override;
  void PutI8(int8_t inValue) override;
  void PutU8(uint8_t inValue) override;
  void PutChar16(char16_t inValue) override;
  void PutI16(int16_t inValue) override;
  void PutU16(uint16_t inValue) override;
  void PutI32(int32_t inValue) override;
  void PutU32(uint32_t inValue) override;
  void PutId(uint64_t inHandle) override;
  void PutFloat(float inValue) override;
  void PutDouble(double inValue) override;
  void PutI64(int64_t inValue) override;
  void PutU64(uint64_t inValue) override;
  void PutString(const String& inText) override;
  void PutStringA(const char* inText, uint32_t inLength) override;
  void PutStringW(const char16_t* inText, uint32_t inLength) override;

 private:
  void WriteHeader();
  // Room for one parameter of inBytes bytes, counted in the payload length and the parameter
  // count.
  uint8_t* AddParameter(uint64_t inBytes);
  template <class T>
  void PutNumber(T inValue);
  template <class Char>
  void PutText(const Char* inText, uint32_t inLength);

  I_OStream* mStream;  // not counted
  bool mNoHeader;
};

}  // namespace zel
