// The compound forms of plain lists and records: strings, numbers, key bytes, sort items, the
// date/time format, dump and import results, notifications and SQLite events.
#include <utility>

#include "platform/connection/I_Connectable.h"
#include "platform/fields/I_Field.h"
#include "platform/values/OwnBytes.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"

namespace zel {

namespace {

// The smallest wire forms of list elements.
constexpr uint64_t kStringBytes = 4;        // an empty String
constexpr uint64_t kNumberBytes = 4;
constexpr uint64_t kNotificationBytes = 12;  // u32 and two empty Strings
constexpr uint64_t kEventBytes = 12;

// Reads the warnings and outputs that the flags announce into the result.
void ReadResultTexts(I_PacketRcv* inPacket, uint16_t inFlags, OperationResult& ioResult) {
  if (inFlags & OperationResult::kHasWarnings) {
    smart_ptr<OperationResult::Texts> warnings;
    ReadStringArray(inPacket, warnings);
    ioResult.put_Warnings(std::move(warnings));
  }
  if (inFlags & OperationResult::kHasOutputs) {
    smart_ptr<OperationResult::Texts> outputs;
    ReadStringArray(inPacket, outputs);
    ioResult.put_Outputs(std::move(outputs));
  }
}

// The result form shared by dumps and imports: present, flags, the result's own numbers, then
// the texts. A new result takes the flags that arrived; an existing one keeps its own.
template <class R, class ReadNumbers>
void ReadResult(I_PacketRcv* inPacket, smart_ptr<R>& ioResult, ReadNumbers inReadNumbers) {
  if (!inPacket->ReadBool()) return;
  const uint16_t flags = inPacket->ReadU16();
  smart_ptr<R> result = ioResult ? ioResult : smart_ptr<R>(new R(flags));
  inReadNumbers(*result);
  ReadResultTexts(inPacket, flags, *result);
  ioResult = std::move(result);
}

}  // namespace

void WriteStringArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<String>> inTexts) {
  FixParamCount one(inPacket);
  inPacket->PutU32(inTexts ? inTexts->get_Count() : 0);
  if (!inTexts) return;
  for (const String& text : *inTexts) inPacket->PutString(text);
}

void WriteULongArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfSimples<uint32_t>> inNumbers) {
  FixParamCount one(inPacket);
  inPacket->PutU32(inNumbers ? inNumbers->get_Count() : 0);
  if (!inNumbers) return;
  for (uint32_t number : *inNumbers) inPacket->PutU32(number);
}

void WriteByteBuffer(I_PacketSnd* inPacket, smart_ptr<ByteBuffer> inBytes) {
  FixParamCount one(inPacket);
  const uint32_t length = inBytes ? inBytes->get_Count() : 0;
  inPacket->PutU32(length);
  if (length != 0) inPacket->PutBytes(&(*inBytes)[0], length);
}

void WriteSortItemArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<SortItem>> inItems) {
  FixParamCount one(inPacket);
  inPacket->PutU32(inItems ? inItems->get_Count() : 0);
  if (!inItems) return;
  for (const SortItem& item : *inItems) {
    const auto* proxy = QueryAs<I_Connectable>(item.mField.get());
    inPacket->PutId(proxy ? proxy->get_RemoteID() : 0);
    inPacket->PutU32(item.mOrder);
  }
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
  const uint32_t count = ReadCount(*inPacket, kStringBytes);
  smart_ptr<ArrayOfClasses<String>> texts(new ArrayOfClasses<String>(count));
  for (uint32_t i = 0; i < count; ++i) {
    String text;
    inPacket->ReadString(text);
    texts->Append(std::move(text));
  }
  ioTexts = std::move(texts);  // replaced also for a count of 0
}

void ReadULongArray(I_PacketRcv* inPacket, smart_ptr<ArrayOfSimples<uint32_t>>& ioNumbers) {
  const uint32_t count = ReadCount(*inPacket, kNumberBytes);
  if (count == 0) return;
  smart_ptr<ArrayOfSimples<uint32_t>> numbers(new ArrayOfSimples<uint32_t>(count));
  for (uint32_t i = 0; i < count; ++i) numbers->Append(inPacket->ReadU32());
  ioNumbers = std::move(numbers);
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
  ReadResult(inPacket, ioResult, [&](DumpResult& ioDump) {
    ioDump.put_SuccessfulCount(inPacket->ReadU32());
    ioDump.put_FailedCount(inPacket->ReadU32());
  });
}

void ReadImportResult(I_PacketRcv* inPacket, smart_ptr<ImportResult>& ioResult) {
  ReadResult(inPacket, ioResult, [&](ImportResult& ioImport) { ioImport.put_AsULong(inPacket->ReadU32()); });
}

void ReadNotification(I_PacketRcv* inPacket, smart_ptr<Notification>& outNotification) {
  smart_ptr<Notification> notification(new Notification);
  notification->From(inPacket, true);
  outNotification = std::move(notification);
}

void ReadNotificationArray(I_PacketRcv* inPacket,
                           smart_ptr<ArrayOfSmartPtrs<Notification>>& ioNotifications) {
  const uint32_t count = ReadCount(*inPacket, kNotificationBytes);
  if (count == 0) return;
  smart_ptr<ArrayOfSmartPtrs<Notification>> notifications(new ArrayOfSmartPtrs<Notification>(count));
  for (uint32_t i = 0; i < count; ++i) {
    smart_ptr<Notification> notification;
    ReadNotification(inPacket, notification);
    notifications->Append(std::move(notification));
  }
  ioNotifications = std::move(notifications);
}

void ReadSqliteEventArray(I_PacketRcv* inPacket,
                          smart_ptr<ArrayOfClasses<osql::SqliteEvent>>& ioEvents) {
  const uint32_t count = ReadCount(*inPacket, kEventBytes);
  if (count == 0) return;
  smart_ptr<ArrayOfClasses<osql::SqliteEvent>> events(new ArrayOfClasses<osql::SqliteEvent>(count));
  for (uint32_t i = 0; i < count; ++i) {
    osql::SqliteEvent event;
    event.mNumber = inPacket->ReadU32();
    inPacket->ReadString(event.mFirst);
    inPacket->ReadString(event.mSecond);
    events->Append(std::move(event));
  }
  ioEvents = std::move(events);
}

}  // namespace zel
