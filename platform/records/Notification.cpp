// zel::Notification: its own bytes.
#include "platform/records/Notification.h"

#include <utility>

#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"

namespace zel {

// Carries a notification to and from a packet as code, source and text. From and To have to keep
// the same field order.
const INTERFACE_ITEM Notification::sInterfaces[] = {
    {I_Serializable::kInterfaceId, &InterfaceCast<Notification, I_Serializable>},
    {0, nullptr},
};

void Notification::From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) {
  const uint32_t code = inPacket->ReadU32();
  String source;
  inPacket->ReadString(source);
  String text;
  inPacket->ReadString(text);
  // The members change only after all three reads, so a read that threw would leave the old
  // contents whole.
  mCode = code;
  mSource = std::move(source);
  mText = std::move(text);
}

void Notification::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const {
  inPacket->PutU32(mCode);
  inPacket->PutString(mSource);
  inPacket->PutString(mText);
}

}  // namespace zel
