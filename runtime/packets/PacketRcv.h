// zel::PacketRcv: one received frame, read whole from the stream into a buffer of exactly its
// size before anything is parsed, then read forward by the typed reads.
//
// Receive first drops the replies the stream still owes for requests whose wait was given up,
// then reads this packet's own frame. A wait that ends before the reply's first byte (0x6050A,
// or a TLS stream's time-out) leaves that reply owed and the stream usable. A malformed frame raises 0x82515 and a protocol level
// above 888 raises 0x82514; both leave the stream broken. A typed read beyond the parameters
// raises 0x82515, leaves the cursor where it was and marks nothing.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/strings/String.h"
#include "runtime/packets/Packet.h"

namespace zel {

class I_Connection;

class PacketRcv : public I_PacketRcv, public Packet {
 public:
  // Compressor and handle width from the connection (get_Compressor, get_WideIDs).
  PacketRcv(I_IStream* inStream, const smart_ptr<I_Connection>& inConnection);
  PacketRcv(I_IStream* inStream, I_Connection* inConnection);
  PacketRcv(I_IStream* inStream, I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor,
            bool inWideIds);
  ~PacketRcv() override;

  uint32_t get_Length() const override { return mFrameLength; }
  void SavePosition() override;
  void RestorePosition() override;
  void Receive() override;
  void put_Context(I_PacketContext* inContext) override { mContext = inContext; }
  I_PacketContext* get_Context() const override { return mContext; }
  bool get_ContextFlag() const override { return ContextFlag(); }
  uint16_t get_ParamCount() const override { return mParamCount; }
  uint64_t get_TargetId() const override { return mTargetId; }
  uint16_t get_Version() const override { return mVersion; }
  uint32_t get_Command() const override { return mCommand; }

  void ReadBytes(void* outData, uint32_t inCount) override;
  bool ReadBool() override;
  int8_t ReadI8() override;
  uint8_t ReadU8() override;
  char16_t ReadChar16() override;
  int16_t ReadI16() override;
  uint16_t ReadU16() override;
  int32_t ReadI32() override;
  uint32_t ReadU32() override;
  uint64_t ReadId() override;
  float ReadFloat() override;
  double ReadDouble() override;
  int64_t ReadI64() override;
  uint64_t ReadU64() override;
  void ReadString(String& outText) override;
  void ReadStringA(char* outText, uint32_t inCapacity) override;
  void ReadStringW(char16_t* outText, uint32_t inCapacity) override;
  char16_t* ReadNewStringW() override;
  void ReadSingleByteString(String& outText) override;
  char* ReadNewStringA() override;
  uint64_t get_Property32() const override { return mProperty32; }
  String* get_TempString() override { return &mTempString; }

  uint32_t get_BytesLeft() const override;

 private:
  // The first read of a frame's body; every later read is at most as large as what arrived.
  static constexpr uint32_t kFirstPiece = 64 * 1024;

  // One String's wire form, taken whole at the cursor.
  struct Text {
    uint32_t mLength;    // characters
    bool mSingleByte;    // else UTF-16, each unit low byte first
    const uint8_t* mAt;  // the text's first byte
  };

  void DropOwedReplies();
  void ReadFrame();
  void ReadPlainFrame();
  void ReadCompressedFrame();
  void ReadGrowing(ONETW_Buffer& ioBuffer, uint32_t inEnd);
  void ParseHeader();
  const uint8_t* Take(uint64_t inBytes);
  // Takes a String whose length, when not 0, is below inRoom characters.
  Text TakeText(uint64_t inRoom);
  [[noreturn]] void ThrowBeyondFrame(uint64_t inBytes) const;
  template <class T>
  T ReadNumber();

  I_IStream* mStream;  // not counted
  uint32_t mFrameLength = 0;  // the plain frame (the inner one of a compressed frame)
  uint32_t mSavedOffset = 0;
  uint64_t mProperty32 = 0;
  const uint8_t* mParamEnd = nullptr;  // the trailer: reads stop before it
  String mTempString;
};

}  // namespace zel
