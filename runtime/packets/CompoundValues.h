// The compound values: structured data that travels as one parameter of a packet. Each writer
// brackets everything it puts with one FixParamCount (nested values nest theirs); each reader
// fills the counted result it is given. Objects that know their own bytes (values, sets,
// notifications, properties) write and read them through I_Serializable (OwnBytes.h).
//
//   value          bool present; when present: u32 type, u32 length, bool nullable, u16 compare
//                  type (protocol 0x369 and later), [type 99: a value array of its
//                  sub-values], bool is-null, [not null: own bytes]
//   value array    u32 count, then count values; array of value arrays likewise
//   nullable obj.  bool present; when present: bool is-null, [not null: own bytes]
//   range          bool first flag, value left, value right, bool second flag
//   range list     u32 count, then count ranges
//   set            bool present; when present: own bytes
//   array set      bool present; when present: u32 (not used), own bytes
//   string list    u32 count, then count Strings;  u32 list: u32 count, then count u32
//   key buffer     u32 length, then the bytes
//   sort items     u32 count, then per item: handle of the field, u32
//   date/time fmt  char16 date sep., char16 time sep., i16 date format, u16 fourth field,
//                  u16 century bound, i32 last field, u32 above bound, u32 below bound (22 bytes)
//   dump result    bool present; when present: u16 flags, u32 successful, u32 failed,
//                  [flags & 0x1: string list of warnings], [flags & 0x4: string list of outputs]
//   import result  bool present; when present: u16 flags, u32 result, [warnings], [outputs]
//   notification   own bytes;  notification list: u32 count, then count notifications
//   properties     u32 count, then per property: String name (single-byte), u32 kind, then for
//                  kind 5 the handle of the object it refers to (0 for none), else own bytes
//   file contents  u64 size, then size bytes (nothing when 0)
//   SQLite events  u32 count, then per event: u32, String, String
//
// A count that claims more than the frame holds raises 0x82515 before room is made, and a
// reader replaces its result only once the whole value has been read.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/ArrayOfSimples.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/records/DTFormat.h"
#include "platform/records/Notification.h"
#include "platform/records/OperationResults.h"
#include "platform/records/PropertyContainer.h"
#include "platform/records/SortItem.h"
#include "platform/records/SqliteEvent.h"
#include "platform/sets/I_Set.h"
#include "platform/sets/Range.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/I_Value.h"

namespace zel {

class I_Field;

using ValueList = ArrayOfSmartPtrs<I_Value>;
using ValueRows = ArrayOfSmartPtrs<ValueList>;

inline constexpr uint16_t kCompareTypeVersion = 0x369;  // 873: values carry their compare type

// Writers: counted objects are taken by value and let go at the end.
void WriteValue(I_PacketSnd* inPacket, smart_ptr<I_Value> inValue);
void WriteValueArray(I_PacketSnd* inPacket, smart_ptr<ValueList> inValues);
void WriteValueArrayArray(I_PacketSnd* inPacket, smart_ptr<ValueRows> inRows);
// inBytes may carry the value's I_Serializable already; when null the value is asked for it.
void WriteNullableSerializable(I_PacketSnd* inPacket, smart_ptr<I_Value> inValue,
                               I_Serializable* inBytes = nullptr);
void WriteRange(I_PacketSnd* inPacket, smart_ptr<Range> inRange);
void WriteRangeArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfSmartPtrs<Range>> inRanges);
void WriteSet(I_PacketSnd* inPacket, smart_ptr<I_Set> inSet);
// A field that is missing or no proxy of this library travels as handle 0.
void WriteSortItemArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<SortItem>> inItems);
void WriteStringArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfClasses<String>> inTexts);
void WriteULongArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfSimples<uint32_t>> inNumbers);
void WriteByteBuffer(I_PacketSnd* inPacket, smart_ptr<ByteBuffer> inBytes);
void WriteDTFormat(I_PacketSnd* inPacket, const DTFormat& inFormat);
void WritePropertyContainer(I_PacketSnd* inPacket, smart_ptr<I_PropertyContainer> inContainer);
void WriteProperty(I_PacketSnd* inPacket, smart_ptr<I_Property> inProperty);
// A property container as the object array of a request.
inline void WriteObjectArray(I_PacketSnd* inPacket, smart_ptr<I_PropertyContainer> inContainer) {
  WritePropertyContainer(inPacket, inContainer);
}
// The whole file; one of more than 0xFFFFFFFE bytes raises xOSFileError with its path first.
void WriteFileContents(I_PacketSnd* inPacket, smart_ptr<I_Location> inLocation);

// Readers. inLocalizable (may be null) is handed to the value factory.
void ReadValue(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, void* inLocalizable);
void ReadValueInto(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, void* inLocalizable);
// A new value is a copy of the field's current value (Clone without data).
void ReadValueLikeField(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, I_Field* inField);
void ReadValueArray(I_PacketRcv* inPacket, smart_ptr<ValueList>& ioValues, void* inLocalizable);
void ReadValueArrayArray(I_PacketRcv* inPacket, smart_ptr<ValueRows>& ioRows,
                         void* inLocalizable);
// The value must exist; a null one raises xFeatureError before anything is read. inBytes may
// carry the value's I_Serializable already; when null the value is asked for it.
void ReadSerializableInto(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue,
                          I_Serializable* inBytes = nullptr);
void ReadRowSet(I_PacketRcv* inPacket, smart_ptr<I_Set>& ioSet);
void ReadArraySet(I_PacketRcv* inPacket, smart_ptr<I_Set>& ioSet);
void ReadStringArray(I_PacketRcv* inPacket, smart_ptr<ArrayOfClasses<String>>& ioTexts);
void ReadULongArray(I_PacketRcv* inPacket, smart_ptr<ArrayOfSimples<uint32_t>>& ioNumbers);
void ReadDTFormat(I_PacketRcv* inPacket, DTFormat& outFormat);
void ReadDumpResult(I_PacketRcv* inPacket, smart_ptr<DumpResult>& ioResult);
void ReadImportResult(I_PacketRcv* inPacket, smart_ptr<ImportResult>& ioResult);
void ReadNotification(I_PacketRcv* inPacket, smart_ptr<Notification>& outNotification);
void ReadNotificationArray(I_PacketRcv* inPacket,
                           smart_ptr<ArrayOfSmartPtrs<Notification>>& ioNotifications);
void ReadPropertyContainer(I_PacketRcv* inPacket, smart_ptr<I_PropertyContainer>& outContainer);
void ReadSqliteEventArray(I_PacketRcv* inPacket,
                          smart_ptr<ArrayOfClasses<osql::SqliteEvent>>& ioEvents);
// Writes the received bytes into a file made (or emptied) at the location.
void ReadFileContents(I_PacketRcv* inPacket, smart_ptr<I_Location> inLocation);

}  // namespace zel
