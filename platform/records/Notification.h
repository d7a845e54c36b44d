// zel::Notification: one notification the server pushes (the element of reply codes 84 and
// 85). Own bytes, which are ours to define (OwnBytes.h): u32 event code, String source,
// String text.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/strings/String.h"
#include "platform/values/I_Serializable.h"

namespace zel {

class OSTRANA_EXPORT Notification final : public I_Serializable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  Notification() = default;
  Notification(uint32_t inCode, const String& inSource, const String& inText)
      : mCode(inCode), mSource(inSource), mText(inText) {}

  uint32_t get_Code() const noexcept { return mCode; }
  const String& get_Source() const noexcept { return mSource; }
  const String& get_Text() const noexcept { return mText; }

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override;
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override;

  ZEL_COUNTED_OBJECT(Notification)

 private:
  ~Notification() override = default;

  uint32_t mCode = 0;
  String mSource;
  String mText;
};

}  // namespace zel
