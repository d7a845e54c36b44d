// The compound forms of plain lists and records: strings, numbers, key bytes, sort items, the
// date/time format, dump and import results, notifications and SQLite events.
#include <utility>

#include "platform/connection/I_Connectable.h"
#include "platform/fields/I_Field.h"
#include "platform/values/OwnBytes.h"
#include "runtime/packets/CompoundListForm.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"

namespace zel {

namespace {

// The smallest wire forms of list elements.
constexpr uint64_t kStringBytes = 4;        // an empty String
constexpr uint64_t kNumberBytes = 4;
constexpr uint64_t kNotificationBytes = 12;  // u32 and two empty Strings
constexpr uint64_t kEventBytes = 12;

// The result form shared by dumps and imports: present, flags, the result's own numbers, then
// the warnings and outputs that the flags announce. Everything is read before anything is
// stored, so a malformed reply leaves an existing result as it was. A new result takes the
// flags that arrived; an existing one keeps its own. inReadNumbers reads the numbers and
// returns what stores them.
template <class R, class ReadNumbers>
void ReadResult(I_PacketRcv* inPacket, smart_ptr<R>& ioResult, ReadNumbers inReadNumbers) {
  if (!inPacket->ReadBool()) return;
  const uint16_t flags = inPacket->ReadU16();
  const auto storeNumbers = inReadNumbers();
  smart_ptr<OperationResult::Texts> warnings;
  smart_ptr<OperationResult::Texts> outputs;
  if (flags & OperationResult::kHasWarnings) ReadStringArray(inPacket, warnings);
  if (flags & OperationResult::kHasOutputs) ReadStringArray(inPacket, outputs);

  smart_ptr<R> result = ioResult ? ioResult : smart_ptr<R>(new R(flags));
  storeNumbers(*result);
  if (flags & OperationResult::kHasWarnings) result->put_Warnings(std::move(warnings));
  if (flags & OperationResult::kHasOutputs) result->put_Outputs(std::move(outputs));
  ioResult = std::move(result);
}

}  // namespace

void WriteStringArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<String>> inTexts) {
  compound::WriteList(inPacket, inTexts, [&](const String& inText) { inPacket->PutString(inText); });
}

void WriteULongArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfSimples<uint32_t>> inNumbers) {
  compound::WriteList(inPacket, inNumbers, [&](uint32_t inNumber) { inPacket->PutU32(inNumber); });
}

void WriteByteBuffer(I_PacketSnd* inPacket, smart_ptr<ByteBuffer> inBytes) {
  FixParamCount one(inPacket);
  const uint32_t length = inBytes ? inBytes->get_Count() : 0;
  inPacket->PutU32(length);
  if (length != 0) inPacket->PutBytes(&(*inBytes)[0], length);
}

void WriteSortItemArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<SortItem>> inItems) {
  compound::WriteList(inPacket, inItems, [&](const SortItem& inItem) {
    const auto* proxy = QueryAs<I_Connectable>(inItem.mField.get());
    inPacket->PutId(proxy ? proxy->get_RemoteID() : 0);
    inPacket->PutU32(inItem.mOrder);
  });
}

void WriteDTFormat(I_PacketSnd* inPacket, const DTFormat& inFormat) {
  FixParamCount one(inPacket);
  inPacket->PutChar16(inFormat.mDateSeparator);
  inPacket->PutChar16(inFormat.mTimeSeparator);
  inPacket->PutI16(static_cast<int16_t>(inFormat.mDateFormat));
  inPacket->PutU16(static_cast<uint16_t>(inFormat.mFourthField));
  inPacket->PutU16(inFormat.mCenturyBound);
  inPacket->PutI32(static_cast<int32_t>(inFormat.mLastField));
  inPacket->PutU32(inFormat.mCenturyAboveBound);
  inPacket->PutU32(inFormat.mCenturyBelowBound);
}

void ReadStringArray(I_PacketRcv* inPacket, smart_ptr<ArrayOfClasses<String>>& ioTexts) {
  compound::ReadList(inPacket, ioTexts, kStringBytes, compound::OnZero::kReplace, [&] {
    String text;
    inPacket->ReadString(text);
    return text;
  });
}

void ReadULongArray(I_PacketRcv* inPacket, smart_ptr<ArrayOfSimples<uint32_t>>& ioNumbers) {
  compound::ReadList(inPacket, ioNumbers, kNumberBytes, compound::OnZero::kKeep,
                     [&] { return inPacket->ReadU32(); });
}

void ReadDTFormat(I_PacketRcv* inPacket, DTFormat& outFormat) {
  DTFormat format;
  format.mDateSeparator = inPacket->ReadChar16();
  format.mTimeSeparator = inPacket->ReadChar16();
  format.mDateFormat = static_cast<uint32_t>(int32_t{inPacket->ReadI16()});  // with its sign
  format.mFourthField = inPacket->ReadU16();
  format.mCenturyBound = inPacket->ReadU16();
  format.mLastField = static_cast<uint32_t>(inPacket->ReadI32());
  format.mCenturyAboveBound = inPacket->ReadU32();
  format.mCenturyBelowBound = inPacket->ReadU32();
  outFormat = format;
}

void ReadDumpResult(I_PacketRcv* inPacket, smart_ptr<DumpResult>& ioResult) {
  ReadResult(inPacket, ioResult, [&] {
    const uint32_t successful = inPacket->ReadU32();
    const uint32_t failed = inPacket->ReadU32();
    return [=](DumpResult& ioDump) {
      ioDump.put_SuccessfulCount(successful);
      ioDump.put_FailedCount(failed);
    };
  });
}

void ReadImportResult(I_PacketRcv* inPacket, smart_ptr<ImportResult>& ioResult) {
  ReadResult(inPacket, ioResult, [&] {
    const uint32_t number = inPacket->ReadU32();
    return [=](ImportResult& ioImport) { ioImport.put_AsULong(number); };
  });
}

void ReadNotification(I_PacketRcv* inPacket, smart_ptr<Notification>& outNotification) {
  smart_ptr<Notification> notification(new Notification);
  notification->From(inPacket, true);
  outNotification = std::move(notification);
}

void ReadNotificationArray(I_PacketRcv* inPacket,
                           smart_ptr<ArrayOfSmartPtrs<Notification>>& ioNotifications) {
  compound::ReadList(inPacket, ioNotifications, kNotificationBytes, compound::OnZero::kKeep, [&] {
    smart_ptr<Notification> notification;
    ReadNotification(inPacket, notification);
    return notification;
  });
}

void ReadSqliteEventArray(I_PacketRcv* inPacket,
                          smart_ptr<ArrayOfClasses<osql::SqliteEvent>>& ioEvents) {
  compound::ReadList(inPacket, ioEvents, kEventBytes, compound::OnZero::kKeep, [&] {
    osql::SqliteEvent event;
    event.mNumber = inPacket->ReadU32();
    inPacket->ReadString(event.mFirst);
    inPacket->ReadString(event.mSecond);
    return event;
  });
}

}  // namespace zel
